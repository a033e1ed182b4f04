/*
 * Works out how gravitational radiation shrinks and rounds an orbit. The two rates and the
 * circular solution share one strength factor, which holds the constants and the masses, while the
 * eccentric track needs only the shape of the orbit. Nothing is stored, so calls may come in any
 * order.
 */
#include "star/dstar/gravitational_waves.h"

#include <algorithm>
#include <cmath>

#include "physics/constants.h"

namespace quillon {

namespace {

constexpr real fourth_power(real x)
{
    return square(square(x));
}

/// G^3 m1 m2 (m1 + m2) / c^5 in Rsun^4 per Myr.
real decay_strength(real m1, real m2)
{
    constexpr real for_solar_masses = cube(cgs::G * cgs::m_sun) * cgs::myr /
                                      (cgs::c * fourth_power(cgs::c) * fourth_power(cgs::r_sun));
    return for_solar_masses * m1 * m2 * (m1 + m2);
}

real harmonic_factor(real e)
{
    return 1 + 121.0 / 304 * square(e);
}

/// The semi-major axis along the path of decay, up to a constant.
real decay_path(real e)
{
    return std::pow(e, 12.0 / 19) * std::pow(harmonic_factor(e), 870.0 / 2299) / (1 - square(e));
}

}  // namespace

bool radiates_gravitational_waves(real semi_major_axis, real total_mass)
{
    constexpr real widest_orbit = 6;  // for one solar mass
    // Squares are compared to spare a root: four solar masses give 36 * 4 = 144, so orbits up to
    // 12 solar radii radiate.
    return square(semi_major_axis) <= square(widest_orbit) * total_mass;
}

real gravitational_wave_loss_rate(real m1, real m2, real semi_major_axis)
{
    // The cut-off makes the rate jump to 0. eccentricity_decay_rate has no such test of its own.
    if (!radiates_gravitational_waves(semi_major_axis, m1 + m2)) return 0;
    return -32.0 / 5 * decay_strength(m1, m2) / fourth_power(semi_major_axis);
}

real eccentricity_decay_rate(real m1, real m2, orbit_shape orbit)
{
    const real e = orbit.eccentricity;
    const real roundness = 1 - square(e);
    return -304.0 / 15 * e * harmonic_factor(e) / (square(roundness) * std::sqrt(roundness)) *
           decay_strength(m1, m2) / fourth_power(orbit.semi_major_axis);
}

real semi_major_axis_after_decay(orbit_shape orbit, real eccentricity)
{
    // The constant left out of decay_path cancels in this ratio. The orbit's eccentricity must be
    // above 0, because decay_path is 0 for a circle.
    return orbit.semi_major_axis * decay_path(eccentricity) / decay_path(orbit.eccentricity);
}

real circular_orbit_after_decay(real m1, real m2, real radius, real dt)
{
    // The fourth power of the radius falls linearly with time, so one step of any length is exact
    // while the masses stay constant. Below 0 the stars have met, and the clamp keeps the roots
    // from giving NaN.
    const real left = fourth_power(radius) - 256.0 / 5 * decay_strength(m1, m2) * dt;
    return std::sqrt(std::sqrt(std::max(left, 0.0)));
}

}  // namespace quillon
