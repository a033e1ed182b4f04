/*
 * Writes trees as text by recursion in pre-order, a node before its daughters. The two indented
 * forms share one helper and differ in whether masses are shown and in the starting depth. The
 * parenthesized form nests each daughter inside its parent's brackets.
 */
#include "node/tree_print.h"

#include <ostream>

#include "node/labels.h"

namespace quillon {

namespace {

void print_indented(const node& n, std::ostream& out, int depth, bool with_masses)
{
    for (int level = 0; level < depth; ++level) out << "  ";
    out << format_label(n);
    // The comparison is exact, so a mass that rounding has moved slightly off 1 is printed.
    if (with_masses && n.get_mass() != 1) out << "        m = " << n.get_mass();
    out << '\n';
    for (const node& daughter : daughters(n)) print_indented(daughter, out, depth + 1, with_masses);
}

}  // namespace

void print_tree_outline(const node& top, std::ostream& out, int depth)
{
    print_indented(top, out, depth, false);
}

void print_tree_with_masses(const node& top, std::ostream& out)
{
    print_indented(top, out, 0, true);
}

void print_tree_parenthesized(const node& top, std::ostream& out)
{
    out << '(' << format_label(top);
    for (const node& daughter : daughters(top)) print_tree_parenthesized(daughter, out);
    out << ')';
}

}  // namespace quillon
