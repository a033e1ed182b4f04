#pragma once

#include <optional>

#include "node/node.h"
#include "star/vocabulary.h"

namespace quillon {

/// As set_star_scales, but a unit that is not positive is a fatal error.
void set_checked_star_scales(real mass_unit, real length_unit, real time_unit);

/// What the user says of the N-body units. The rest comes from the snapshot or the virial theorem.
struct unit_request {
    std::optional<real> mass;    ///< [Msun]
    std::optional<real> radius;  ///< [pc]
    std::optional<real> time;    ///< [Myr]
    real virial_ratio = 0.5;
    bool ignores_stored_time = false;
};

/// Settles the program's unit scales, which on entry are the snapshot's, and attaches stars. Unless
/// a mass is requested, the node masses are taken as solar masses. Too few units are a fatal error.
void attach_stars_in_units(node& root, const unit_request& request, stellar_type default_type);

}  // namespace quillon
