/*
 * Turns a star's mass into luminosities, phase lengths, radii, core masses and wind losses by
 * fitted formulas. Nothing here keeps state: life_plan::of_mass lays the phases end to end from
 * the main-sequence lifetime, and main_sequence_track::of_mass gathers the coefficients for one
 * mass. The giant branches share a single climb, in which giant_luminosity turns the time left
 * into light and climb_left_at turns light back into time left. Helium stars go from mass to
 * temperature, and from there to luminosity and radius.
 */
#include "star/sstar/tracks.h"

#include <algorithm>

#include "physics/stellar_formulas.h"
#include "std/maths.h"

namespace quillon {

namespace {

/// Where the main-sequence fits change from radiative to convective cores.
constexpr real main_sequence_break = 1.334;

/// The giant's climb, in main-sequence lifetimes.
constexpr real giant_climb_fraction = 0.15;

/// The fraction of the climb that is left when a giant reaches this luminosity.
real climb_left_at(real mass, real luminosity)
{
    // Inverts the power law of giant_luminosity, since 1 / 1.17 is about 0.855, so the two
    // exponents must change together. At ten times the luminosity of the giant base, 10^-0.855 =
    // 0.14 of the climb is left.
    return std::pow(luminosity_at_giant_base_of_mass(mass) / luminosity, 0.855);
}

real helium_star_log_temperature(real mass)
{
    const real x = std::log10(mass);
    return (0.4509 - 0.1085 * x) * x + 4.7143;
}

real helium_star_log_luminosity(real log_temperature)
{
    return 8.33 * log_temperature - 36.8;
}

}  // namespace

real luminosity_at_ms_end_of_mass(real mass)
{
    const real m4 = square(square(mass));
    if (mass <= 1.093) return (1.107 * cube(mass) + 240.7 * cube(cube(mass))) / (1 + 281.9 * m4);
    return 13990 * m4 * mass / (m4 + 2151 * square(mass) + 3908 * mass + 9536);
}

real luminosity_at_hg_end_of_mass(real mass)
{
    const real x = std::log10(mass);
    const real rise = mass >= main_sequence_break
                          ? (0.059338 * x + 0.092088) + (0.2012 * x - 0.05713)
                          : (0.1348 * x + 0.2594) + (0.144 - 0.8333 * x);
    return luminosity_at_ms_end_of_mass(mass) * ten_to(rise);
}

real luminosity_at_giant_base_of_mass(real mass)
{
    const real m2 = square(mass);
    return (2.15 + 0.22 * cube(mass)) * m2 / (1 + 0.014 * m2 + 5e-6 * square(m2));
}

real luminosity_at_helium_ignition_of_mass(real at_least, real mass)
{
    if (mass <= parameters(stellar_mass_limits::degenerate_helium_core))
        return std::max(at_least, 2454.7);
    // The 3.25th power of the mass stops growing at 20 Msun, so heavier stars ignite at 1.1e5 Lsun
    // unless at_least is higher.
    const real m = std::min(mass, 20.0);
    return std::max(at_least, 6.5 * cube(m) * std::sqrt(std::sqrt(m)));
}

real luminosity_on_horizontal_branch_of_mass(real mass)
{
    return std::min(luminosity_at_helium_ignition_of_mass(luminosity_at_hg_end_of_mass(mass), mass),
                    49 * std::pow(mass, 0.364) + 0.86 * square(square(mass)));
}

real luminosity_at_agb_base_of_mass(real mass)
{
    return luminosity_at_giant_tip_of_mass(mass);
}

real luminosity_at_giant_tip_of_mass(real mass)
{
    return mass * (500 * mass + 4000);
}

real main_sequence_duration_of_mass(real mass)
{
    return ms_duration_of_mass(mass);
}

real hertzsprung_gap_duration_of_mass(real mass, real t_ms)
{
    // The denominator is smallest at 1.05 Msun, where it is 22.2, so it cannot vanish and the gap
    // lasts at most about 2.4% of t_ms.
    return 0.54 * t_ms / (mass * (mass - 2.1) + 23.3);
}

real sub_giant_duration_of_mass(real mass, real t_ms)
{
    // With the giant base as the floor, climb_left_at cannot exceed 1 and the duration cannot be
    // negative. It is 0 where the floor wins.
    const real ignition =
        luminosity_at_helium_ignition_of_mass(luminosity_at_giant_base_of_mass(mass), mass);
    return giant_climb_fraction * t_ms * (1 - climb_left_at(mass, ignition));
}

real horizontal_branch_duration_of_mass(real mass, real t_ms)
{
    return t_ms * luminosity_at_ms_end_of_mass(mass) /
           ((std::pow(mass, 0.42) + 0.8) * luminosity_on_horizontal_branch_of_mass(mass));
}

real super_giant_duration_of_mass(real mass, real t_ms)
{
    return giant_climb_fraction * t_ms * climb_left_at(mass, luminosity_at_agb_base_of_mass(mass));
}

life_plan life_plan::of_mass(real mass)
{
    const real t_ms = main_sequence_duration_of_mass(mass);
    life_plan plan;
    plan.gap = {t_ms, hertzsprung_gap_duration_of_mass(mass, t_ms)};
    plan.sub_giant = {plan.gap.end(), sub_giant_duration_of_mass(mass, t_ms)};
    plan.horizontal_branch = {plan.sub_giant.end(), horizontal_branch_duration_of_mass(mass, t_ms)};
    plan.giant_climb = giant_climb_fraction * t_ms;
    plan.climb_left_at_end = super_giant_duration_of_mass(mass, t_ms);
    // The climb already contains the time of the sub-giant, which is therefore not added again;
    // the super giant gets what remains. At 0.5 Msun the tip lies at 0.5 * 4250 = 2125 Lsun, below
    // the 2454.7 at which light stars ignite, so that remainder is negative.
    plan.total_lifetime =
        plan.gap.end() + plan.horizontal_branch.length + plan.giant_climb - plan.climb_left_at_end;
    return plan;
}

main_sequence_track main_sequence_track::of_mass(real mass)
{
    const real x = std::log10(mass);
    main_sequence_track track;
    track.start_luminosity = luminosity_at_ms_end_of_mass(mass);
    track.start_radius = zams_radius(mass);
    if (mass < main_sequence_break) {
        track.a = 0.1348 * x + 0.2594;
        track.b = 0.144 - 0.8333 * x;
    } else {
        track.a = 0.059338 * x + 0.092088;
        track.b = (0.3756 - 0.1744 * x) * x - 0.05713;
    }
    // At exactly the break the radius still takes the light fit, while the luminosity above
    // already takes the heavy one.
    if (mass <= main_sequence_break) {
        track.c1 = 0.0565 * x + 0.08353;
        track.c2 = 0.2226 * x + 0.01291;
        track.c3 = 0.06267 * x + 0.1151;
    } else {
        track.c1 = 0.1709 * x + 0.1509;
        track.c2 = 0.06656 - 0.4805 * x;
        track.c3 = 0.5083 * x + 0.007395;
    }
    return track;
}

real giant_luminosity(real mass, real climb, real climb_left)
{
    const real tip = luminosity_at_giant_tip_of_mass(mass);
    // With nothing left the power law would divide by zero, and past the end it would raise a
    // negative number to a broken power and give NaN.
    if (climb_left <= 0) return tip;
    return std::min(luminosity_at_giant_base_of_mass(mass) * std::pow(climb / climb_left, 1.17),
                    tip);
}

real late_giant_luminosity(real mass, const life_plan& plan, real time_left)
{
    // At time_left = 0 this is climb_left_at_end, for which the power law leads back to the tip. A
    // star so late that the sum is not positive is held at that same point.
    const real climb_left = plan.climb_left_at_end + time_left;
    return giant_luminosity(mass, plan.giant_climb,
                            climb_left > 0 ? climb_left : plan.climb_left_at_end);
}

real giant_radius(real mass, real luminosity)
{
    return (0.25 * std::pow(luminosity, 0.4) + 0.8 * std::pow(luminosity, 0.67)) /
           std::pow(mass, 0.27);
}

real core_mass_at_luminosity(real mass, real luminosity, real offset)
{
    if (luminosity < 15725) return std::sqrt(luminosity / 47488 + offset) + 0.015;
    return luminosity / (46818 * std::sqrt(std::sqrt(mass))) + 0.46;
}

real core_growth_fraction(real mass)
{
    return std::min(1.0, mass / parameters(stellar_mass_limits::white_dwarf_progenitor));
}

real convective_giant_radius(real mass)
{
    // The pieces nearly meet: 29.5 and 29.7 Rsun at 5 Msun, 113 and 110 Rsun at 10 Msun.
    if (mass <= 5) return 2.4 * std::pow(mass, 1.56);
    if (mass <= 10) return 1.33 * std::pow(mass, 1.93);
    return 5.24 * std::pow(mass, 1.32);
}

real convective_zeta_adiabatic(real core_mass_fraction)
{
    return polynomial(core_mass_fraction, {-0.220823, -2.84699, 32.0344, -75.6863, 57.8109});
}

real hot_bolometric_correction(real temperature)
{
    const real t_3_5 = cube(temperature) * std::sqrt(temperature);
    return 2.5 * std::log10((2728 / t_3_5 + 0.01878 * temperature) / (1 + 5.362e-5 * t_3_5));
}

real helium_star_luminosity(real mass)
{
    return ten_to(helium_star_log_luminosity(helium_star_log_temperature(mass)));
}

real helium_star_radius(real mass)
{
    // 33.45 sqrt(L) / (T / 1000 K)^2
    const real log_t = helium_star_log_temperature(mass);
    // In logarithms the root becomes a halving, and the 3 converts kelvin to units of 1000 K. A
    // star of 1 Msun has log T = 4.7143 and log L = 2.47, which gives 0.21 Rsun.
    return 33.45 * ten_to(helium_star_log_luminosity(log_t) / 2 - 2 * (log_t - 3));
}

real helium_star_lifetime_of_mass(real mass)
{
    // Neighbouring pieces agree closely where they meet, with about 41 Myr at 0.7 Msun and 5.4 Myr
    // at 1.6 Msun.
    if (mass <= 0.7) return 10.76 * std::pow(mass, -3.75);
    if (mass <= 1.6) return 17.1 * std::pow(mass, -2.45);
    if (mass <= 4.8) return 11.48 * std::pow(mass, -1.6);
    return 2.37 * std::pow(mass, -0.6);
}

real carbon_oxygen_fraction(real helium_mass)
{
    constexpr real burnt_whole = 0.8;
    if (helium_mass <= burnt_whole) return 1;
    if (helium_mass >= parameters(stellar_mass_limits::neutron_star_helium_core)) return 0.65;
    // A core of 1.3 Msun, if it is below the limit above, keeps 1 - 0.32 * 0.5 = 0.84.
    return 1 - 0.32 * (helium_mass - burnt_whole);
}

real wind_fraction(real age, real dt, real phase_length)
{
    if (phase_length <= 0) return 0;
    // The share of the wind gone by a given moment. Differences of it make successive steps add up
    // without gap or overlap. A step that began before the phase counts from the phase's start:
    // with age 1 and dt 3, lost_by(-2) is 0.
    const auto lost_by = [&](real moment) {
        if (moment <= 0) return 0.0;
        return std::pow(moment / phase_length, parameters(model_parameter::wind_exponent));
    };
    return lost_by(age) - lost_by(age - dt);
}

real massive_star_wind(real mass, real wind_of_heaviest)
{
    return mass < heaviest_stars ? 0.01 * square(mass) : wind_of_heaviest;
}

real giant_wind(real mass, real wind_unless_massive)
{
    // A star of 100 Msun is given 100 - 30 = 70 Msun to lose. For lighter stars a negative
    // estimate from the caller becomes 0, as a wind must not add mass.
    return is_massive(mass) ? massive_star_wind(mass, mass - 30)
                            : std::max(wind_unless_massive, 0.0);
}

}  // namespace quillon
