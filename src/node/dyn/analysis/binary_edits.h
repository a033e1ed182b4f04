#pragma once

#include "node/dyn/dyn.h"

// Here a binary is any top-level node with daughters.

namespace quillon {

/// Replaces about a fraction of the binaries by single particles at their centres of mass, and
/// reports how many to the error stream. A fraction outside (0, 1] does nothing. The option chooses
///
///     -1   at random, with one draw for each binary;
///      0   evenly through the list;
///      k   the k-th block of the list, each block holding that fraction of it.
void merge_chosen_binaries(dyn& root, real fraction, int option);

/// Multiplies the centre-of-mass velocity of every binary by the factor. The root's stored centres,
/// which then no longer hold, are dropped.
void scale_binary_velocities(dyn& root, real factor);

}  // namespace quillon
