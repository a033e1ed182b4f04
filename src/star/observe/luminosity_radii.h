#pragma once

#include "node/dyn/analysis/mass_radii.h"
#include "star/observe/projection.h"

namespace quillon {

/// Which Lagrangian radii of the leaves to measure.
struct luminosity_radii_request {
    int axis = no_projection;
    /// Otherwise by mass. A leaf without a star or an "L_eff" gives no light.
    bool by_luminosity = true;
    int zones = 10;
    /// See zone_boundary_fractions.
    bool fixed_fractions = false;
    node_filter filter = {};
};

/// Prints the radii, which are measured from current_recorded_center, to the error stream.
///
/// With ten zones it returns the first radius over the last, which for equal zones is r10/r90, and
/// with others 0. A request that gives no radii prints nothing and returns its number of zones.
real compute_general_luminosity_radii(const dyn& root, const luminosity_radii_request& request);

}  // namespace quillon
