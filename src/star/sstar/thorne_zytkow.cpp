/*
 * Evolves a compact core inside a giant envelope, using the super giant's track for luminosity and
 * lifetime. In each step the core accretes from the envelope at a limited rate, and the wind takes
 * more. The object collapses to a neutron star or black hole when its phase ends, its core gets
 * too heavy, or mass loss leaves too little envelope.
 */
#include "star/sstar/thorne_zytkow.h"

#include <algorithm>

#include "star/sstar/supernova.h"

namespace quillon {

void thorne_zytkow::begin_phase(stellar_type /*origin*/)
{
    if (is_component_of_binary()) {
        const star& swallowed = get_companion();
        // In a binary the companion is the star being swallowed, so its mass and, for a remnant,
        // its field and spin pass to the core.
        birth_mass = swallowed.get_total_mass();
        if (swallowed.is_remnant()) {
            magnetic_field = swallowed.get_b_fld();
            rotation_period = swallowed.get_p_rot();
        }
    } else if (birth_mass <= 0) {
        birth_mass = parameters(pulsar_initial_conditions::canonical_mass);
    }
    last_update_age = next_update_age;
    relative_age = plan().super_giant().start;
    compute_next_update_age();
    settle_in_phase();
}

void thorne_zytkow::evolve_to(real time)
{
    const real dt = advance_clock(time);
    if (!phase_is_over()) {
        // The limit never exceeds the envelope, so this transfer can't make it negative, and the
        // total mass stays the same.
        const real dm = compact_accretion_limit(envelope_mass, core_radius, dt);
        core_mass += dm;
        envelope_mass -= dm;
    }
    if (phase_is_over() || is_too_heavy_for_neutron_star(core_mass)) {
        collapse();
        return;
    }
    compute_structure();
    update_derived_quantities();
    stellar_wind(dt);
}

star* thorne_zytkow::collapse()
{
    dump_record();
    return become(is_too_heavy_for_neutron_star(core_mass) ? stellar_type::black_hole
                                                           : stellar_type::neutron_star);
}

void thorne_zytkow::compute_structure()
{
    constexpr real largest_radius = 100;
    luminosity = late_giant_luminosity(relative_mass, plan(), next_update_age - relative_age);
    // The cap holds the radius at 100 however bright the star gets.
    radius = std::min(giant_radius(relative_mass, luminosity), largest_radius);
}

void thorne_zytkow::compute_next_update_age()
{
    next_update_age = total_lifetime();
}

star* thorne_zytkow::reduce_mass(real dm)
{
    envelope_mass -= dm;
    if (envelope_mass > parameters(accretion_parameter::thorne_zytkow_least_envelope) * core_mass)
        return this;
    // What is left of a thin envelope is dropped before the collapse, so the new star starts
    // without it.
    envelope_mass = 0;
    return collapse();
}

star* thorne_zytkow::subtrac_mass_from_donor(real dt, real& dm)
{
    const real asked = overflow_mass(dt);
    // dm reports what was really given: if 0.5 is asked of an envelope of 0.3, dm is 0.3 and the
    // object collapses.
    dm = std::min(asked, envelope_mass);
    envelope_mass -= dm;
    return dm < asked ? collapse() : this;
}

real thorne_zytkow::add_mass_to_accretor(real dm, real dt)
{
    const real taken = add_mass_to_accretor(accretion_limit(dm, dt));
    adjust_radius_after_accretion(taken, dt);
    return taken;
}

real thorne_zytkow::add_mass_to_accretor(real dm)
{
    // The age is adjusted first because it compares the track of the mass before the gain with the
    // one after it.
    adjust_age_for_accretion(dm, true);
    add_to_envelope(dm);
    compute_next_update_age();
    feature.set(special_feature::accreting);
    return dm;
}

void thorne_zytkow::adjust_age_for_accretion(real dm, bool rejuvenate)
{
    const phase_span present = plan().super_giant();
    relative_age =
        present.matching_age(relative_age, plan_of(relative_mass_with(dm)).super_giant());
    if (rejuvenate) relative_age *= rejuvenation_factor(dm);
}

}  // namespace quillon
