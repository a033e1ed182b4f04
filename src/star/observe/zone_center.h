#pragma once

#include "node/dyn/centers.h"
#include "node/dyn/densities.h"
#include "star/observe/bound_objects.h"
#include "star/observe/zone_options.h"

// The centre about which the zones lie. Each reducer reports on it in its own words, on the error
// stream.

namespace quillon {

/// The mean velocity of the bound top-level nodes, weighted by the square of their stored
/// densities; `estimate` if they have none. It also becomes the velocity of the root.
vec3 refine_density_center_velocity(dyn& root, const bound_objects& bound, const vec3& estimate,
                                    zone_reducer reducer);

struct center_and_core {
    phase_point center;
    core_parameters core;
};

/// Stores the densities of rank k, and finds the mean density centre, its refined velocity and the
/// core about it. zone_report also lists the nodes that are not bound.
center_and_core compute_density_center_and_core(dyn& root, int k, const bound_objects& bound,
                                                zone_reducer reducer);

/// The same for the sixth neighbour, leaving "core_radius", "n_core" and "m_core" in the root.
phase_point store_density_center_and_core(dyn& root, const bound_objects& bound,
                                          zone_reducer reducer);

}  // namespace quillon
