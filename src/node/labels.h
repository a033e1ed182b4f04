#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "node/node.h"

namespace quillon {

/// What messages call a node: its name, else its index, else "?".
std::string format_label(const node& n);
void write_label(const node& n, std::ostream& out);
bool label_equals(const node& n, std::string_view text);

/// The node's name; an unnamed node is first named after its index.
const std::string& name_from_index(node& n);

/// Names each pair in the subtree after its members, as "(1,2)". Does nothing on the root.
void assign_pair_labels(node& top);

/// Names a node after its two merging daughters, heavier first: "3+5", or "3<+2>" for star 3 with
/// two others merged into it.
void assign_merged_label(node& pair);

}  // namespace quillon
