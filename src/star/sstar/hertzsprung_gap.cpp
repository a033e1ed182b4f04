/*
 * Carries a star from the end of the main sequence to the base of the giant branch. begin_phase
 * gives it a helium core, and evolve_to slides luminosity and radius between the two ends of the
 * gap while the burning envelope feeds that core. The ends depend on relative_mass, the position
 * between them on relative_age within the gap of the life plan.
 */
#include "star/sstar/hertzsprung_gap.h"

#include <algorithm>
#include <cmath>

#include "star/sstar/fates.h"

namespace quillon {

// The blue side is the main-sequence track at fraction 1, its very end; the red side is a giant at
// base luminosity.
hertzsprung_gap::gap_ends hertzsprung_gap::gap_ends::of_mass(real mass)
{
    const real giant_base = luminosity_at_giant_base_of_mass(mass);
    return {luminosity_at_hg_end_of_mass(mass), main_sequence_track::of_mass(mass).radius(1),
            giant_base, giant_radius(mass, giant_base)};
}

void hertzsprung_gap::begin_phase(stellar_type /*origin*/)
{
    const real m = relative_mass;
    const real helium_core =
        (0.11 * std::pow(m, 1.2) + 7e-5 * square(square(m))) / (1 + 2e-4 * cube(m));
    // A core that is already larger is kept. The cap leaves at least the minimum mass step as
    // envelope. For a relative mass of 10 the fit above gives about 2.04.
    move_core_boundary(
        std::min(std::max(core_mass, helium_core),
                 get_total_mass() - parameters(safety_parameter::minimum_mass_step)));
    last_update_age = next_update_age;
    compute_next_update_age();
    settle_in_phase();
}

void hertzsprung_gap::evolve_to(real time)
{
    const real dt = advance_clock(time);
    const life_plan life = plan();
    if (phase_is_over()) {
        // Some stars have no sub-giant phase; a length of zero sends them straight to the
        // horizontal branch.
        become(life.sub_giant.length == 0 ? stellar_type::horizontal_branch
                                          : stellar_type::sub_giant);
        return;
    }

    // Keeps tau from going below 0, which would put the star before the blue end.
    relative_age = std::max(relative_age, life.gap.start);
    const real tau = (relative_age - life.gap.start) / life.gap.length;
    const gap_ends fit = ends.of(relative_mass);
    // Interpolates evenly in the logarithm: halfway between 100 and 400 lies 200, not 250. The
    // core burns at this luminosity, so it must be set before evolve_core_mass.
    luminosity = fit.blue_luminosity * std::pow(fit.red_luminosity / fit.blue_luminosity, tau);
    radius = fit.blue_radius * std::pow(fit.red_radius / fit.blue_radius, tau);
    evolve_core_mass(dt);
    update_derived_quantities();
    stellar_wind(dt);
}

void hertzsprung_gap::compute_structure()
{
    const gap_ends fit = ends.of(relative_mass);
    luminosity = fit.blue_luminosity;
    radius = fit.blue_radius;
}

void hertzsprung_gap::compute_next_update_age()
{
    const phase_span gap = plan().gap;
    // Also lifts the age to the start of the gap, so that the star does not begin this phase too
    // early on its clock.
    relative_age = std::max(relative_age, gap.start);
    next_update_age = gap.end();
}

void hertzsprung_gap::compute_wind_coefficient()
{
    wind_constant = giant_wind(relative_mass, 0.01 * relative_mass);
}

void hertzsprung_gap::detect_special_features()
{
    single_star::detect_special_features();
    detect_emission();
}

void hertzsprung_gap::evolve_core_mass(real dt)
{
    burn_envelope(dt, luminosity, "hertzsprung_gap:evolve_core_mass()");
}

real hertzsprung_gap::zeta_thermal() const
{
    return relative_mass <= fully_convective_mass ? 0 : -2;
}

star* hertzsprung_gap::go_on_without_envelope()
{
    return become(type_of_bare_helium_core(core_mass, relative_mass));
}

void hertzsprung_gap::adjust_age_for_accretion(real dm, bool rejuvenate)
{
    const phase_span present = plan().gap;
    carry_age_over(present, plan_of(relative_mass_with(dm)).gap, dm, rejuvenate);
}

}  // namespace quillon
