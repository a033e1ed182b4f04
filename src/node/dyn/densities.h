#pragma once

#include <span>

#include "node/dyn/dyn.h"

// Local densities from the distance to the k-th nearest neighbour. Each node's Dynamics chapter
// gets "density_time", "density_k_level" (the rank used, which too few neighbours lower) and
// "density". A k or a list that cannot be used is reported on the error stream, and nothing stored.

namespace quillon {

/// k - 1 masses over the volume of the sphere through the k-th neighbour; 0 for k below 2.
real neighbour_density(int k, real mass, real distance_sq);

/// The density at every top-level node, with the mass of its k-th neighbour among the others.
/// Nodes at the same place are no neighbours. The root gets "density_time" too.
void compute_density(dyn& root, int k);

/// The density at one node, whose neighbours are among the candidates.
void compute_density(dyn& n, int k, std::span<const dyn* const> candidates);

struct core_parameters {
    vec3 center;
    /// The rms distance from the centre, weighted by the square of the density.
    real r_core = 0;
    /// The top-level nodes within that radius.
    int n_core = 0;
    real m_core = 0;
};

/// The core about the given centre, from the stored densities.
core_parameters core_about(const dyn& root, const vec3& center);

/// The core about the densest node. If the root already holds that centre, it is taken to be
/// `known_center`. Densities that are out of date are computed only with `allow_n_sq_ops`; without,
/// the core is empty.
core_parameters compute_core_parameters(dyn& root, int k, bool allow_n_sq_ops,
                                        const vec3& known_center);

}  // namespace quillon
