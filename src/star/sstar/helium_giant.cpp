/*
 * Evolves a stripped star through shell helium burning, up to the remnant it leaves. begin_phase
 * places the star between last_update_age and next_update_age, and evolve_to then advances the
 * clock, sets the surface from the total mass and lets the wind eat into the envelope. When the
 * phase ends, a last wind comes first and create_remnant follows if a star is left. Steps that can
 * replace the star hand back a pointer, so callers go on with that pointer and not with the old
 * object.
 */
#include "star/sstar/helium_giant.h"

#include <algorithm>

#include "physics/stellar_formulas.h"
#include "star/sstar/fates.h"
#include "star/sstar/star_log.h"

namespace quillon {

namespace {

// The radius with an envelope, as a step function of mass. Below 2.7 it multiplies the compact
// radius; from there on it depends on mass alone, so a star of mass 3 gets 12 / 3 = 4.
real expanded_radius(real mass, real compact_radius)
{
    if (mass < 1) return 6 * compact_radius;
    if (mass < 2) return 150 * compact_radius;
    if (mass < 2.7) return 250 * compact_radius;
    return 12 / mass;
}

}  // namespace

stellar_type helium_giant::get_element_type() const
{
    return envelope_mass <= 0 ? stellar_type::carbon_star : stellar_type::helium_giant;
}

void helium_giant::begin_phase(stellar_type origin)
{
    if (origin == stellar_type::super_giant) {
        // The time left is measured on the old clock, so it must be taken before next_update_age
        // is overwritten. With 2 left and a helium star lifetime of 10, the phase runs from age 8
        // to 10.
        const real time_left = core_growth_fraction(relative_mass) * next_update_age - relative_age;
        next_update_age = helium_star_lifetime();
        relative_age = last_update_age = next_update_age - time_left;
    } else {
        last_update_age = next_update_age;
        compute_next_update_age();
    }
    settle_in_phase();
}

void helium_giant::evolve_to(real time)
{
    const real dt = advance_clock(time);
    if (phase_is_over()) {
        // If the wind destroys the star, this object is gone.
        if (stellar_wind(dt)->count_live_stars() > 0) create_remnant();
        return;
    }
    compute_surface(is_giant());
    update_derived_quantities();
    stellar_wind(dt);
}

void helium_giant::create_remnant()
{
    dump_record();
    become(type_of_remnant(core_mass, core_mass, relative_mass));
}

real helium_giant::compute_surface(bool has_envelope)
{
    const real mass = get_total_mass();
    const real compact_radius = helium_star_radius(mass);
    luminosity = helium_star_luminosity(mass);
    core_radius = helium_star_core_fraction * compact_radius;
    radius = has_envelope ? expanded_radius(mass, compact_radius) : core_radius;
    return compact_radius;
}

void helium_giant::compute_structure()
{
    const real compact_radius = compute_surface(envelope_mass > 0);
    effective_radius = envelope_mass > 0 ? compact_radius : core_radius;
}

void helium_giant::compute_next_update_age()
{
    // Turns the end of the helium star phase, which is this fraction of the lifetime, into the
    // full lifetime. It works on the stored value, so a second call would stretch the phase again.
    next_update_age /= parameters(stellar_mass_limits::helium_star_lifetime_fraction);
}

void helium_giant::compute_wind_coefficient()
{
    wind_constant = 0.3 * envelope_mass;
}

void helium_giant::update_derived_quantities()
{
    move_core_boundary(core_mass);
    // The whole core counts as carbon and oxygen in this phase; reduce_mass keeps the two masses
    // equal as well.
    COcore_mass = core_mass;
    update_features_and_radius();
}

star* helium_giant::stellar_wind(real dt)
{
    const real length = next_update_age - last_update_age;
    real dm =
        wind_constant * wind_fraction(std::min(relative_age - last_update_age, length), dt, length);
    // The wind stops at the core: it takes no more than the envelope, and the star then shows its
    // core radius.
    if (dm >= envelope_mass) {
        dm = envelope_mass;
        radius = effective_radius = core_radius;
    }
    return lose_as_wind(dm, dt);
}

real helium_giant::zeta_adiabatic() const
{
    if (get_total_mass() <= fully_convective_mass)
        return -parameters(mathematical_constant::one_third);
    return convective_zeta_adiabatic(core_mass / get_total_mass());
}

real helium_giant::zeta_thermal() const
{
    return core_mass <= fully_convective_mass ? -parameters(mathematical_constant::one_third) : -2;
}

real helium_giant::accretion_limit(real dm, real dt) const
{
    return envelope_mass <= 0 ? 0 : std::min(dm, eddington_limit(radius, dt));
}

// Takes mass from the envelope first and the rest from the core. Losing 0.5 from an envelope of
// 0.3 and a core of 1.2 leaves a bare core of 1.0. A loss equal to the envelope also comes past
// the first test and leaves the core whole. If nothing of the core remains, the star becomes
// disintegrated.
star* helium_giant::reduce_mass(real dm)
{
    if (dm < envelope_mass) return single_star::reduce_mass(dm);

    const real core_left = core_mass - (dm - envelope_mass);
    envelope_mass = 0;
    if (core_left <= 0) {
        report_lost_helium_core("helium_giant", dm, core_mass);
        return become(stellar_type::disintegrated);
    }
    core_mass = COcore_mass = core_left;
    return this;
}

/// Only a companion leads here, since reduce_mass goes on into the core.
star* helium_giant::go_on_without_envelope()
{
    if (core_mass > parameters(stellar_mass_limits::lowest_helium_star)) return this;
    return become(stellar_type::carbon_dwarf);
}

real helium_giant::add_mass_to_accretor(real dm, real dt)
{
    // A negative dm skips the Eddington limit and goes on as it is to the other overload.
    return add_mass_to_accretor(dm < 0 ? dm : accretion_limit(dm, dt));
}

real helium_giant::add_mass_to_accretor(real dm)
{
    const real taken = accrete_whole("helium_star", dm);
    wind_constant += taken;
    return taken;
}

void helium_giant::adjust_age_for_accretion(real dm, bool /*rejuvenate*/)
{
    // Both ages shrink or grow by one factor, so the star cannot slip to before the start of its
    // phase.
    const real factor = mixing_factor(dm);
    last_update_age *= factor;
    relative_age *= factor;
}

}  // namespace quillon
