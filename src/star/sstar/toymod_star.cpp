/*
 * Models a star that never changes type and only loses mass, at a rate tied to the relaxation time
 * of its whole cluster. That time is read from the root node, estimated from the potential energy
 * if absent, and replaced by 1 as a last resort. Each step pushes the next update further off and
 * then applies the wind.
 */
#include "star/sstar/toymod_star.h"

#include <algorithm>
#include <iostream>

#include "node/tree_search.h"
#include "physics/cluster_formulas.h"
#include "std/quantities.h"

namespace quillon {

namespace {

/// The half-mass relaxation time from the cluster's potential energy; 0 where that can't tell.
real estimate_relaxation_time(const node& root)
{
    const real energy = find_real_quantity(root.get_dyn_chapter(), "potential_energy").value_or(0);
    // A missing energy reads as 0 and ends here too; the virial radius needs a bound cluster, with
    // negative energy.
    if (energy >= 0) return 0;
    const real mass = root.get_mass();
    return relaxation_time(count_leaves(root), mass, virial_radius(mass, energy));
}

real cluster_relaxation_time(const node& root)
{
    const std::optional<real> given = find_real_quantity(root.get_dyn_chapter(), "t_relax");
    // A given value wins even if it is not positive; no estimate is then tried, and the fallback
    // of 1 applies.
    const real time = given ? *given : estimate_relaxation_time(root);
    if (time > 0) return time;
    std::cerr << "\nwarning: no relaxation time available in TOYMOD_star\n";
    return 1;
}

}  // namespace

void TOYMOD_star::evolve_to(real time)
{
    const real dt = advance_clock(time);
    postpone_next_update();
    stellar_wind(dt);
}

void TOYMOD_star::compute_structure()
{
    luminosity = radius = effective_radius = core_radius = 1;
    // With no core, all of the mass is envelope and open to loss.
    move_core_boundary(0);
}

void TOYMOD_star::compute_next_update_age()
{
    last_update_age = next_update_age;
    postpone_next_update();
}

star* TOYMOD_star::stellar_wind(real dt)
{
    if (!get_dynamics_present())
        std::cerr << " No stellar dynamical information present in TOYMOD_star\n";
    // At a rate of 0.05, an envelope of 100, a step of 2 and a relaxation time of 10, the loss is
    // 0.05 * 100 * 2 / 10 = 1.
    const real dm = parameters(model_parameter::toymod_mass_loss_rate) * envelope_mass * dt /
                    cluster_relaxation_time(find_root(*get_node()));
    return lose_as_wind(std::min(envelope_mass, dm), dt);
}

star* TOYMOD_star::reduce_mass(real dm)
{
    if (dm > envelope_mass)
        std::cerr << "WARNING: star* TOYMOD_star::reduce_mass(const real mdot=" << dm
                  << ")\nTOYMOD_star has negative mass...\n";
    // An excessive loss stops at zero, and the star stays in place as an empty object.
    envelope_mass = std::max(envelope_mass - dm, 0.0);
    if (envelope_mass == 0)
        std::cerr << "TOYMOD_star reduced to zero mass at t=" << current_time
                  << "\n            last mdot was: " << dm << '\n';
    return this;
}

star* TOYMOD_star::subtrac_mass_from_donor(real /*dt*/, real& dm)
{
    // Zero tells the caller that this star gives nothing by overflow.
    dm = 0;
    return this;
}

}  // namespace quillon
