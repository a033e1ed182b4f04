#pragma once

#include <iosfwd>

#include "node/node.h"

namespace quillon {

/// One label to a line, indented by depth.
void print_tree_outline(const node& top, std::ostream& out, int depth = 0);

/// The outline, with every mass that is not exactly 1.
void print_tree_with_masses(const node& top, std::ostream& out);

/// The whole tree on one unfinished line: "(root(1)(2))".
void print_tree_parenthesized(const node& top, std::ostream& out);

}  // namespace quillon
