/*
 * Turns nodes into text labels, and builds the names of pairs and merged stars from those of their
 * members. Printing, comparing and merging use format_label, which leaves the node as it is, while
 * pair naming uses name_from_index, which may store a name in it. A merged name is parsed again at
 * the next merger, so companion_count must understand what assign_merged_label writes.
 */
#include "node/labels.h"

#include <algorithm>
#include <ostream>
#include <utility>

#include "node/tree_search.h"
#include "std/numbers.h"

namespace quillon {

namespace {

constexpr std::size_t max_label_length = 1023;

/// How many stars have merged into the one with this label.
long companion_count(std::string_view label)
{
    const std::size_t opening = label.find('<');
    if (opening != std::string_view::npos && label.find('>') != std::string_view::npos)
        return leading_int(label.substr(opening + 1));
    return std::count(label.begin(), label.end(), '+');
}

}  // namespace

std::string format_label(const node& n)
{
    if (!n.is_alive()) return "(invalid)";
    if (!n.get_name().empty()) return n.get_name().substr(0, max_label_length);
    return n.get_index() < 0 ? "?" : std::to_string(n.get_index());
}

void write_label(const node& n, std::ostream& out)
{
    out << format_label(n);
}

bool label_equals(const node& n, std::string_view text)
{
    return format_label(n) == text;
}

const std::string& name_from_index(node& n)
{
    if (n.get_name().empty()) n.set_name(std::to_string(n.get_index()));
    return n.get_name();
}

void assign_pair_labels(node& top)
{
    if (top.is_root_node()) return;
    // Daughters go first, so that an inner pair already has its name when the outer one quotes it,
    // as in "((1,2),3)".
    for (node& daughter : daughters(top)) assign_pair_labels(daughter);
    node* const elder = top.get_first_daughter();
    if (!elder || !elder->get_next_sister()) return;
    top.set_name(
        concat('(', name_from_index(*elder), ',', name_from_index(*elder->get_next_sister()), ')'));
}

void assign_merged_label(node& pair)
{
    if (count_daughters(pair) != 2) return;
    const node* heavier = pair.get_first_daughter();
    const node* lighter = heavier->get_next_sister();
    // On equal masses the elder daughter counts as the heavier.
    if (lighter->get_mass() > heavier->get_mass()) std::swap(heavier, lighter);

    const std::string first = format_label(*heavier);
    const std::string second = format_label(*lighter);
    const long companions = companion_count(first) + companion_count(second);
    if (companions == 0) {
        pair.set_name(concat(first, '+', second));
        return;
    }
    // A name already in the short form is cut at '<', as a cut at '+' would leave the '<' behind.
    // If "3+5" is the heavier and "7" the lighter, there is 1 companion so far, the cut leaves
    // "3", and the pair becomes "3<+2>".
    const char cut = first.find('<') == std::string::npos ? '+' : '<';
    pair.set_name(concat(first.substr(0, first.find(cut)), "<+", companions + 1, '>'));
}

}  // namespace quillon
