/*
 * Builds, reads, writes and destroys the particles of a snapshot tree. On input each Dynamics line
 * is first offered to the virtual read_dyn_line, and a line it declines goes to the Dynamics
 * chapter. Destroying a node frees its chapters and attachments but not its daughters, so whole
 * trees go through delete_tree, which unlinks as it goes. The static class_root is shared by all
 * trees.
 */
#include "node/node.h"

#include <iostream>
#include <utility>

#include "node/labels.h"
#include "node/tree_print.h"
#include "std/errors.h"
#include "std/heap.h"
#include "std/history.h"

namespace quillon {

node::node(hydro_factory make_hydro, star_factory make_star, bool keep_chapters)
{
    advise_huge_heap_pages();
    if (keep_chapters) {
        log_chapter = create_chapter("Log");
        dyn_chapter = create_chapter("Dynamics");
    }
    if (make_hydro) hydro_part = make_hydro();
    if (make_star) set_starbase(make_star());
}

node::~node()
{
    // Otherwise get_root would go on returning a destroyed node.
    if (class_root == this) class_root = nullptr;
}

node* node::get_binary_sister() const
{
    // Each test holds only for a pair: one sister on one side, nothing beyond her, and nothing on
    // the other side.
    if (prev_sister && !prev_sister->prev_sister && !next_sister) return prev_sister;
    if (next_sister && !next_sister->next_sister && !prev_sister) return next_sister;

    print_warning(prev_sister || next_sister ? "get_binary_sister: too many sisters!"
                                             : "get_binary_sister: no sisters!");
    std::cerr << "format_label() = " << format_label(*this) << '\n';
    if (parent) {
        std::cerr << "get_parent()->format_label() = " << format_label(*parent) << '\n';
        if (!parent->is_root_node()) print_tree_outline(*parent, std::cerr);
    }
    return nullptr;
}

node* node::top_level_ancestor()
{
    // From the root the walk steps to its null parent and stops, which gives the null result.
    node* ancestor = this;
    while (ancestor && !ancestor->is_top_node()) ancestor = ancestor->parent;
    return ancestor;
}

void node::record_comment(std::string_view text)
{
    append_free_text(get_log_chapter(), text);
}

void node::record_history(argument_list arguments)
{
    record_comment(history_line(arguments));
}

void node::write_log_story(std::ostream& out) const
{
    if (log_chapter) put_chapter(out, *log_chapter);
}

void node::set_starbase(std::unique_ptr<starbase> part)
{
    star_part = std::move(part);
    if (star_part) star_part->the_node = this;
}

std::unique_ptr<starbase> node::replace_starbase(std::unique_ptr<starbase> successor)
{
    // The old part is moved out first, since set_starbase would otherwise destroy it. The swap
    // leaves it holding the successor's chapter. If there is an old part, the successor must not
    // be null.
    std::unique_ptr<starbase> predecessor = std::move(star_part);
    if (predecessor)
        std::swap(successor->star_chapter, predecessor->star_chapter);
    else
        std::cerr << "No the_node->get_starbase() in starbase::starbase(node*)\n";
    set_starbase(std::move(successor));
    return predecessor;
}

void node::clear_pointers()
{
    name.clear();
    // The links are only forgotten: daughters are not destroyed, and relatives keep their own
    // pointers to this node.
    parent = first_daughter = prev_sister = next_sister = nullptr;
    log_chapter.reset();
    dyn_chapter.reset();
    hydro_part.reset();
    star_part.reset();
}

void node::print_class_parameters(std::ostream& out) const
{
    out << "root = " << class_root << '\n';
}

void node::scan_star_story(std::istream& in, int level)
{
    if (star_part)
        star_part->scan_star_story(in, level);
    else
        skip_chapter(in, ")Star");
}

void node::scan_dyn_story(std::istream& in)
{
    read_keyword_lines(in, ")Dynamics", [&](const keyword_line& line) {
        if (!read_dyn_line(line)) append_line(get_dyn_chapter(), line.text);
    });
}

bool node::read_dyn_line(const keyword_line& line)
{
    if (line.keyword != "m") return false;
    mass = line.as_real();
    return true;
}

void node::write_dyn_story(std::ostream& out, bool /*alt_time_form*/, output_mode /*mode*/)
{
    write_real_line(out, "  m  =  ", mass);
}

bool node::has_finite_state() const
{
    return std::isfinite(mass);
}

void delete_tree(node* top, bool also_self)
{
    if (!top) return;
    // The next sister is noted before the daughter is destroyed, then becomes the first, with no
    // link back. With daughters a, b and c, the list is b, c once a is gone.
    while (node* const daughter = top->get_first_daughter()) {
        node* const next = daughter->get_next_sister();
        delete_tree(daughter);
        top->set_first_daughter(next);
        if (next) next->set_prev_sister(nullptr);
    }
    if (also_self) delete top;
}

void fatal_error_with_node(std::string_view message, tree<node> top)
{
    const std::string text(message);  // The message may live in the tree.
    top.reset();
    fatal_error(text);
}

}  // namespace quillon
