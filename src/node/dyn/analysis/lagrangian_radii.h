#pragma once

#include <array>
#include <span>
#include <vector>

#include "std/real.h"

// A Lagrangian radius encloses a given fraction of a cluster's weight: its mass, its light or its
// number of stars.

namespace quillon {

/// One member of a cluster: how far out it is, and how much it counts.
struct weighted_radius {
    real radius = 0;
    real weight = 0;
};

/// The boundaries of ten zones that resolve the centre of a cluster.
inline constexpr std::array<real, 9> fixed_zone_fractions{0.005, 0.01, 0.02, 0.05, 0.1,
                                                          0.25,  0.5,  0.75, 0.9};

/// The fractions at the boundaries between `zones` zones: equal steps, or the fixed ones.
/// Empty for fewer than two zones, and for fixed fractions with other than ten.
std::vector<real> zone_boundary_fractions(int zones, bool fixed_fractions);

/// For each of the increasing fractions, the radius of the member that completes that share of the
/// total weight, counting outwards. The members may come in any order. Without members, or without
/// a positive total, every radius is 0.
std::vector<real> lagrangian_radii(std::vector<weighted_radius> members,
                                   std::span<const real> fractions);

}  // namespace quillon
