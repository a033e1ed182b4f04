#pragma once

#include <functional>
#include <span>
#include <vector>

#include "node/dyn/dyn.h"

// The Lagrangian radii of a snapshot's mass, as they travel in the root's Dynamics chapter:
// "r_lagr" holds "n_lagr" radii about "lagr_pos", to six decimals.

namespace quillon {

/// Tells which nodes count; an empty filter lets all of them.
using node_filter = std::function<bool(const dyn&)>;

/// The radii between `zones` zones of the top-level nodes about the standard centre, rounded as
/// they are stored; see zone_boundary_fractions. Where they are too many for one line of a
/// snapshot, a warning says so and the root is left without any.
std::vector<real> compute_general_mass_radii(dyn& root, int zones, bool fixed_fractions,
                                             const node_filter& filter = {});

inline std::vector<real> compute_mass_radii_quartiles(dyn& root)
{
    return compute_general_mass_radii(root, 4, false);
}

inline std::vector<real> compute_mass_radii_percentiles(dyn& root)
{
    return compute_general_mass_radii(root, 10, false);
}

/// The radii that the root holds, if it has "n_lagr"; fewer than that if "r_lagr" runs short.
std::optional<std::vector<real>> stored_mass_radii(const dyn& root);

/// Writes "r_lagr =" and the radii to the error stream.
void print_mass_radii(std::span<const real> radii);

}  // namespace quillon
