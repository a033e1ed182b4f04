#include "node/snapshot.h"

#include <istream>
#include <ostream>

#include "node/labels.h"
#include "node/tree_edit.h"
#include "node/tree_search.h"
#include "std/errors.h"

namespace quillon {

namespace {

constexpr std::string_view particle_opening = "(Particle";
constexpr std::string_view particle_closing = ")Particle";
constexpr std::string_view name_label = "  name = ";

bool root_log_is_due = true;

void read_node_key(node& n, const keyword_line& line)
{
    if (line.keyword == "i")
        n.set_index(line.as_int());
    else if (line.keyword == "name")
        n.set_name(line.first_word());
    else if (line.keyword != "N")
        exit_with_message(concat(line.text, " unexpected"));
}

void read_hydro_chapter(std::istream& in, const node& n)
{
    if (hydrobase* const hydro = n.get_hydrobase())
        hydro->read_hydro_story(in);
    else
        skip_chapter(in, ")Hydro");
}

tree<node> read_particle(std::istream& in, std::string_view opening, const node_recipe& recipe,
                         int level)
{
    check_nesting_depth(level);
    const std::size_t opening_size = skip_indent(opening).size();
    tree<node> particle = recipe.make();
    daughter_appender members(*particle);

    for (;;) {
        const std::string_view line = get_line(in);
        if (closes_chapter(in, particle_closing, line, opening_size)) return particle;

        if (chapter_line_matches("(Dynamics", line))
            particle->scan_dyn_story(in);
        else if (chapter_line_matches("(Hydro", line))
            read_hydro_chapter(in, *particle);
        else if (chapter_line_matches("(Star", line))
            particle->scan_star_story(in, level);
        else if (chapter_line_matches("(Log", line))
            particle->set_log_chapter(get_indented_chapter(in, line));
        else if (chapter_line_matches(particle_opening, line))
            members.append(read_particle(in, line, recipe, level + 1));
        else
            read_node_key(*particle, split_keyword_line(line));
    }
}

void skip_particle_chapter(std::istream& in, std::size_t opening_size)
{
    for (long open = 1; open > 0;) {
        const std::string_view line = get_skipped_line(in, particle_closing);
        if (chapter_line_matches(particle_opening, line))
            ++open;
        else if (closes_chapter(in, particle_closing, line, opening_size))
            --open;
        else if (chapter_line_matches("(Log", line))
            get_indented_chapter(in, line);  // Its free text may look like chapter lines.
    }
}

bool has_overlong_line(const story* s)
{
    if (!s) return false;
    for (const story& child : s->children())
        if (child.get_text().size() > max_line_length || has_overlong_line(&child)) return true;
    return false;
}

void check_writable(const node& n)
{
    const starbase* const star_part = n.get_starbase();
    if (!n.has_finite_state() || (star_part && !star_part->has_finite_state()))
        fatal_error(concat("particle ", format_label(n), " has a value that is not finite"));
    if (name_label.size() + n.get_name().size() > max_line_length ||
        has_overlong_line(n.get_log_chapter()) || has_overlong_line(n.get_dyn_chapter()))
        fatal_error(concat("particle ", format_label(n), " has a line too long for a snapshot"));
}

/// Everything of a Particle chapter that comes before the daughters.
void write_own_chapters(std::ostream& out, node& n, bool alt_time_form, output_mode mode)
{
    const bool full = is_full_form(mode);
    write_chapter_open(out, "Particle");
    if (full) {
        if (n.get_index() >= 0) write_int_line(out, "  i = ", n.get_index());
        if (!n.get_name().empty()) write_string_line(out, name_label, n.get_name());
        write_int_line(out, "  N = ", count_leaves(n));
    } else {
        write_string_line(out, name_label, format_label(n));
    }

    if (full || (n.is_root_node() && root_log_is_due)) {
        n.write_log_story(out);
        root_log_is_due = false;
    }

    write_chapter_open(out, "Dynamics");
    n.write_dyn_story(out, alt_time_form, mode);
    if (full && n.get_dyn_chapter()) put_story_contents(out, *n.get_dyn_chapter());
    write_chapter_close(out, "Dynamics");

    if (full && n.get_hydrobase()) n.get_hydrobase()->write_hydro_story(out);
    if (full && n.get_starbase()) n.get_starbase()->write_star_story(out, mode);
}

void write_particle(std::ostream& out, node& n, bool alt_time_form, output_mode mode)
{
    write_own_chapters(out, n, alt_time_form, mode);
    for (node& daughter : daughters(n)) write_particle(out, daughter, alt_time_form, mode);
    write_chapter_close(out, "Particle");
}

}  // namespace

tree<node> get_particle_tree(std::istream& in, const node_recipe& recipe)
{
    const std::string_view opening = get_line(in);
    if (!expect_line(particle_opening, opening)) return nullptr;
    tree<node> root = read_particle(in, opening, recipe, 0);
    node::set_root(root.get());
    return root;
}

bool skip_particle_tree(std::istream& in)
{
    const std::string_view opening = get_line(in);
    if (!expect_line(particle_opening, opening)) return false;
    skip_particle_chapter(in, skip_indent(opening).size());
    return true;
}

void put_particle_tree(std::ostream& out, node& top, bool alt_time_form, output_mode mode)
{
    for (const node& n : subtree(top)) check_writable(n);
    write_particle(out, top, alt_time_form, mode);
    out.flush();
}

void put_single_particle(std::ostream& out, node& n, bool alt_time_form, output_mode mode)
{
    check_writable(n);
    write_own_chapters(out, n, alt_time_form, mode);
    write_chapter_close(out, "Particle");
    out.flush();
}

void reset_root_log_due()
{
    root_log_is_due = true;
}

}  // namespace quillon
