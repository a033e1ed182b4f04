/*
 * Finds the way between the stars of a binary through the node tree, and writes and reads the Star
 * chapter. From a component, or from the binary itself, the first daughter and her sister are
 * reached and then ranked by mass or identity. Asking a star outside a binary for its partner is a
 * fatal error.
 */
#include "star/star.h"

#include <iostream>

#include "node/tree_search.h"
#include "std/errors.h"

namespace quillon {

namespace {

star& sister_of(const star& member)
{
    const node* const sister = member.get_node()->get_binary_sister();
    if (!sister) fatal_error("a binary must have exactly two components");
    return star_of(*sister);
}

/// The first daughter of the binary that the star is, or belongs to.
star& first_component(const star& member)
{
    // A node with daughters is taken to be the binary itself; a leaf goes through get_binary_node,
    // which stops the program if the star is no component.
    const star& binary = member.get_node()->has_daughters() ? member : member.get_binary_node();
    return star_of(*binary.get_node()->get_first_daughter());
}

}  // namespace

bool star::is_component_of_binary() const
{
    node& own = *get_node();
    if (!node::get_root()) find_root(own);
    const node* const parent = own.get_parent();
    if (own.has_daughters() || !parent || parent->is_root_node()) return false;
    // The parent may carry no starbase, so the pointer is tested before its type is asked.
    const starbase* const holder = parent->get_starbase();
    return holder && holder->get_element_type() == stellar_type::binary;
}

star& star::get_binary_node() const
{
    if (!is_component_of_binary()) fatal_error("star* get_binary_node: no binary node.");
    return star_of(*get_node()->get_parent());
}

star& star::get_companion() const
{
    if (!is_component_of_binary()) fatal_error("star* get_companion: no companion.");
    return sister_of(*this);
}

star& star::get_companion(const star& component)
{
    if (!component.is_component_of_binary())
        fatal_error("star* get_companion(star*): no companion.");
    return sister_of(component);
}

star& star::get_primary_star() const
{
    star& first = first_component(*this);
    star& second = sister_of(first);
    return first.get_total_mass() > second.get_total_mass() ? first : second;
}

star& star::get_secondary_star() const
{
    // Going through the sister guarantees two different stars even at equal masses, where a second
    // comparison could pick the same one twice.
    return sister_of(get_primary_star());
}

star& star::get_lower_id_star() const
{
    star& primary = get_primary_star();
    star& secondary = sister_of(primary);
    return primary.get_star_id() < secondary.get_star_id() ? primary : secondary;
}

star& star::get_higher_id_star() const
{
    return sister_of(get_lower_id_star());
}

void star::write_star_story(std::ostream& out, output_mode /*mode*/) const
{
    write_chapter_open(out, "Star");
    put_story_contents(out, *get_star_chapter());
    write_chapter_close(out, "Star");
}

void star::scan_star_story(std::istream& in)
{
    std::cerr << "\n\nUsing star_io version of scan_star_story()...\n\n";
    // Lines are appended to the chapter as text; no mass, age or other quantity of the star is set
    // from them here.
    read_keyword_lines(
        in, ")Star", [&](const keyword_line& line) { append_line(get_star_chapter(), line.text); });
}

}  // namespace quillon
