#pragma once

#include "node/dyn/dyn.h"

// External fields travel as keys of the root's Log, and act once they are loaded into dyn::field().
// With `verbose` the loading is reported on the error stream.

namespace quillon {

// Each loads its field if the Log describes one, and else changes nothing.
void check_set_plummer(const dyn& root, bool verbose);
void check_set_power_law(const dyn& root, bool verbose);

/// Loads the tidal, Plummer and power-law fields. Completes the Log's initial values on the way.
void setup_external_fields_from_story(dyn& root, bool verbose);

/// A sphere whose mass within r is coefficient (r^2 + scale^2)^(exponent / 2) or, for the exponent
/// 0, a Plummer sphere whose mass is the coefficient.
struct power_field {
    real coefficient = 1;
    real exponent = 0;
    real scale = 1;
    vec3 center;
};

/// The inner part of the Galaxy, in solar masses and parsecs.
inline constexpr power_field galactic_field{4250000, 1.2, 0.1, {}};

/// Describes the field in the Log, and reports it. Its values are in solar masses and parsecs,
/// unless `nbody_units` is set or the snapshot has no unit scales; `galactic` then adds a warning.
void add_power_field(dyn& root, power_field field, bool nbody_units, bool galactic);

}  // namespace quillon
