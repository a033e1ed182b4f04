#pragma once

#include "node/unit_scales.h"
#include "physics/constants.h"

namespace quillon {

/// The N-body units of the snapshot last read. A unit whose scale is not set stays 1.
struct zone_units {
    real m_unit = 1;     ///< [Msun]
    real r_unit = 1;     ///< [Rsun]
    real r_unit_pc = 1;  ///< [pc]
    real v_unit = 1;     ///< [km/s]

    zone_units()
    {
        if (star_scales.mass_scale > 0) m_unit = mass_nbody_to_solar(1);
        if (star_scales.size_scale <= 0) return;
        r_unit = length_nbody_to_solar(1);
        r_unit_pc = cgs::r_sun * r_unit / cgs::parsec;
        if (star_scales.time_scale > 0)
            v_unit = cgs::r_sun * r_unit / cgs::km / (cgs::myr * time_nbody_to_myr(1));
    }
};

}  // namespace quillon
