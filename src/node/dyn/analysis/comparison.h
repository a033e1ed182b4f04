#pragma once

#include "node/dyn/dyn.h"

namespace quillon {

/// The rms difference per coordinate between the top-level nodes of two snapshots, paired in order.
/// Ends the program unless both have the same number of them, and at least one.
real phase_space_difference(const dyn& first, const dyn& second, bool positions_only);

}  // namespace quillon
