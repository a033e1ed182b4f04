/*
 * Computes how spin, field and luminosity of a neutron star respond to braking and accretion. The
 * functions change nothing in the pulsar: they return the new period or field, and the caller
 * stores it. Fields stay logarithmic until a formula needs the number itself, and accretion
 * effects mostly scale with the rate as a fraction of the Eddington limit.
 */
#include "star/sstar/pulsar.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>

#include "physics/constants.h"
#include "physics/interpolation.h"
#include "physics/stellar_formulas.h"
#include "star/sstar/tracks.h"

namespace quillon {

namespace {

real eddington_fraction_of(const pulsar& accretor, real dm, real dt)
{
    return dm / dt / eddington_limit(accretor.radius, 1);
}

/// In units of 1e30 G cm^3.
real magnetic_moment(const pulsar& source)
{
    // Subtracting before the power keeps the number small: a radius of 10 km and a log field of 12
    // give 18 + 12 - 30 = 0, a moment of 1.
    return ten_to(source.log_magnetic_moment() - 30);
}

}  // namespace

real neutron_star_radius(real mass)
{
    // The radius shrinks as mass grows; 1.4 Msun gives 13.5 km.
    return cgs::km / cgs::r_sun * 15.12 / std::cbrt(mass);
}

real decay_magnetic_field(real log_field, real e_foldings)
{
    return std::max(log_field - e_foldings * std::numbers::log10e, 0.0);
}

real pulsar::moment_of_inertia() const
{
    return neutron_star_gyration_radius_sq * cgs::m_sun * mass * square(cgs::r_sun * radius);
}

real pulsar::log_magnetic_moment() const
{
    return 3 * std::log10(cgs::r_sun * radius) + log_field;
}

real pulsar::period_derivative() const
{
    return 8 * square(pi * cube(cgs::r_sun * radius) * ten_to(log_field)) /
           (3 * cube(cgs::c) * moment_of_inertia() * period);
}

bool pulsar::is_past_death_line() const
{
    // For a log field of 12 the limit is about 2.4 s.
    return period >= std::sqrt(ten_to(log_field) / 1.7e11);
}

real pulsar::spindown_luminosity() const
{
    // period_derivative divides by the period, so a star without spin must leave here.
    if (period <= 0) return 1;
    const real braking = period_derivative() / cube(period);
    return braking > 0 ? ten_to(6.63) * std::cbrt(braking) : 1;
}

real pulsar::accretion_luminosity(real dm, real dt) const
{
    return cgs::G * square(cgs::m_sun) / (cgs::myr * cgs::r_sun) * mass * (dm / dt) / radius /
           cgs::l_sun;
}

bool pulsar::repels(real dm, real dt, real wind_speed) const
{
    if (period <= 0) return true;
    // The threshold falls with the fourth power of the period: a spin twice as slow repels only a
    // sixteenth of the rate.
    return dm <=
           2.06e-8 * square(magnetic_moment(*this)) / (square(square(period)) * wind_speed) * dt;
}

real pulsar::fastness_parameter(real rate) const
{
    const real fastness = 1.19 * std::pow(square(magnetic_moment(*this)) / rate, 3.0 / 7) /
                          (period * std::pow(mass, 5.0 / 7));
    // The upper bound keeps 1 - fastness, the divisor in the torque, at 0.01 or more.
    return std::clamp(fastness, 0.1, 0.99);
}

real pulsar::dimension_less_accretion_torque(real rate) const
{
    const real fastness = fastness_parameter(rate);
    return (square(fastness) / 9 + 7.0 / 6 - 4 * fastness / 3) / (1 - fastness);
}

real pulsar::pulsar_spin_down(real dt) const
{
    if (period <= 0) return period;
    return period + square(ten_to(log_field) / 3.2e19) / period * dt * cgs::myr;
}

real pulsar::pulsar_propeller_torque(real dm, real dt) const
{
    const real torque = dimension_less_accretion_torque(dm / dt);
    // The torque turns negative only above a fastness of about 0.95; at the bound of 0.99 it is
    // -4.4. Below that the period is left alone.
    if (torque >= 0) return period;
    const real strength = magnetic_moment(*this) * cube(eddington_fraction_of(*this, dm, dt));
    return period - dt * 7.2 * torque * std::pow(strength, 2.0 / 7) * square(period);
}

real pulsar::spin_up_to_equilibrium(real dm, real dt) const
{
    const real equilibrium =
        0.0019 * ten_to((log_field - 9) * 6 / 7) /
        (std::pow(eddington_fraction_of(*this, dm, dt), 3.0 / 7) * std::pow(mass / 1.4, 5.0 / 7));
    // Accretion can only shorten the period. At a log field of 9, the Eddington rate and 1.4 Msun,
    // equilibrium is 1.9 ms.
    return std::min(period, equilibrium);
}

real pulsar::accretion_field_decay(real dm, real dt) const
{
    const real fraction = eddington_fraction_of(*this, dm, dt);
    // The curve gives the total burial since birth, so the step's share is the difference between
    // two points on it. The cap below keeps the field from growing.
    const real change =
        field_decay_offset(mass + dm, fraction) - field_decay_offset(mass, fraction);
    return log_field + std::min(change, 0.0);
}

real pulsar::field_decay_offset(real new_mass, real eddington_fraction) const
{
    // The decay at the Eddington rate, at every half decade of accreted mass.
    constexpr real first = -7.5, last = -3, step = 0.5;
    constexpr real curve[] = {0, -0.4, -0.7, -1.1, -1.5, -2.0, -2.4, -3.1, -4.5, -4.9};
    constexpr real full_decay = -5;

    const real log_rate = std::log10(eddington_fraction);
    const real accreted = std::max(new_mass - birth_mass, 0.0);
    // The small term avoids the logarithm of zero. Below a tenth of the Eddington rate the curve
    // shifts: a log rate of -2 costs half a decade of accreted mass.
    const real x = std::log10(accreted + 1e-10) - std::max(0.0, -0.5 * log_rate - 0.5);
    // Written as a negation so that a NaN also returns 0.
    if (!(x >= first)) return 0;

    real decay = full_decay;
    if (x <= last) {
        // x = -5.25 gives i = 4 and a decay halfway between -1.5 and -2.0. The cap matters at x =
        // last, where i + 1 would run past the curve.
        const auto i = std::min(static_cast<std::size_t>((x - first) / step), std::size(curve) - 2);
        const real start = first + step * static_cast<real>(i);
        decay = interpolate_linearly(x, start, start + step, curve[i], curve[i + 1]);
    }
    return std::min(decay - 0.2 * log_rate, 0.0);
}

}  // namespace quillon
