#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "std/vec3.h"

// Direct sums of the softened potential -m / sqrt(r^2 + eps_sq), with G = 1. Without softening,
// points at the same place give a result that is not finite; the caller must test for that.

namespace quillon {

/// Masses and positions in flat columns.
struct point_masses {
    std::vector<real> m, x, y, z;

    void add(real mass, const vec3& pos);
    std::size_t size() const { return m.size(); }
    vec3 pos(std::size_t i) const { return {x[i], y[i], z[i]}; }
};

/// The potential at a place from the points `first` up to, but not including, `last`.
real potential_at(const vec3& place, const point_masses& points, std::size_t first,
                  std::size_t last, real eps_sq);

/// The potential energy, summed over all pairs.
real pair_potential_energy(const point_masses& points, real eps_sq);

/// The potential at each point from all the others, for the cost of one pass over the pairs.
/// `group_ends` may divide the points into runs, within which they do not feel each other: it then
/// gives, for each point, where its run ends.
std::vector<real> mutual_potentials(const point_masses& points, real eps_sq,
                                    std::span<const std::size_t> group_ends = {});

}  // namespace quillon
