// What most stellar types share in a step of evolution: clocks, winds and observables.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "physics/orbits.h"
#include "physics/stellar_formulas.h"
#include "star/sstar/single_star.h"
#include "std/errors.h"

namespace quillon {

// Both clocks move by the same amount, and the step is measured before current_time is
// overwritten, since stepping to the same time again yields 0.
real single_star::advance_clock(real time)
{
    const real dt = time - current_time;
    // Read before the age moves: a star that was already past the end of its phase keeps its age,
    // and only a step that crosses the end can be pulled back.
    const bool was_in_phase = relative_age < next_update_age;
    current_time = time;
    relative_age += dt;

    // A step aimed at the end of the phase must not pass it, or the phase's growth and wind are lost.
    const real rounding = 1e-15 * std::max(std::abs(time), std::abs(next_update_age));
    // At a time and next_update_age of 1000 the tolerance is 1e-12, so an overshoot of 5e-13 is
    // pulled back to exactly 1000, while one of 1e-9 counts as a real crossing and stays.
    if (was_in_phase && phase_is_over() && relative_age - next_update_age <= rounding)
        relative_age = next_update_age;
    return dt;
}

real single_star::next_timestep()
{
    constexpr real shortest_step = 1e-4;
    // The floor keeps the step positive when the age has reached or passed the end of the phase:
    // age 12 with an update due at 12 gives 1e-4, not 0.
    return std::max(next_update_age - relative_age, shortest_step);
}

void single_star::postpone_next_update()
{
    next_update_age = relative_age + parameters(safety_parameter::maximum_timestep);
}

void single_star::set_relative_mass(real mass)
{
    // The mass goes in first because compute_wind_coefficient() and the duration fits read
    // relative_mass, not an argument.
    relative_mass = mass;
    compute_next_update_age();
    compute_wind_coefficient();
}

void single_star::move_core_boundary(real new_core_mass)
{
    // Fixing the total first means that mass only moves between core and envelope. Asking for a
    // core of 5 in a star of 3 gives a core of 3 and an empty envelope.
    const real total = get_total_mass();
    core_mass = std::min(new_core_mass, total);
    envelope_mass = total - core_mass;
}

void single_star::burn_envelope(real dt, real shell_luminosity, std::string_view caller)
{
    const real ashes = std::min(hydrogen_burnt(shell_luminosity * dt), envelope_mass);
    // The cap above works from one side only, so a negative amount, from a negative step or
    // luminosity, reaches this test and ends the program before any mass has moved.
    if (ashes < 0) {
        std::cerr << "luminosity = " << luminosity << ",  dt = " << dt
                  << ",  delta_mcore = " << ashes << "\nCore mass increas is negative in " << caller
                  << '\n';
        if (get_element_type() == stellar_type::hertzsprung_gap) write_full_record(std::cerr);
        end_program(-1);
    }
    envelope_mass -= ashes;
    core_mass += ashes;
}

real single_star::helium_core_radius() const
{
    // A star without a core gets radius 0 and a warning. The result ends up in core_radius, which
    // stellar_wind() copies into radius once the envelope is gone.
    if (core_mass == 0) {
        std::cerr << "WARNING single_star::helium_core_radius():\n"
                     "        core_radius == 0\n"
                     "        action: return 0;\n";
        return 0;
    }
    return std::min(helium_star_radius(core_mass), radius);
}

real single_star::core_mass_from_giant_luminosity() const
{
    return core_mass_at_luminosity(relative_mass, luminosity_at_giant_tip(), 0.18);
}

void single_star::update_derived_quantities()
{
    core_radius = helium_core_radius();
    // The effective radius can only grow here, so a star swollen by accretion stays swollen;
    // update_features_and_radius() is the one that drops it back to radius.
    effective_radius = std::max(effective_radius, radius);
    detect_special_features();
}

void single_star::update_features_and_radius()
{
    detect_special_features();
    effective_radius = radius;
}

void single_star::detect_special_features()
{
    constexpr real polluting_fraction =
        parameters(observational_parameter::barium_accreted_fraction);
    // Emission is cleared on each call, so detect_emission() has to run after this method for its
    // flag to last.
    feature.set(special_feature::emission, false);
    feature.set(special_feature::blue_straggler, false);
    // The order of the tests matters: the companion is asked for only once the star is known to be
    // in a binary.
    feature.set(special_feature::barium, accreted_mass >= polluting_fraction * relative_mass &&
                                             !is_remnant() && is_component_of_binary() &&
                                             !get_companion().has_hydrogen_envelope());
}

void single_star::detect_emission()
{
    if (accreted_mass >= parameters(observational_parameter::emission_accreted_mass))
        feature.set(special_feature::emission);
}

bool single_star::is_low_mass() const
{
    return mass_for_classes() <= parameters(stellar_mass_limits::low_mass_star);
}

bool single_star::is_high_mass() const
{
    return mass_for_classes() > parameters(stellar_mass_limits::high_mass_star);
}

bool single_star::is_braked_by_its_wind() const
{
    return is_low_mass() &&
           get_total_mass() >= parameters(model_parameter::magnetic_braking_lowest_mass);
}

void single_star::compute_wind_coefficient()
{
    // Zero stands for no wind, and stellar_wind() then skips the fractions altogether.
    wind_constant =
        is_massive(relative_mass) ? massive_star_wind(relative_mass, relative_mass - 43) : 0;
}

star* single_star::stellar_wind(real dt)
{
    real dm = 0;
    if (wind_constant != 0) {
        // wind_constant is a mass, and the fraction says how much of it leaves in this step.
        // Massive stars below heaviest_stars spread it over the whole life, counted from age 0;
        // others spread it over the present phase, so their age is counted from last_update_age.
        const bool spans_whole_life = is_massive(relative_mass) && relative_mass < heaviest_stars;
        dm = wind_constant * (spans_whole_life ? wind_fraction(relative_age, dt, total_lifetime())
                                               : wind_fraction(relative_age - last_update_age, dt,
                                                               next_update_age - last_update_age));
    }
    // The wind can take no more than the envelope, after which the bare core sets the radius. A
    // star with no envelope also comes this way, as 0 >= 0, so core_radius must be up to date.
    if (dm >= envelope_mass) {
        dm = envelope_mass;
        radius = core_radius;
    }
    // Callers must go on with the returned pointer, because losing the whole envelope can lead to
    // go_on_without_envelope().
    return lose_as_wind(dm, dt);
}

real single_star::wind_velocity() const
{
    return wind_speed(get_total_mass(), effective_radius);
}

real single_star::nucleair_evolution_timescale() const
{
    return 0.1 * main_sequence_duration();
}

real single_star::kelvin_helmholds_timescale() const
{
    return kelvin_helmholtz_time(relative_mass, radius, luminosity);
}

real single_star::dynamic_timescale() const
{
    return dynamical_time(relative_mass, radius);
}

real single_star::get_t_eff() const
{
    // Stefan-Boltzmann in solar units, the fourth root taken as two square roots: luminosity 16 at
    // radius 1 gives twice the solar temperature.
    return parameters(solar_parameter::temperature) *
           std::sqrt(std::sqrt(luminosity / square(effective_radius)));
}

real single_star::bolometric_correction() const
{
    // The fits take the temperature in thousands: 5800 becomes 5.8 and uses the middle one, as
    // does exactly 10.89.
    const real t = get_t_eff() / 1000;
    if (t > 10.89) return hot_bolometric_correction(t);
    if (t >= 4.195) {
        const real t_1_5 = t * std::sqrt(t);
        return 2.5 * std::log10(0.0756 * t_1_5 / (1 + 6.358e-5 * cube(t_1_5)));
    }
    const real t_11 = cube(cube(t)) * square(t);
    return 2.5 * std::log10((1.724e-7 * t_11 + 0.01925) / (1 + 1.884e-9 * t_11 * cube(t)));
}

real single_star::visual_magnitude() const
{
    // A hundredfold luminosity lowers the magnitude by 5, before the bolometric correction.
    return -2.5 * std::log10(luminosity) + solar_bolometric_magnitude - bolometric_correction();
}

real single_star::angular_momentum() const
{
    real size = effective_radius;
    real period = rotation_period;
    if (is_component_of_binary()) {
        const star& binary = get_binary_node();
        // In a binary the spinning body is cut off at its Roche lobe, and a star without a period
        // of its own is taken to turn once per orbit.
        size = std::min(size, binary.roche_lobe_radius(*this));
        if (period <= 0) period = cgs::day * binary.get_orbital_period();
    }
    // A lone star with no known rotation has no angular momentum here; returning early also avoids
    // dividing by zero.
    if (period <= 0) return 0;
    return gyration_radius_sq() * get_total_mass() * cgs::m_sun * square(size * cgs::r_sun) *
           two_pi / period;
}

real single_star::gravitational_energy() const
{
    return potential_energy(get_r_eff(), get_total_mass(), get_total_mass());
}

real single_star::bulk_kinetic_energy() const
{
    return kinetic_energy(get_total_mass(), velocity);
}

}  // namespace quillon
