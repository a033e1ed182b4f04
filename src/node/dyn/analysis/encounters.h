#pragma once

#include <algorithm>
#include <cmath>

#include "std/real.h"

namespace quillon {

/// The stars of one mass that fill a core.
struct core_population {
    real count = 0;
    real mass = 0;         ///< of one star [Msun]
    real radius = 0;       ///< of one star [Rsun]
    real speed = 0;        ///< rms [km/s]
    real core_radius = 0;  ///< [pc]
};

inline constexpr real unit_sphere_volume = 4 * pi / 3;

/// [km/s]
inline real relative_speed(const core_population& a, const core_population& b)
{
    return std::sqrt(square(a.speed) + square(b.speed));
}

/// Cross-section times speed, in the units that give encounters per Myr from densities per cubic
/// parsec and the cube of a core radius.
struct cross_section_terms {
    real geometric = 0;
    real focused = 0;

    real total() const { return geometric + focused; }
};

/// The relative speed must be above 0.
inline cross_section_terms cross_section_between(const core_population& a, const core_population& b)
{
    const real speed = relative_speed(a, b);
    const real reach = a.radius + b.radius;
    return {6.31e-15 * speed * square(reach), 3.61e-9 * (a.mass + b.mass) * reach / speed};
}

/// Per cubic parsec; 0 without a core.
inline real density_in_core(real count, real core_radius)
{
    return core_radius > 0 ? count / (unit_sphere_volume * cube(core_radius)) : 0;
}

/// Encounters per Myr between the stars of two bins, within the smaller core. For the stars of one
/// bin among themselves, pass it twice with `same_bin`.
inline real bin_pair_encounter_rate(const core_population& a, const core_population& b,
                                    bool same_bin)
{
    const real partners = same_bin ? std::max(0.5 * (a.count - 1), 0.0) : a.count;
    return density_in_core(b.count, b.core_radius) * density_in_core(partners, a.core_radius) *
           cube(std::min(a.core_radius, b.core_radius)) * cross_section_between(a, b).total();
}

/// To the error stream.
void print_total_encounter_rate(real rate);

}  // namespace quillon
