/*
 * Evolves a star on the last giant branch until its lifetime ends and it becomes a remnant. The
 * carbon-oxygen core first grows linearly towards the whole core; after that, in a star light
 * enough, the core mass follows the luminosity. The age that separates these stages is worked out
 * once, when the structure is first computed.
 */
#include "star/sstar/super_giant.h"

#include <algorithm>

#include "star/sstar/fates.h"

namespace quillon {

void super_giant::begin_phase(stellar_type /*origin*/)
{
    last_update_age = next_update_age;
    compute_next_update_age();
    // The core has burnt as much of its helium as a helium star has when it becomes a giant.
    COcore_mass = parameters(stellar_mass_limits::helium_star_lifetime_fraction) *
                  carbon_oxygen_fraction(core_mass) * core_mass;
    settle_in_phase();
}

void super_giant::evolve_to(real time)
{
    const real dt = advance_clock(time);
    if (phase_is_over()) return create_remnant();

    // This also sets COcore_growth_end_age. While that is still -1, any positive age would pass
    // for the end of the growth in core_follows_luminosity().
    compute_structure();
    if (core_follows_luminosity()) {
        move_core_boundary(core_mass_at_luminosity(relative_mass, luminosity, 0.1804));
    } else {
        // A step that starts at or after the end of the growth brings the CO core up to the core,
        // and no further.
        const real growth_time = COcore_growth_end_age - (relative_age - dt);
        // With growth ending at 10, a step from 6 to 8 has a growth time of 4 and closes 2/4 of
        // the gap. The test also avoids dividing by zero when the step starts exactly at the end.
        COcore_mass += (core_mass - COcore_mass) * (dt < growth_time ? dt / growth_time : 1);
    }
    update_derived_quantities();
    stellar_wind(dt);
}

bool super_giant::core_follows_luminosity() const
{
    return !is_massive(relative_mass) &&
           core_mass < parameters(stellar_mass_limits::neutron_star_helium_core) &&
           relative_age > COcore_growth_end_age;
}

void super_giant::create_remnant()
{
    const real carbon_oxygen_mass = carbon_oxygen_fraction(core_mass) * core_mass;
    // The record is written before the type changes, so it shows the giant and not its remnant.
    dump_record();
    become(type_of_remnant(core_mass, carbon_oxygen_mass, relative_mass));
}

void super_giant::compute_structure()
{
    luminosity = late_giant_luminosity(relative_mass, plan(), next_update_age - relative_age);
    radius = giant_radius(relative_mass, luminosity);
    // A phase from 100 to 110 with a fraction of 0.3 puts the end at 103. Later calls keep the
    // first value, even if the phase limits have moved.
    if (COcore_growth_end_age <= 0)
        COcore_growth_end_age = last_update_age + (next_update_age - last_update_age) *
                                                      core_growth_fraction(relative_mass);
}

void super_giant::compute_next_update_age()
{
    next_update_age = total_lifetime();
}

void super_giant::compute_wind_coefficient()
{
    // A massive star of 40 gets 0.01 * 1600 = 16; a lighter one gets 80% of its mass outside the
    // core, and never less than zero.
    wind_constant = is_massive(relative_mass)
                        ? 0.01 * square(relative_mass)
                        : std::max((relative_mass - core_mass_from_giant_luminosity()) * 0.8, 0.0);
}

star* super_giant::go_on_without_envelope()
{
    if (core_follows_luminosity()) return become(stellar_type::carbon_dwarf);
    // The bared helium layer counts as the envelope of the new helium giant, so the boundary moves
    // in to the CO core first.
    move_core_boundary(COcore_mass);
    return become(stellar_type::helium_giant);
}

void super_giant::adjust_age_for_accretion(real dm, bool rejuvenate)
{
    const phase_span present = plan().super_giant();
    carry_age_over(present, plan_of(relative_mass_with(dm)).super_giant(), dm, rejuvenate);
}

}  // namespace quillon
