#pragma once

#include <bit>

#include "node/dyn/dyn.h"

// What is left of a cluster that orbits in a Plummer or a power-law field.

namespace quillon {

/// The line from the centre of the external field through a cluster that is taken as a point mass.
/// Distances r along it are measured from the field's centre, where the cluster must not be.
class lagrange_line {
public:
    lagrange_line(const dyn& root, real cluster_mass, const vec3& cluster_center);

    /// The cluster's own r.
    real cluster_distance() const { return distance; }
    vec3 point_at(real r) const { return origin + r * direction; }

    // Zero where the cluster's pull balances the tide, on its inner and on its outer side.
    real l1_condition(real r) const { return tide_per_mass(r) + 1 / square(r - distance); }
    real l2_condition(real r) const { return tide_per_mass(r) - 1 / square(r - distance); }

private:
    real tide_per_mass(real r) const;

    const dyn& cluster;
    real mass;
    vec3 origin;
    real distance;
    vec3 direction;
    vec3 center_acc;
};

struct lagrange_points {
    real r_L1 = 0;
    real r_L2 = 0;
};

/// Each is interpolated within one of 100 equal steps: from the cluster in to the field's scale
/// length, and from ten times the cluster's distance in to the cluster.
lagrange_points find_lagrange_points(const lagrange_line& line);

/// Finds the bound top-level nodes by iteration. Stores their centre in the root as "bound_center",
/// marks each node with "esc" and each escaper with the time "t_esc" of its first escape, and
/// updates the friction. A cluster that sits on the field's centre has no way out: all is bound.
///
/// Does nothing unless a Plummer or a power-law field acts alone, with the internal forces on.
/// `verbose` 1 reports the result and 2 every pass; with 0, a current result is left as it is.
void refine_cluster_mass(dyn& root, int verbose = 0);

constexpr int count_set_bits(unsigned bits)
{
    return std::popcount(bits);
}

}  // namespace quillon
