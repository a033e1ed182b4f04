/*
 * Evaluates closed-form fits and scaling laws for single stars; no state is kept, so the functions
 * can be called in any order. Only the turn-off search iterates, inverting the lifetime fit by
 * bisection. The two log-mass fits share one evaluator, and their clamped forms go through the
 * extrapolated ones.
 */
#include "physics/stellar_formulas.h"

#include <algorithm>
#include <cmath>

#include "physics/constants.h"
#include "std/maths.h"

namespace quillon {
namespace {

real fit_in_log_mass(real mass, std::initializer_list<real> coefficients)
{
    return std::pow(10, polynomial(std::log10(mass), coefficients));
}

}  // namespace

real ms_duration_of_mass(real mass)
{
    const real m_1_5 = mass * std::sqrt(mass);
    const real m_2_5 = m_1_5 * mass;
    const real m_4_5 = m_2_5 * square(mass);
    // At 1 Msun this is 3218 / 0.3787, or about 8497 Myr.
    return (2550 + 667 * m_2_5 + m_4_5) / (0.0327 * m_1_5 + 0.346 * m_4_5);
}

real find_turn_off_mass(real age)
{
    constexpr real tolerance = 1e-4;
    constexpr real margin = parameters(safety_parameter::minimum_mass_step);
    constexpr real highest = parameters(stellar_mass_limits::highest_star);
    constexpr real lowest = parameters(stellar_mass_limits::lowest_star);

    real step = highest / 2;
    real mass = step;
    // Halving ends in underflow to 0, which stops the loop if rounding keeps the lifetime from
    // ever coming within the tolerance.
    while (step > 0 && mass < highest - margin && mass > lowest - margin) {
        const real lifetime = ms_duration_of_mass(mass);
        if (std::abs(age - lifetime) <= tolerance) break;
        step /= 2;
        // Heavier stars live shorter, so a lifetime above the age moves the trial mass up.
        mass += age < lifetime ? step : -step;
    }
    return mass;
}

real zams_radius(real mass)
{
    if (mass <= 1.334)
        return std::pow(mass, 1.25) * (0.1148 + 0.8604 * square(mass)) / (0.04651 + square(mass));
    // The denominator is zero near 0.77 Msun, well below this branch; here it and the numerator
    // are both negative, so the radius is positive.
    return (0.7388 * std::pow(mass, 1.679) - 1.968 * std::pow(mass, 2.887)) /
           (1 - 1.821 * std::pow(mass, 2.337));
}

real radius_from_light(real luminosity, real temperature)
{
    constexpr real solar_kilokelvin_to_the_fourth = 1130;
    if (luminosity <= 0 || temperature <= 0) return 0;
    // For luminosity 1 at 5770 K: 33.6 / 33.3, about 1.01 Rsun.
    return std::sqrt(solar_kilokelvin_to_the_fourth * luminosity) / square(temperature / 1000);
}

real kelvin_helmholtz_time(real mass, real radius, real luminosity)
{
    return 31.56 * square(mass) / (radius * luminosity);
}

real dynamical_time(real mass, real radius)
{
    return 5.08e-11 * std::sqrt(cube(radius) / mass);
}

real nuclear_time(real mass, real luminosity)
{
    constexpr real fraction_burnt = 0.1;
    return fraction_burnt * parameters(solar_parameter::nuclear_timescale) * mass / luminosity;
}

real wind_speed(real mass, real radius)
{
    return 2.5 * std::sqrt(cgs::G * cgs::m_sun * mass / (cgs::r_sun * radius)) / cgs::km;
}

real eddington_limit(real radius, real dt, real composition_factor)
{
    return 1.5e-8 * radius * cgs::r_sun * dt * composition_factor;
}

real mass_fit_a(real mass)
{
    // A star of 20 Msun gets the value for 10, which keeps the steep polynomial inside its range.
    return extrapolated_mass_fit_a(std::clamp(mass, 1.0, 10.0));
}

real mass_fit_b(real mass)
{
    return extrapolated_mass_fit_b(std::clamp(mass, 1.0, 10.0));
}

real extrapolated_mass_fit_a(real mass)
{
    return fit_in_log_mass(mass, {-0.397, 1.678, 1.277, -12.42, 9.446, -5.55});
}

real extrapolated_mass_fit_b(real mass)
{
    return fit_in_log_mass(mass, {-0.909, 1.574, 12.37, -57.4, 80.1, -46.43});
}

}  // namespace quillon
