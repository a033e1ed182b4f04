#pragma once

#include "node/dyn/dyn.h"

// Making some top-level nodes heavier. The members of a binary share in what it gains, so that its
// mass stays the sum of theirs. The root's stored centres, which then no longer hold, are dropped.
// The reports go to the error stream.

namespace quillon {

/// Moves to the centre-of-mass frame, and gives the top-level node with this index, or for a
/// negative one the node nearest to the origin, a new mass at the same kinetic energy. A mass up to
/// 1 is a fraction of the mass of the other nodes.
void make_black_hole_star(dyn& root, int index, real mass);

/// The distance from the origin of the top-level node that completes this mass, counting outwards;
/// of the outermost one if they weigh less. The root must have a daughter.
real radius_containing_mass(const dyn& root, real mass);

/// Moves the seed to the centre of mass of the two, gives it both masses, and destroys its sister.
void merge_into_seed(dyn& seed, dyn& other);

/// Merges the top-level nodes within radius_containing_mass, oldest first, until they make up the
/// mass. A mass up to 1 is a fraction of the root's.
void grow_central_body(dyn& root, real mass);

/// Multiplies the masses of an evenly spaced fraction of the top-level nodes.
void double_chosen_masses(node& root, real fraction, real factor);

}  // namespace quillon
