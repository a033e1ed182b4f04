/*
 * Evolves the separation and eccentricity of a bound pair under tides, magnetic braking and
 * gravitational waves. angular_momentum_loss starts a chain: magnetic_stellar_wind shrinks the
 * orbit by braking, and gravrad then works on the orbit it leaves. Either step may end the chain
 * in a merger or a common envelope. The loss rates are relative, per Myr, and negative for a loss.
 */
#include <algorithm>
#include <cmath>
#include <iostream>

#include "physics/constants.h"
#include "star/dstar/double_star.h"
#include "star/dstar/gravitational_waves.h"

namespace quillon {

namespace {

// The square root form holds for an exponent of 2.5 only, so the assertion stops the build if the
// parameter changes. A radius of 4 gives 16 * 2 = 32.
real braking_leverage(real radius)
{
    static_assert(parameters(model_parameter::magnetic_braking_exponent) == 2.5);
    return square(radius) * std::sqrt(radius);
}

}  // namespace

real double_star::tidal_radius() const
{
    const auto [first, second] = by_position();
    return parameters(model_parameter::tidal_circularisation_radius) * radius_factor *
           std::max(first->get_r_eff(), second->get_r_eff());
}

// Raises the periastron to the tidal radius at constant semi-latus rectum. With a separation of
// 100, an eccentricity of 0.8 and a reach of 30, 36 is conserved: the eccentricity falls to 36 /
// 30 - 1 = 0.2 and the separation to 36 / 0.96 = 37.5. A reach of 36 or more gives a circle.
void double_star::tidal_interaction()
{
    if (!is_bound() || eccentricity <= 0 || eccentricity >= 1) return;
    const real reach = tidal_radius();
    if (reach < (1 - eccentricity) * semi_major_axis) return;

    const real conserved = semi_latus_rectum();
    eccentricity = std::max(conserved / reach - 1, 0.0);
    semi_major_axis = conserved / (1 - square(eccentricity));
    synchronise_rotation();
}

void double_star::circularise_orbit()
{
    if (!is_bound() || eccentricity <= 0 || eccentricity >= 1) return;
    // Must come before the eccentricity is cleared, on which the semi-latus rectum depends.
    semi_major_axis = semi_latus_rectum();
    eccentricity = 0;
    synchronise_rotation();
}

void double_star::synchronise_rotation()
{
    const auto [first, second] = by_position();
    const real period = get_orbital_period() * cgs::day;
    first->set_p_rot(period);
    second->set_p_rot(period);
}

void double_star::assign_orbital_velocities()
{
    if (!is_bound()) return;
    const auto [first, second] = by_position();
    const real m1 = first.mass();
    const real m2 = second.mass();
    const real mean_separation = (1 + square(eccentricity) / 2) * semi_major_axis;
    const real speed = std::sqrt(cgs::G * cgs::m_sun / cgs::r_sun * (m1 + m2) *
                                 (2 / mean_separation - 1 / semi_major_axis)) /
                       cgs::km;
    // Each star's share goes by the other's mass: masses of 3 and 1 split a speed of 100 into 25
    // and 75.
    first->set_space_velocity(m2 / (m1 + m2) * speed);
    second->set_space_velocity(m1 / (m1 + m2) * speed);
}

real double_star::magnetic_braking_loss_rate() const
{
    if (eccentricity > parameters(model_parameter::corotation_eccentricity)) return 0;
    const auto [first, second] = by_position();
    real braking = 0;
    for (const component member : {first, second})
        if (member->has_magnetic_braking())
            braking += braking_leverage(member->get_r_eff()) / member.companion().mass();
    if (braking == 0) return 0;

    constexpr real strength = -3.8e-30 * cgs::G * cgs::m_sun / cgs::r_sun * cgs::myr;
    // The fifth power of the separation makes braking 32 times as strong in an orbit half as wide.
    return strength * square(get_total_mass()) * braking /
           (square(semi_major_axis) * cube(semi_major_axis));
}

real double_star::angular_momentum_loss_rate() const
{
    const auto [first, second] = by_position();
    return gravitational_wave_loss_rate(first.mass(), second.mass(), semi_major_axis) +
           magnetic_braking_loss_rate();
}

real double_star::angular_momentum_timestep() const
{
    constexpr real largest_relative_loss = 0.1;
    const real rate = -angular_momentum_loss_rate();
    // A rate of -0.02 per Myr gives a step of 5 Myr. Without a loss, the maximum step stands in
    // for a division by zero.
    return rate > 0 ? largest_relative_loss / rate : parameters(safety_parameter::maximum_timestep);
}

bool double_star::cores_touch() const
{
    const auto [first, second] = by_position();
    return (first->get_r_core() + second->get_r_core()) * radius_factor >= semi_major_axis;
}

void double_star::angular_momentum_loss(real dt)
{
    if (is_bound()) magnetic_stellar_wind(dt);
}

void double_star::magnetic_stellar_wind(real dt)
{
    const real shrunk = semi_major_axis + 2 * dt * magnetic_braking_loss_rate() * semi_major_axis;
    // A step that takes half the angular momentum or more leaves no orbit in this linear estimate.
    if (shrunk <= 0) {
        report_event("Merger::magnetic_stellar_wind");
        const auto [primary, secondary] = by_mass();
        const component larger =
            secondary->get_r_eff() < primary->get_r_eff() ? primary : secondary;
        merge_components(*larger, *larger.companion());
        return;
    }
    semi_major_axis = shrunk;
    if (cores_touch()) {
        std::cerr << "magnetic stellar wind => ::common_envelope\n";
        common_envelope();
    } else {
        gravrad(dt);
    }
}

void double_star::gravrad(real dt)
{
    const auto [first, second] = by_position();
    const real m1 = first.mass();
    const real m2 = second.mass();
    if (!radiates_gravitational_waves(semi_major_axis, m1 + m2)) return;

    const orbit_shape before{semi_major_axis, eccentricity};
    orbit_shape after{.eccentricity = eccentricity + eccentricity_decay_rate(m1, m2, before) * dt};
    // An orbit that is circular already, or whose eccentricity would reach or pass zero within dt,
    // is treated as a circle with the same semi-latus rectum.
    if (0 < after.eccentricity && after.eccentricity < eccentricity) {
        after.semi_major_axis = semi_major_axis_after_decay(before, after.eccentricity);
    } else {
        semi_major_axis = semi_latus_rectum();
        after = {circular_orbit_after_decay(m1, m2, semi_major_axis, dt), 0};
    }

    if (after.semi_major_axis <= 0) {
        report_event("Merger::gravrad");
        const component heavier = m1 >= m2 ? first : second;
        merge_components(*heavier, *heavier.companion());
        return;
    }
    semi_major_axis = after.semi_major_axis;
    eccentricity = after.eccentricity;
    if (cores_touch()) {
        std::cerr << "gravrad => ::common_envelope\n";
        common_envelope();
    }
}

}  // namespace quillon
