#pragma once

#include "star/observe/projection.h"

// The enumerations are numbered as on the command line, and hold whatever number was given there.

namespace quillon {

/// zone_report prints one property of the zones, zone_table all of them at once.
enum class zone_reducer { report, table };

enum class zone_binning { linear, predefined };

/// What the zones have equal shares of.
enum class zone_criterion { number, mass, luminosity };

/// What the "radius" of a zone is.
enum class zone_sort_key { distance, mass, luminosity };

enum class zone_output {
    velocity_anisotropy,
    velocity_dispersion,
    number_of_stars,
    stellar_types,
    total_mass,
    mass_to_light,
    mean_mass,
    number_density,
    mass_density,
};

struct zone_options {
    zone_reducer reducer = zone_reducer::report;
    int zones = 10;
    zone_binning binning = zone_binning::linear;
    zone_criterion criterion = zone_criterion::mass;
    zone_sort_key sort_key = zone_sort_key::distance;
    zone_output output = zone_output::velocity_anisotropy;
    real luminosity_limit = 0;  ///< [Lsun]
    int axis = no_projection;
    /// Whether to find the density centre even if the root holds one.
    bool new_center = false;
    /// Whether to print in parsec, solar masses and km/s.
    bool scaled = false;
    bool verbose = false;
    bool write_snapshot = false;
};

}  // namespace quillon
