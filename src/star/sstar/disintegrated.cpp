/*
 * Keeps a token in place of a destroyed star, so that code holding a star still finds one.
 * begin_phase hands the old mass over as sudden loss and leaves token values; after that only the
 * clock moves. Calls that would exchange mass print a notice and change no masses.
 */
#include "star/sstar/disintegrated.h"

#include <iostream>

#include "star/sstar/supernova.h"

namespace quillon {

void disintegrated::begin_phase(stellar_type /*origin*/)
{
    // Clears the flags of the former star first; the other way round would wipe the new one.
    feature = {};
    feature.set(special_feature::disintegrated);
    // Must precede the next line, which overwrites the masses that make up this total.
    sudden_mass_loss = get_total_mass();
    envelope_mass = core_mass = parameters(safety_parameter::minimum_mass_step);
    radius = core_radius = effective_radius = 0;
    // Not zero, so that its logarithm stays finite.
    luminosity = 1;
    velocity = accreted_mass = birth_mass = 0;
    rotation_period = magnetic_field = 0;

    // The membership test comes first because only a component has a binary node to ask. A pair
    // that is not bound keeps its type.
    if (is_component_of_binary() && is_bound_pair(get_binary_node()))
        get_binary_node().set_binary_type(binary_type::disrupted);
    settle_in_phase();
    end_mass_transfer(*this);
    dump_record();
}

void disintegrated::evolve_to(real time)
{
    // The clock still follows the others, although nothing else evolves.
    advance_clock(time);
    postpone_next_update();
}

real disintegrated::mass_transfer_timescale(mass_transfer_type& /*kind*/) const
{
    constexpr real shortest = parameters(safety_parameter::minimum_timestep);
    std::cerr << "disintegrated::mass_transfer_timescale()\nDisintegrated cannot be donor star!\n"
              << "ABSOLUTE_DT_MIN (" << shortest << ") returned.\n";
    // The kind of transfer is left as the caller set it.
    return shortest;
}

star* disintegrated::subtrac_mass_from_donor(real dt, real& dm)
{
    std::cerr << "disintegrated::subtrac_mass_from_donor(dt=" << dt << ", mdot=" << dm
              << ")\nDisintegrated cannot be donor star!\n";
    return this;
}

real disintegrated::add_mass_to_accretor(real dm, real dt)
{
    std::cerr << "disintegrated::add_mass_to_accretor(mdot=" << dm << ", dt=" << dt << ")\n";
    // Zero tells the caller that none of the offered mass was taken.
    return 0;
}

real disintegrated::add_mass_to_accretor(real dm)
{
    std::cerr << "disintegrated::add_mass_to_accretor(mdot=" << dm << ")\n";
    return 0;
}

star* disintegrated::merge_stars(star* /*other*/)
{
    std::cerr << "void disintegrated::merge_stars()\n";
    // The merger leaves only this flag; the other star's mass is not added.
    feature.set(special_feature::merger);
    return this;
}

}  // namespace quillon
