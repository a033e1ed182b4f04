/*
 * Evolves a very massive star after the main sequence at a fixed luminosity, while it swells and
 * its wind strips it. Which comes first decides its fate: the end of the phase leaves a black hole
 * or neutron star, and the loss of the envelope before that leaves a helium star.
 * compute_next_update_age therefore weighs the total lifetime against the age at which the
 * envelope runs out.
 */
#include "star/sstar/hyper_giant.h"

#include <algorithm>
#include <cmath>

#include "physics/stellar_formulas.h"

namespace quillon {

void hyper_giant::begin_phase(stellar_type /*origin*/)
{
    const real m = relative_mass;
    // From the highest star mass on, the star is all core. Below it the smaller of two fits
    // counts: a relative mass of 40 gives about 19.4 from the power law, and 100 gives 47 from the
    // straight line.
    move_core_boundary(m >= parameters(stellar_mass_limits::highest_star)
                           ? get_total_mass()
                           : std::min(0.066 * std::pow(m, 1.54), 0.27 * m + 20));
    last_update_age = next_update_age;
    compute_next_update_age();
    settle_in_phase();
}

void hyper_giant::evolve_to(real time)
{
    const real dt = advance_clock(time);
    if (phase_is_over()) {
        become(core_mass >= parameters(stellar_mass_limits::black_hole_core)
                   ? stellar_type::black_hole
                   : stellar_type::neutron_star);
    } else if (get_total_mass() <= parameters(stellar_mass_limits::lowest_helium_star) ||
               envelope_mass < parameters(safety_parameter::minimum_mass_step)) {
        become(stellar_type::helium_star);
    } else {
        constexpr real final_radius = 1000;
        // The target grows linearly to 1000 at the end of the phase, so it is 500 halfway, and the
        // radius does not fall below what it was. A phase of zero length would divide by zero.
        if (const real length = next_update_age - last_update_age; length != 0)
            radius = std::max(radius, final_radius * (relative_age - last_update_age) / length);
        effective_radius = radius;
        update_derived_quantities();
        stellar_wind(dt);
    }
}

void hyper_giant::compute_structure()
{
    luminosity = 1e6;
    core_radius = 5;
    // A radius that has already grown is kept; just a star without one starts from the core.
    if (radius <= 0) radius = effective_radius = core_radius;
    if (envelope_mass <= 0) radius = core_radius;
}

void hyper_giant::compute_next_update_age()
{
    const real lifetime = total_lifetime();
    next_update_age = lifetime;
    // Without a wind the envelope does not run out, so the lifetime stands; this also keeps the
    // division below from meeting a zero.
    if (wind_constant <= 0) return;

    // Just after the wind has taken the envelope. Only a step that starts in between and stays
    // within the phase finds a helium star; otherwise the bare core collapses.
    const real lost =
        wind_fraction(relative_age, relative_age, lifetime) + envelope_mass / wind_constant;
    const real bare_age = lifetime * std::pow(lost, 1 / parameters(model_parameter::wind_exponent));
    next_update_age = std::min(lifetime, bare_age + 0.001);
}

real hyper_giant::accretion_limit(real dm, real dt) const
{
    return std::min(dm, eddington_limit(radius, dt));
}

star* hyper_giant::reduce_mass(real dm)
{
    // The core pays for what the envelope lacks, but not below the lowest helium star mass. Losing
    // 5 with an envelope of 3 takes 2 from the core. This needs the envelope as it was, so it
    // comes before the base class call.
    if (dm >= envelope_mass)
        core_mass = std::max(core_mass - (dm - envelope_mass),
                             parameters(stellar_mass_limits::lowest_helium_star));
    return single_star::reduce_mass(dm);
}

void hyper_giant::adjust_age_for_accretion(real dm, bool rejuvenate)
{
    const phase_span present = plan().after_main_sequence();
    real age =
        present.matching_age(relative_age, plan_of(relative_mass_with(dm)).after_main_sequence());
    if (rejuvenate) age *= rejuvenation_factor(dm);
    // Accretion does not make this star younger, even when rejuvenation lowers the computed age.
    relative_age = std::max(age, relative_age);
}

}  // namespace quillon
