/*
 * Evolves a star up the first giant branch, where luminosity follows from the time left in the
 * climb and radius follows from luminosity. Each step advances the clock, then either hands over
 * to the horizontal branch or recomputes structure, core and wind in that order. The core grows by
 * one of two laws, chosen by whether the relative mass lies below the limit for a degenerate
 * helium core.
 */
#include "star/sstar/sub_giant.h"

#include <algorithm>
#include <cmath>

#include "star/sstar/fates.h"

namespace quillon {

void sub_giant::begin_phase(stellar_type /*origin*/)
{
    // The end of the previous phase is the start of this one, so it must be saved before the next
    // line overwrites it.
    last_update_age = next_update_age;
    compute_next_update_age();
    settle_in_phase();
}

void sub_giant::evolve_to(real time)
{
    const real dt = advance_clock(time);
    if (phase_is_over()) {
        become(stellar_type::horizontal_branch);
        return;
    }
    // The structure comes first because the low-mass core law reads the new luminosity.
    compute_structure();
    grow_core(dt);
    update_derived_quantities();
    stellar_wind(dt);
}

real sub_giant::climb_left(real age) const
{
    const life_plan life = plan();
    return life.sub_giant.start + life.giant_climb - age;
}

void sub_giant::compute_structure()
{
    luminosity = giant_luminosity(relative_mass, plan().giant_climb, climb_left(relative_age));
    radius = giant_radius(relative_mass, luminosity);
}

void sub_giant::grow_core(real dt)
{
    if (relative_mass < parameters(stellar_mass_limits::degenerate_helium_core)) {
        // A luminosity of 1000 gives a core of about 0.39; the maximum keeps the core from
        // shrinking when the formula falls below its present mass.
        move_core_boundary(std::max(core_mass, 0.146 * std::pow(luminosity, 0.143)));
        return;
    }
    // The integral over the step of a luminosity that goes as (climb / climb_left)^(7/6).
    const real climb = plan().giant_climb;
    // If the climb is 64 and the time left falls from 64 to 1, progress goes from 1 to 2, and the
    // light is 6 * 64 = 384 times the base luminosity.
    const auto progress = [&](real age) { return std::pow(climb / climb_left(age), 1.0 / 6); };
    const real light = 6 * luminosity_at_giant_base() * climb *
                       (progress(relative_age) - progress(relative_age - dt));
    move_core_boundary(core_mass + hydrogen_burnt(light));
}

void sub_giant::compute_next_update_age()
{
    next_update_age = plan().sub_giant.end();
}

void sub_giant::compute_wind_coefficient()
{
    wind_constant = giant_wind(relative_mass, (2.5 - relative_mass) / 7.5);
}

void sub_giant::detect_special_features()
{
    single_star::detect_special_features();
    detect_emission();
}

real sub_giant::zeta_adiabatic() const
{
    if (radius < convective_giant_radius(relative_mass)) return 4;
    return convective_zeta_adiabatic(core_mass / get_total_mass());
}

star* sub_giant::go_on_without_envelope()
{
    return become(type_of_bare_helium_core(core_mass, relative_mass));
}

void sub_giant::adjust_age_for_accretion(real dm, bool rejuvenate)
{
    const phase_span present = plan().sub_giant;
    const phase_span next = plan_of(relative_mass_with(dm)).sub_giant;
    // Without a sub-giant phase on the new track there is no span to map the age onto, so the star
    // is put at its start.
    if (next.length > 0)
        carry_age_over(present, next, dm, rejuvenate);
    else
        relative_age = next.start;
}

}  // namespace quillon
