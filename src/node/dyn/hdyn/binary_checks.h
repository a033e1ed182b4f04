#pragma once

#include <functional>
#include <string_view>

#include "node/dyn/hdyn/hdyn.h"

// Inconsistent binaries are reported on the error stream; consistent ones give no output.

namespace quillon {

/// Whether the node has two daughters and their total mass, and whether their mass-weighted mean of
/// the named vector is zero, both to 1e-12.
void check_binary_node(hdyn& binary, const std::function<vec3(hdyn&)>& member,
                       std::string_view name);

/// Checks every vector of every binary in the subtree. It predicts the components to the system time.
void check_binary_nodes(hdyn& top);

}  // namespace quillon
