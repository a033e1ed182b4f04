/*
 * Turns a star into a neutron star and then steps its mass, spin and field through time. Mass from
 * a companion first waits in the envelope; evolve_to passes it to accrete_from_envelope, which
 * feeds what it accepts to the core and empties the envelope. The spin and field formulas work on
 * a value that as_pulsar builds from the current members, so a result must be stored before the
 * next formula can see it. A core that grows too heavy hands over to a black hole.
 */
#include "star/sstar/neutron_star.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "star/record_file.h"
#include "star/sstar/star_log.h"
#include "star/sstar/supernova.h"
#include "std/maths.h"

namespace quillon {

namespace {

/// The neutron star that a progenitor of this mass leaves, before any limit.
real neutron_star_birth_mass(real progenitor_mass)
{
    return polynomial(progenitor_mass, {2.25928, -0.268264, 0.0228206, -7.06583e-4, 7.48965e-6});
}

/// A star of any other type only loses the binding energy of its core.
bool is_exploding_giant(stellar_type type)
{
    return type == stellar_type::super_giant || type == stellar_type::hyper_giant ||
           type == stellar_type::helium_giant || type == stellar_type::carbon_star;
}

}  // namespace

void neutron_star::begin_phase(stellar_type origin)
{
    // hand_over_to has copied the predecessor's state, so next_update_age still belongs to the
    // previous phase here.
    last_update_age = next_update_age;
    relative_age = 0;
    if (origin == stellar_type::thorne_zytkow)
        emerge_from_envelope();
    else
        explode_from(origin);
}

void neutron_star::emerge_from_envelope()
{
    // No kick is drawn on this path, and the field, the period and the birth mass stay as
    // inherited.
    strip_envelope();
    compute_structure();
    finish_type_change();
    dump_record();
}

void neutron_star::explode_from(stellar_type origin)
{
    magnetic_field = parameters(pulsar_initial_conditions::magnetic_field);
    rotation_period = parameters(pulsar_initial_conditions::rotation_period);
    // remnant_mass may read the progenitor's core, so it has to be evaluated before the boundary
    // moves. Afterwards the envelope is exactly what lies outside the remnant: 5 Msun with a
    // remnant of 1.3 leaves 3.7 for sudden_mass_loss.
    move_core_boundary(remnant_mass(origin));
    birth_mass = core_mass;
    sudden_mass_loss = envelope_mass;

    const supernova_kick drawn = supernova_kick::draw();
    std::cerr << "Supernova kick v = " << drawn.speed << " [km/s]\n";
    const bool hit = supernova(*this, drawn);
    log_kick(*this);
    compute_structure();
    update_derived_quantities();

    // A giant's remnant enters the history before any merger; a hyper giant's after it as well.
    const bool from_hyper_giant = origin == stellar_type::hyper_giant;
    if (is_exploding_giant(origin)) finish_type_change();
    if (hit) hit_companion(*this);
    if (from_hyper_giant || !is_exploding_giant(origin)) finish_type_change();

    end_mass_transfer(*this);
    if (from_hyper_giant)
        write_record_to_file(dump_file_name, false);
    else
        dump_record();
}

real neutron_star::remnant_mass(stellar_type origin) const
{
    if (!is_exploding_giant(origin)) {
        constexpr real size = parameters(pulsar_initial_conditions::radius);
        return std::max(0.0, get_total_mass() - binding_mass_of_sphere(core_mass, size));
    }
    // A stripped star counts with the envelope that it once had.
    const bool stripped = is_stripped_or_remnant_type(origin);
    // A stripped star of 4 Msun thus counts as one of 14.
    return std::min(neutron_star_birth_mass(stripped ? get_total_mass() + 10 : relative_mass),
                    parameters(pulsar_initial_conditions::maximum_mass));
}

pulsar neutron_star::as_pulsar() const
{
    // A copy, filled by position: all five members are reals, so a swapped pair would still
    // compile.
    return {core_mass, birth_mass, radius, magnetic_field, rotation_period};
}

void neutron_star::evolve_to(real time)
{
    const real dt = advance_clock(time);
    radius = core_radius = neutron_star_radius(core_mass);
    // Holds only if nothing is accreted; otherwise accrete_from_envelope replaces it.
    luminosity = as_pulsar().spindown_luminosity();
    accrete_from_envelope(dt);
    rotation_period = as_pulsar().pulsar_spin_down(dt);

    if (is_too_heavy_for_neutron_star(core_mass)) {
        // The record must come before become, which destroys this object; for the same reason
        // nothing but the return may follow.
        dump_record();
        become(stellar_type::black_hole);
        return;
    }
    postpone_next_update();
    update_derived_quantities();
}

void neutron_star::compute_structure()
{
    postpone_next_update();
    radius = effective_radius = core_radius = neutron_star_radius(core_mass);
    luminosity = as_pulsar().spindown_luminosity();
}

void neutron_star::accrete_from_envelope(real dt)
{
    const real dm = accretion_limit(envelope_mass, dt);
    const bool accretes = dm > 0 && !propeller(dm, dt);
    if (accretes) {
        // The field is buried first, so the equilibrium period already follows from the weaker
        // field. The core grows last, because accretion_field_decay adds dm to the mass itself.
        magnetic_field = as_pulsar().accretion_field_decay(dm, dt);
        rotation_period = as_pulsar().spin_up_to_equilibrium(dm, dt);
        luminosity = as_pulsar().accretion_luminosity(dm, dt);
        core_mass += dm;
    } else {
        constexpr real field_decay_time = 100;
        if (dm > 0) rotation_period = as_pulsar().pulsar_propeller_torque(dm, dt);
        // A step of 100 Myr is one e-folding and lowers the logarithm by 0.43.
        magnetic_field = decay_magnetic_field(magnetic_field, dt / field_decay_time);
    }
    feature.set(special_feature::accreting, accretes);
    // What was not accreted leaves the star too: with 0.01 waiting and a limit of 0.002, the other
    // 0.008 is dropped.
    envelope_mass = 0;
}

bool neutron_star::propeller(real dm, real dt) const
{
    // A lone star counts as a propeller, so it never accretes.
    if (!is_component_of_binary()) return true;
    const star& donor = get_companion();
    const real speed =
        std::sqrt(square(donor.wind_velocity()) + square(donor.get_space_velocity() + velocity));
    return as_pulsar().repels(dm, dt, speed);
}

real neutron_star::accretion_limit(real dm, real dt) const
{
    return compact_accretion_limit(dm, radius, dt);
}

star* neutron_star::reduce_mass(real dm)
{
    // The core pays for what the envelope lacks: a loss of 0.3 with an envelope of 0.1 takes 0.2
    // from the core.
    if (dm > envelope_mass) core_mass -= dm - envelope_mass;
    return single_star::reduce_mass(dm);
}

star* neutron_star::subtrac_mass_from_donor(real dt, real& dm)
{
    // The incoming dm is not read; it only carries the result back to the caller.
    dm = mass_ratio_mdot_limit(accretion_limit(envelope_mass, dt));
    return reduce_mass(dm);
}

real neutron_star::add_mass_to_accretor(real dm, real dt)
{
    return add_mass_to_accretor(accretion_limit(dm, dt));
}

real neutron_star::add_mass_to_accretor(real dm)
{
    // Only the envelope grows here; the core follows in the next evolve_to.
    add_to_envelope(dm);
    return dm;
}

star* neutron_star::merge_stars(star* other)
{
    envelope_mass = 0;
    add_to_envelope(other->get_m_env());
    merge_cores(*other);
    return this;
}

}  // namespace quillon
