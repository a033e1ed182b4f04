#pragma once

#include "node/dyn/dyn.h"

// Changes of the frame of reference. The centres stored in the root go along with the particles.

namespace quillon {

/// Puts the densest top-level node at rest at the origin. Needs the stored densities.
void shift_frame_to_density_center(dyn& root);

/// Reverses the root and the top-level nodes; the motions within a binary stay as they are.
void reverse_top_level_velocities(dyn& root);

}  // namespace quillon
