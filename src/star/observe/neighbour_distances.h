#pragma once

#include <iosfwd>

#include "node/dyn/dyn.h"

namespace quillon {

/// Writes a line for each top-level node: its index, that of its nearest neighbour among the
/// others, and their distance. If the first node has no index, the lines hold the distances alone.
void print_neighbour_distances(const dyn& root, std::ostream& out);

}  // namespace quillon
