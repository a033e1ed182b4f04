#pragma once

#include <iosfwd>

#include "node/dyn/dyn.h"

// Each model comes in its centre-of-mass frame.

namespace quillon {

/// Spreads the daughters of the root, whose masses add up to 1, evenly over the unit sphere, with
/// velocities spread evenly over a cube.
void make_sphere(dyn& root, bool unscaled);

/// Burrau's problem: masses 3, 4 and 5 at rest, each opposite the side of that length of a
/// right-angled triangle. The root's mass is 1.
tree<dyn> make_pythagorean(bool numbered);

/// A particle for each byte of the text that is not white space, on a grid of spacing 0.1 with the
/// lines along x and the columns along y. Each velocity component is random, up to `max_speed`.
tree<dyn> make_particles_from_text(std::istream& in, real max_speed);

}  // namespace quillon
