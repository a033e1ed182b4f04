/*
 * Evolves a star that burns hydrogen in its core, from age 0 to the end of its main-sequence
 * lifetime. Luminosity and radius follow from relative_mass and the fraction of that lifetime that
 * has passed, so changes of mass rescale the age to keep the fraction. The type after this one is
 * chosen from relative_mass, both at the end of the phase and after certain mergers.
 */
#include "star/sstar/main_sequence.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "physics/stellar_formulas.h"
#include "star/sstar/fates.h"
#include "star/sstar/star_log.h"

namespace quillon {

void main_sequence::begin_phase(stellar_type /*origin*/)
{
    relative_age = 0;
    // The lifetime and the track go by relative_mass, so it must hold the present mass before the
    // end of the phase is computed.
    relative_mass = get_total_mass();
    move_core_boundary(token_core_mass);
    compute_next_update_age();
    settle_in_phase();
}

void main_sequence::evolve_to(real time)
{
    const real dt = advance_clock(time);
    // Tested before the age, so a star below the lowest mass becomes a brown dwarf whatever its
    // age.
    if (relative_mass < parameters(stellar_mass_limits::lowest_star)) {
        become(stellar_type::brown_dwarf);
    } else if (phase_is_over()) {
        become(type_after_main_sequence(relative_mass));
    } else {
        compute_structure();
        update_derived_quantities();
        stellar_wind(dt);
    }
}

void main_sequence::compute_structure()
{
    const main_sequence_track fit = track.of(relative_mass);
    const real tau = relative_age / main_sequence_duration();
    luminosity = fit.luminosity(tau);
    radius = fit.radius(tau);
    // The effective radius can exceed the track's radius, and this step does not shrink it.
    effective_radius = std::max(effective_radius, radius);
}

void main_sequence::compute_next_update_age()
{
    last_update_age = 0;
    next_update_age = main_sequence_duration();
}

void main_sequence::compute_wind_coefficient()
{
    wind_constant = is_massive(relative_mass) ? massive_star_wind(relative_mass, 42) : 0;
}

void main_sequence::detect_special_features()
{
    single_star::detect_special_features();
    detect_emission();
    if (is_blue_straggler()) feature.set(special_feature::blue_straggler);
}

bool main_sequence::is_blue_straggler() const
{
    // Dividing by the margin means that a star must exceed the turn-off mass by that much to
    // count. With a margin of 0.1, a star of 1.1 is judged as one of 1.0.
    const real mass =
        relative_mass / (1 + parameters(observational_parameter::blue_straggler_margin));
    // Lifetimes fall with mass, so the search for the turn-off mass can only matter within its own
    // tolerance, or where it leaves the range of stars.
    const real lifetime = ms_duration_of_mass(mass);
    // A star whose lifetime is shorter than the time that has passed should have left the main
    // sequence: a lifetime of 500 at time 800 makes it a straggler. Near a tie, or outside these
    // bounds, the search below decides.
    if (mass < 99 && current_time < 1e6 && std::abs(lifetime - current_time) > 2e-4)
        return lifetime < current_time;
    return mass > find_turn_off_mass(current_time);
}

real main_sequence::nucleair_evolution_timescale() const
{
    return nuclear_time(relative_mass, luminosity);
}

real main_sequence::bolometric_correction() const
{
    // The fits take the temperature in thousands of kelvin, with one formula for each of three
    // ranges. The powers are built from t^4, so the last one uses t^8 and t^14.
    const real t = get_t_eff() / 1000;
    if (t >= 10.84) return hot_bolometric_correction(t);
    const real t_4 = square(square(t));
    if (t >= 4.452)
        return 2.5 * std::log10(0.03407 * square(t) / (1 + 1.043e-4 * t_4 * std::sqrt(t)));
    return 2.5 * std::log10((6.859e-6 * square(t_4) + 0.009316) /
                            (1 + 5.975e-10 * cube(t_4) * square(t)));
}

real main_sequence::gyration_radius_sq() const
{
    const real mass = get_total_mass();
    const real log_g = std::log10(cgs::G * mass * cgs::m_sun / square(get_r_eff() * cgs::r_sun));
    // Both fits give the logarithm of the gyration radius, hence the factor 2 in the result. For a
    // mass of 0.5 and a log_g of 4.8 the low-mass fit gives -0.26, and the square is about 0.30.
    const real log_k =
        is_low_mass() ? (0.77 - 0.44 * mass) * log_g + (1.8 * mass - 3.8) : 0.2 * log_g - 1.5;
    return ten_to(2 * log_k);
}

real main_sequence::zeta_adiabatic() const
{
    if (relative_mass <= fully_convective_mass)
        return -parameters(mathematical_constant::one_third);
    return is_low_mass() ? 2 : 4;
}

real main_sequence::zeta_thermal() const
{
    if (relative_mass <= fully_convective_mass) return 0;
    return is_low_mass() ? 0.9 : 0.55;
}

void main_sequence::respond_to_overflow(real dm)
{
    if (is_low_mass()) {
        // Keeps the spent fraction of the lifetime: age 200 of 1000 becomes 300 of 1500. The
        // relative mass may change only afterwards, because the divisor is the duration for the
        // old mass. Heavier stars keep both age and relative mass here.
        relative_age *=
            main_sequence_duration_of_mass(relative_mass - dm) / main_sequence_duration();
        set_relative_mass(relative_mass - dm);
    }
    adjust_radius_after_mass_loss(dm);
}

void main_sequence::adjust_age_for_accretion(real dm, bool rejuvenate)
{
    // The same rescaling for mass gained; rejuvenation then applies its own factor on top.
    relative_age *=
        main_sequence_duration_of_mass(relative_mass_with(dm)) / main_sequence_duration();
    if (rejuvenate) relative_age *= rejuvenation_factor(dm);
}

// Core goes to core and envelope to envelope, and the type of the other star decides what results.
// The comparisons rely on the order of stellar_type. Types up to the main sequence or beyond
// black_hole leave a main-sequence star; from thorne_zytkow to black_hole the result is a
// thorne_zytkow; those in between end the main sequence at once.
star* main_sequence::merge_stars(star* other)
{
    add_mass_to_core(other->get_m_core());
    if (other->get_m_env() > 0) add_mass_to_accretor(other->get_m_env());
    feature.set(special_feature::merger);

    const stellar_type absorbed = other->get_element_type();
    if (absorbed <= stellar_type::main_sequence || absorbed > stellar_type::black_hole) {
        compute_structure();
        return this;
    }
    if (absorbed >= stellar_type::thorne_zytkow) return become(stellar_type::thorne_zytkow);

    // Chosen after the mass has been added, so the merged star and not the original decides.
    const stellar_type next = type_after_main_sequence(relative_mass);
    log_type_change(*this, next);
    if (next == stellar_type::hertzsprung_gap)
        std::cerr << "Merge MS+wd\nrelative_age = " << relative_age
                  << ",  next_update_age = " << next_update_age << ",  ";
    return hand_over_to(next);
}

real main_sequence::main_sequence_core_mass() const
{
    // At least the token core, but no more than the whole star.
    return std::min(get_total_mass(), std::max(core_mass, token_core_mass));
}

real main_sequence::main_sequence_core_radius() const
{
    constexpr real token_core_radius = 0.01;
    return std::min(radius, token_core_radius);
}

}  // namespace quillon
