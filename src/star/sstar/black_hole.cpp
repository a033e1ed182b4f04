/*
 * Follows a black hole from its birth through its intake of mass. Gas that is given to it first
 * lands in envelope_mass, and evolve_to moves it into core_mass at a limited rate. The horizon
 * grows with the core alone, so compute_surface has to run whenever the core has changed.
 */
#include "star/sstar/black_hole.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "star/sstar/star_log.h"
#include "star/sstar/supernova.h"

namespace quillon {

namespace {

/// The Schwarzschild radius of one solar mass [Rsun].
constexpr real horizon_per_mass = 4.25e-6;

}  // namespace

void black_hole::begin_phase(stellar_type origin)
{
    // A hole born from one of these two types keeps the core boundary it already has.
    if (origin != stellar_type::thorne_zytkow && origin != stellar_type::neutron_star)
        move_core_boundary(black_hole_birth_mass());
    last_update_age = next_update_age;
    relative_age = 0;
    // Read after the boundary has moved, so it counts just what stayed outside the hole.
    sudden_mass_loss = envelope_mass;

    // The result is kept until the structure is computed, so that the companion is hit by a hole
    // that already has its new radius.
    const bool hit = supernova(*this, supernova_kick::draw());
    log_kick(*this);
    compute_structure();
    if (hit) hit_companion(*this);
    finish_type_change();
    end_mass_transfer(*this);
    dump_record();
}

real black_hole::black_hole_birth_mass() const
{
    constexpr real direct_collapse_mass = 40;
    const real mass = get_total_mass();
    // A star of 45 solar masses collapses whole; one of 20 with a core of 6 leaves a hole of 6.
    // The minimum keeps the hole from outweighing the star.
    return mass >= direct_collapse_mass ? mass : std::min(core_mass, mass);
}

void black_hole::evolve_to(real time)
{
    const real dt = advance_clock(time);
    postpone_next_update();

    const real dm = parameters(accretion_parameter::black_hole_swallowed_fraction) *
                    accretion_limit(envelope_mass, dt);
    feature.set(special_feature::accreting, dm > 0);
    if (dm > 0) {
        // The same amount enters the core and leaves the envelope, so the total mass is unchanged.
        core_mass += dm;
        envelope_mass -= dm;
    }
    compute_surface();
}

void black_hole::compute_structure()
{
    postpone_next_update();
    magnetic_field = rotation_period = 0;
    compute_surface();
}

void black_hole::compute_surface()
{
    luminosity = 0.01;
    // A core of 10 solar masses gives 4.25e-5 Rsun; gas still in the envelope does not count.
    radius = core_radius = horizon_per_mass * core_mass;
    update_derived_quantities();
}

real black_hole::get_radius() const
{
    if (!is_component_of_binary()) return radius;
    const star& companion = get_companion();
    // A merger leaves the absorbed star without mass.
    if (companion.is_remnant() || companion.get_total_mass() <= 0) return radius;
    // A hole of 8 solar masses beside a star of 1 solar mass and 1 Rsun gets 1 * (1 + 2) = 3 Rsun.
    return companion.get_radius() * (1 + std::cbrt(get_total_mass() / companion.get_total_mass()));
}

real black_hole::gyration_radius_sq() const
{
    return 1 / (cgs::c * square(radius));
}

real black_hole::angular_momentum() const
{
    std::cerr << "black_hole::angular_momentum()\n";
    return cgs::m_sun * get_total_mass();
}

real black_hole::binding_mass() const
{
    return binding_mass_of_sphere(core_mass, horizon_per_mass * core_mass);
}

real black_hole::accretion_limit(real dm, real dt) const
{
    // Uses the horizon itself and not get_radius(), which can be far larger beside a companion.
    return compact_accretion_limit(dm, radius, dt);
}

star* black_hole::subtrac_mass_from_donor(real dt, real& dm)
{
    dm = mass_ratio_mdot_limit(accretion_limit(envelope_mass, dt));
    return reduce_mass(dm);
}

real black_hole::add_mass_to_accretor(real dm, real dt)
{
    return add_mass_to_accretor(accretion_limit(dm, dt));
}

real black_hole::add_mass_to_accretor(real dm)
{
    add_to_envelope(dm);
    return dm;
}

star* black_hole::merge_stars(star* other)
{
    constexpr real swallows_stars_whole = 100;
    envelope_mass = 0;
    // Below 100 solar masses the other star's envelope waits here for evolve_to to swallow it;
    // from 100 up it joins the core at once. The test sees the core as it was before merge_cores.
    if (core_mass < swallows_stars_whole)
        envelope_mass = other->get_m_env();
    else
        core_mass += other->get_m_env();
    merge_cores(*other);
    return this;
}

}  // namespace quillon
