/*
 * Moves a whole system to a given place and velocity, after bringing both to N-body units where
 * the snapshot has scales and the caller hasn't ruled it out. The external field is read from the
 * snapshot first, because it decides what the velocity means.
 */
#include "node/dyn/models/placement.h"

#include <iostream>

#include "node/dyn/external_fields.h"
#include "node/dyn/models/field_setup.h"
#include "node/dyn/models/initial_state.h"
#include "node/dyn/models/scaling.h"

namespace quillon {

void place_on_orbit(dyn& root, vec3 pos, vec3 vel, bool nbody_units)
{
    constexpr real parsec_per_myr = 0.978;  // [km/s]
    constexpr std::string_view indent = "          ";

    dyn::field() = {};  // That of an earlier snapshot must not linger.
    setup_external_fields_from_story(root, false);
    const bool in_field = dyn::field().get_external_field() != 0;

    const std::optional<physical_units> units = get_physical_unit_scales(root);
    const bool convert = units && !nbody_units;
    if (convert) {
        std::cerr << "place_mass_center:  converting input physical parameters to N-body units\n"
                  << indent << "r = (" << pos << ") pc,  v = (" << vel << ") v_circ\n"
                  << indent << "N-body length scale = " << units->length << " pc\n";
        pos /= units->length;
        // For 2 pc and 1 Myr the unit of speed is 1.956 km/s. In a field the velocity is a
        // multiple of the circular speed, so it has no unit to convert.
        if (!in_field) vel /= units->length * parsec_per_myr / units->time;
    } else {
        std::cerr << "place_mass_center:  interpreting input parameters as N-body units\n";
    }

    // Needs the position in N-body units already. Without a positive speed the velocity stays as
    // it is.
    if (const real speed = in_field ? external_circular_speed(root, pos) : 0; speed > 0) {
        vel *= speed;
        std::cerr << indent << "circular orbit speed = " << speed << (convert ? " (N-body)" : "")
                  << ",  period = " << two_pi * length(pos) / speed << '\n';
    }
    place_center_of_mass(root, pos, vel);
    std::cerr << indent << "r = (" << pos << "),  v = (" << vel << ")\n";
}

}  // namespace quillon
