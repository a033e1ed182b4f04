#pragma once

#include <vector>

#include "node/dyn/dyn.h"
#include "star/observe/photometry.h"
#include "star/vocabulary.h"

// How the light of each photometric band is spread along the x-axis. Reports go to the error
// stream.

namespace quillon {

enum class zone_spacing {
    equal,
    /// Finer towards the centre, if there are nine zones.
    fixed,
};

real zone_light_fraction(int zone);
real zone_fraction(int zone, int zones, zone_spacing spacing);

struct enclosed_light {
    /// From the density centre, along x, in N-body units.
    real distance = 0;
    stellar_type_summary summary = stellar_type_summary::undefined;
    /// The natural logarithm of the flux of this star and all nearer ones.
    band_values log_flux{};
};

/// One record for each leaf, nearest first. Prints the last one's values, the totals.
std::vector<enclosed_light> sort_stellar_ubvri(const dyn& root);

/// For each zone, the distances at which the logarithm of the enclosed flux reaches the zone's
/// fraction of the logarithm of the total. Empty unless there are stars and 2 to 100 zones.
std::vector<band_values> get_lagrangian_ubvri_radii(const dyn& root, int zones,
                                                    zone_spacing spacing);

/// The heading of a table of these radii, and a note in place of its rows.
void print_projected_ubvri_radii(const dyn& root, int zones, zone_spacing spacing);

}  // namespace quillon
