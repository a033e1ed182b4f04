#pragma once

#include "node/dyn/dyn.h"

namespace quillon {

/// Puts the daughters of a node in its place, each where it was in space, and destroys the node.
/// A leaf is left alone; the root is a fatal error.
void unbundle(dyn& group);

/// Hangs every leaf directly under `top`, in the same order and each where it was in space.
void flatten_tree(dyn& top);

}  // namespace quillon
