/*
 * Follows a giant while its core burns helium, from the end of its former phase until it becomes a
 * super giant. The luminosity stays fixed for a given relative mass, while the radius shrinks with
 * the fraction of the branch that has passed. evolve_to sets this surface first, since the core
 * growth after it uses the luminosity.
 */
#include "star/sstar/horizontal_branch.h"

#include <algorithm>
#include <cmath>

namespace quillon {

horizontal_branch::branch_start horizontal_branch::branch_start::of_mass(real mass)
{
    // The star may not start brighter than the tip of the giant branch; its radius follows from
    // the capped value.
    const real light = std::min(luminosity_on_horizontal_branch_of_mass(mass),
                                luminosity_at_giant_tip_of_mass(mass));
    return {light, giant_radius(mass, light)};
}

void horizontal_branch::begin_phase(stellar_type /*origin*/)
{
    // The end of the former phase becomes the start of this one, so it must be saved before the
    // next line overwrites it.
    last_update_age = next_update_age;
    compute_next_update_age();
    settle_in_phase();
}

void horizontal_branch::evolve_to(real time)
{
    const real dt = advance_clock(time);
    if (phase_is_over()) {
        become(stellar_type::super_giant);
        return;
    }
    compute_structure();
    evolve_core_mass(dt);
    update_derived_quantities();
    stellar_wind(dt);
}

void horizontal_branch::compute_structure()
{
    constexpr real blue_loop_radius = 25;
    const branch_start fit = start.of(relative_mass);
    const phase_span branch = plan().horizontal_branch;
    const real tau = (relative_age - branch.start) / branch.length;
    luminosity = fit.luminosity;
    // A start above 25 shrinks to exactly 25 at the end of the branch: from 100 it passes 50
    // halfway. A smaller star loses a tenth of its radius in a straight line, for instance from 20
    // to 18.
    radius =
        fit.radius * (fit.radius > blue_loop_radius ? std::pow(blue_loop_radius / fit.radius, tau)
                                                    : 1 - 0.1 * tau);
}

void horizontal_branch::compute_next_update_age()
{
    next_update_age = plan().horizontal_branch.end();
}

void horizontal_branch::compute_wind_coefficient()
{
    wind_constant =
        giant_wind(relative_mass, (relative_mass - core_mass_from_giant_luminosity()) * 0.05);
}

void horizontal_branch::update_derived_quantities()
{
    single_star::update_derived_quantities();
    effective_radius = radius;
}

void horizontal_branch::evolve_core_mass(real dt)
{
    // The other half of the light comes from the core.
    burn_envelope(dt, luminosity / 2, "horizontal_branch::evolve_core_mass()");
}

void horizontal_branch::adjust_age_for_accretion(real dm, bool rejuvenate)
{
    // Both spans are horizontal branches, one for the present relative mass and one for the mass
    // after accretion.
    const phase_span present = plan().horizontal_branch;
    carry_age_over(present, plan_of(relative_mass_with(dm)).horizontal_branch, dm, rejuvenate);
}

}  // namespace quillon
