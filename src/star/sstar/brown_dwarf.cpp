/*
 * Models a body whose light and size follow from its relative mass and age by simple formulas.
 * Each step moves the clock, puts off the next update and recomputes the structure, so no end of
 * phase is worked out here.
 */
#include "star/sstar/brown_dwarf.h"

#include <algorithm>
#include <cmath>

#include "physics/stellar_formulas.h"

namespace quillon {

namespace {

constexpr real planet_mass = parameters(stellar_mass_limits::planet);

}  // namespace

stellar_type brown_dwarf::get_element_type() const
{
    // Worked out from the relative mass at each call, so the answer changes as soon as that mass
    // crosses the limit.
    return relative_mass < planet_mass ? stellar_type::planet : stellar_type::brown_dwarf;
}

void brown_dwarf::begin_phase(stellar_type origin)
{
    move_core_boundary(brown_dwarf_core_fraction * get_total_mass());
    // Only a body that comes from a proto star starts its age at zero; others carry theirs on.
    if (origin == stellar_type::proto_star)
        relative_age = last_update_age = 0;
    else
        last_update_age = next_update_age;
    settle_in_phase();
}

void brown_dwarf::evolve_to(real time)
{
    advance_clock(time);
    postpone_next_update();
    compute_structure();
}

void brown_dwarf::compute_structure()
{
    const real m = relative_mass;
    luminosity = 938 * std::pow(m, 2.64);
    // Dimming starts at age 1, where the divisor is 1, so there is no jump, and age 0 never
    // divides by zero. At age 10 the light is down by a factor of about 20.
    if (relative_age > 1) luminosity /= std::pow(relative_age, 1.3);
    radius = m < planet_mass ? 1.5 * std::cbrt(m) / (square(m / planet_mass) + 1) : 0.1;
    core_radius = 0.1 * radius;
    // Without an envelope the bare core is the surface.
    if (envelope_mass == 0) radius = core_radius;
    update_derived_quantities();
}

real brown_dwarf::accretion_limit(real dm, real dt) const
{
    return std::min(dm, eddington_limit(radius, dt));
}

real brown_dwarf::add_mass_to_accretor(real dm, real dt)
{
    if (refuses_negative_mass("brown_dwarf", dm)) dm = 0;
    return add_mass_to_accretor(accretion_limit(dm, dt));
}

real brown_dwarf::add_mass_to_accretor(real dm)
{
    return accrete_whole("brown_dwarf", dm);
}

star* brown_dwarf::merge_stars(star* other)
{
    // Passes through the accretion limit, so less than the whole envelope may be taken up.
    add_mass_to_accretor(other->get_m_env(), parameters(model_parameter::spiral_in_time));
    merge_cores(*other);
    return this;
}

}  // namespace quillon
