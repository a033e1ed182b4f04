/*
 * Evaluates two-body formulas, converting from solar units to cgs only inside an expression. The
 * supernova functions share one chain: vis-viva gives the old orbital speed, the kick is scaled by
 * it, and the speed gain and the mass kept fix the new axis, from which the eccentricity follows.
 * Random phases start as a uniform mean anomaly and pass through the Kepler solver.
 */
#include "physics/orbits.h"

#include <algorithm>
#include <cmath>

#include "physics/constants.h"
#include "std/random.h"

namespace quillon {
namespace {

real mass_before(const supernova_in_binary& event)
{
    return event.mass + event.companion_mass;
}

real mass_after(const supernova_in_binary& event)
{
    return event.remnant_mass + event.companion_mass_after;
}

/// v^2 / GM of the old orbit.
real vis_viva(const supernova_in_binary& event)
{
    return 2 / event.separation - 1 / event.semi_major_axis;
}

/// [km/s]
real orbital_speed(const supernova_in_binary& event)
{
    return std::sqrt(cgs::G * cgs::m_sun * mass_before(event) * vis_viva(event) / cgs::r_sun) /
           cgs::km;
}

/// The kick in units of the orbital speed.
real relative_kick(const supernova_in_binary& event)
{
    return event.kick_speed / orbital_speed(event);
}

real forward_part_of_kick(const supernova_in_binary& event)
{
    return std::sin(event.theta) * std::cos(event.phi);
}

/// The square of the relative speed after the kick, over that before.
real speed_gain_squared(const supernova_in_binary& event)
{
    const real kick = relative_kick(event);
    // The law of cosines for orbital velocity plus kick. A kick as fast as the orbit and straight
    // against it gives 1 - 2 + 1 = 0, a pair at rest.
    return 1 + 2 * kick * forward_part_of_kick(event) + square(kick);
}

}  // namespace

real kinetic_energy(real mass, real speed)
{
    return 0.5 * mass * cgs::m_sun * square(speed * cgs::km);
}

real potential_energy(real separation, real mass, real companion_mass)
{
    return -cgs::G * square(cgs::m_sun) * mass * companion_mass / (separation * cgs::r_sun);
}

real relative_speed_at_infinity(real speed, real separation, real mass, real companion_mass)
{
    const real total_mass = mass + companion_mass;
    const real kinetic = kinetic_energy(total_mass, speed);
    const real potential = potential_energy(separation, mass, companion_mass);
    if (kinetic <= std::abs(potential)) return 0;
    return std::sqrt((kinetic + potential) / (cgs::m_sun * total_mass)) / cgs::km;
}

real orbital_period_in_days(real semi_major_axis, real total_mass)
{
    return two_pi *
           std::sqrt(cube(cgs::r_sun * semi_major_axis) / (cgs::G * total_mass * cgs::m_sun)) /
           cgs::day;
}

real roche_lobe_radius_of_orbit(real separation, real mass, real companion_mass)
{
    if (mass <= 0) return 0;
    // As the companion's mass vanishes, p grows without bound and the logarithm stops mattering,
    // which leaves 0.49 / 0.6 = 0.82 of the separation.
    if (companion_mass <= 0) return separation * 0.49 / 0.6;
    const real p = std::pow(mass / companion_mass, parameters(mathematical_constant::one_third));
    return separation * 0.49 * square(p) / (0.6 * square(p) + std::log(1 + p));
}

real eccentric_anomaly(real eccentricity, real mean_anomaly)
{
    constexpr real tolerance = 0.001;
    constexpr int max_iterations = 100;
    const real e = eccentricity;
    const auto correction_at = [&](real anomaly) {
        return (mean_anomaly - (anomaly - e * std::sin(anomaly))) / (1 - e * std::cos(anomaly));
    };

    // A series to second order in e starts near the root. Newton steps follow, one before the loop
    // and at least one in it.
    real anomaly =
        mean_anomaly + (e * std::sin(mean_anomaly) + 0.5 * e * e * std::sin(2 * mean_anomaly));
    anomaly += correction_at(anomaly);
    for (int k = 0; k < max_iterations; ++k) {
        const real correction = correction_at(anomaly);
        anomaly += correction;
        if (correction <= tolerance) break;
    }
    return anomaly;
}

real thermal_eccentricity(real e_min, real e_max)
{
    // Uniform in e squared, which makes the density proportional to e: a draw of 0.25 between 0
    // and 1 gives 0.5.
    return std::sqrt(random_between(square(e_min), square(e_max)));
}

real random_eccentric_anomaly(real eccentricity)
{
    return eccentric_anomaly(eccentricity, random_between(0, two_pi));
}

real random_orbital_separation(real semi_major_axis, real eccentricity)
{
    return semi_major_axis * (1 - eccentricity * std::cos(random_eccentric_anomaly(eccentricity)));
}

real post_supernova_semi_major_axis(const supernova_in_binary& event)
{
    const real mass_kept = mass_after(event) / mass_before(event);
    // Vis-viva solved for the new axis at an unchanged separation. A circular orbit of radius 1
    // that keeps 0.8 of its mass, without a kick, gives 1 / (2 - 1 / 0.8) = 1.33; keeping less
    // than half gives a negative axis.
    return 1 / (2 / event.separation - vis_viva(event) * speed_gain_squared(event) / mass_kept);
}

real post_supernova_eccentricity(const supernova_in_binary& event)
{
    const real mass_kept = mass_after(event) / mass_before(event);
    const real widening = post_supernova_semi_major_axis(event) / event.semi_major_axis;
    const real transverse =
        speed_gain_squared(event) - square(std::cos(event.theta) * relative_kick(event));
    // 1 - e^2 goes as angular momentum squared over mass and axis. For a circular orbit that keeps
    // 0.8 of its mass and widens by 1.33, this is 1 - 1 / (0.8 * 1.33) = 0.0625, so e = 0.25.
    const real squared = 1 - transverse * (1 - square(event.eccentricity)) / (mass_kept * widening);
    // An orbit that stays circular can round to just below 0.
    return std::sqrt(std::max(squared, 0.0));
}

real post_supernova_velocity(const supernova_in_binary& event)
{
    const real ejecta = mass_before(event) - mass_after(event);
    const real recoil = ejecta * event.companion_mass / mass_before(event);
    const real kick = event.remnant_mass * relative_kick(event);
    // The ejecta carry off the star's orbital momentum, so the pair recoils backwards and a
    // forward kick works against that; hence the minus sign.
    const real squared =
        square(recoil) - 2 * forward_part_of_kick(event) * kick * recoil + square(kick);
    return orbital_speed(event) * std::sqrt(std::max(squared, 0.0)) / mass_after(event);
}

}  // namespace quillon
