#pragma once

#include "node/dyn/hdyn/hdyn.h"

// Making, dissolving and regrouping binaries. Every binary keeps the mass of its two daughters and
// stays at their centre of mass. The start-of-step forces of a node that is set up anew become its
// present forces, so restructure between steps only.

namespace quillon {

/// Puts a node at the centre of mass of its two daughters, whose states are given in the frame of
/// its parent, and makes theirs relative to it. They must be at the same time.
void setup_binary_node(hdyn& binary);

/// Returns the new binary, in the place of bi; bj is its elder component.
hdyn& create_binary_from_toplevel_nodes(hdyn& bi, hdyn& bj);

/// Takes a node and its subtree out of the tree. If it was a component, its binary is destroyed and
/// the sister takes its place. The nodes below `ancestor` are corrected for the loss.
tree<hdyn> detach_node_with_correction(hdyn& ancestor, hdyn& n);

/// Makes a node, whose state is relative to the target, the target's elder sister in a new binary.
/// The nodes below `ancestor` are corrected for the gain. Next to the root means on the top level.
void insert_node_next_to(hdyn& ancestor, tree<hdyn> n, hdyn& target);

/// Makes bi the sister of bj, which must not be in its subtree. No leaf changes its state as seen
/// from the root.
void move_node(hdyn& bi, hdyn& bj);
void move_node_by_index(int i, int j, hdyn& root);

}  // namespace quillon
