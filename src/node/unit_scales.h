#pragma once

#include "std/real.h"
#include "std/story.h"

namespace quillon {

inline constexpr real solar_radius_in_parsec = 2.255e-8;

/// Factors from solar units to the N-body units of the tree. A scale is set when it is above 0.
struct unit_scales {
    real mass_scale = -1;  ///< per solar mass
    real size_scale = -1;  ///< per solar radius
    real time_scale = -1;  ///< per Myr

    bool all_set() const { return mass_scale > 0 && size_scale > 0 && time_scale > 0; }
};

/// The scales of the whole program. They travel in the Star chapter of each snapshot's root.
inline unit_scales star_scales;

/// Sets the scales from the N-body units of mass [Msun], length [pc] and time [Myr].
void set_star_scales(real mass_unit, real length_unit, real time_unit);

/// Whether the scales are known, taking them from the chapter if they were not yet.
bool read_unit_scales(const story* star_chapter);

/// Writes the three N-body units to the error stream.
void print_unit_scales();

// These do not check that the scales are set.

inline real mass_solar_to_nbody(real mass)
{
    return mass * star_scales.mass_scale;
}

inline real length_solar_to_nbody(real size)
{
    return size * star_scales.size_scale;
}

inline real time_myr_to_nbody(real time)
{
    return time * star_scales.time_scale;
}

inline real mass_nbody_to_solar(real mass)
{
    return mass / star_scales.mass_scale;
}

inline real length_nbody_to_solar(real size)
{
    return size / star_scales.size_scale;
}

inline real length_nbody_to_parsec(real size)
{
    return length_nbody_to_solar(size) * solar_radius_in_parsec;
}

inline real time_nbody_to_myr(real time)
{
    return time / star_scales.time_scale;
}

}  // namespace quillon
