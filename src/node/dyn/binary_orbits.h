#pragma once

#include "node/dyn/dyn.h"
#include "node/dyn/kepler.h"

// From pairs of nodes to their orbits and back. The two nodes must have the same parent.

namespace quillon {

/// The orbit of q about p at the system time.
kepler kepler_from_pair(const dyn& p, const dyn& q, bool elements_only = false);

struct energy_and_period {
    /// Per unit reduced mass.
    real energy;
    /// very_large unless the pair is bound.
    real period;
};

energy_and_period pair_energy_and_period(const dyn& p, const dyn& q);
real pair_orbital_period(const dyn& p, const dyn& q);

enum class orbit_holder { binary_node, first_daughter };

/// Refills the holder's orbit, or gives it one, with that of the second daughter about the first at
/// time t. Fewer than two daughters are a fatal error.
void dyn_to_kepler(dyn& binary, real t, orbit_holder holder);

/// Gives the binary node a new orbit.
void attach_kepler_to_node(dyn& binary, real t);

/// Gives the first daughter alone a new orbit, which is circular below the limiting eccentricity.
void attach_kepler_to_binary(dyn& binary, real t, real circular_binary_limit = 0);

/// Puts the first two daughters at the orbit's current state, about their centre of mass. The
/// orbit's total mass must be theirs.
void place_components(dyn& binary, const kepler& orbit);

}  // namespace quillon
