/*
 * Moves mass between the two stars of a binary, or off one of them as wind, and rescales
 * semi_major_axis to match. Where the orbit changes, the pattern is the same: read the masses, let
 * the stars change, read them again and multiply the separation by a widening factor built from
 * both readings. The last two methods only estimate: they try out a small loss of mass and change
 * neither the stars nor the orbit.
 */
#include <algorithm>
#include <cmath>
#include <iostream>

#include "physics/constants.h"
#include "physics/orbit_response.h"
#include "star/dstar/double_star.h"
#include "std/text_batch.h"

namespace quillon {

namespace {

exchange_masses masses_of(component donor)
{
    return {donor.mass(), donor.companion().mass()};
}

/// The companion catches what it can of the wind, whose mass is returned.
real blow_wind(component donor, real dm, real dt)
{
    const real caught = donor.companion()->accrete_from_wind(dm, dt);
    donor->reduce_mass(dm);
    return caught;
}

}  // namespace

void double_star::semi_detached(component donor, component accretor, real dt)
{
    if (!is_stable(&*donor)) {
        std::cerr << "semi_deatched not stable => ::common_envelope\n";
        common_envelope();
    } else if (current_mass_transfer_type == mass_transfer_type::dynamic) {
        std::cerr << "dynamic mass transfer => ::dynamic_mass_transfer\n";
        common_envelope();
    } else {
        perform_mass_transfer(dt, donor, accretor);
    }
}

bool double_star::is_stable(const star* donor) const
{
    const auto [first, second] = by_position();
    const real spin = donor ? donor->angular_momentum()
                            : std::max(first->angular_momentum(), second->angular_momentum());
    if (parameters(model_parameter::darwin_instability_fraction) * angular_momentum() <= spin) {
        std::cerr << "Spiral-in: Darwin Riemann instability\n";
        return false;
    }
    return true;
}

void double_star::perform_mass_transfer(real dt, component donor, component accretor)
{
    // Read before the donor is touched, since the widening factors need the masses on both sides
    // of the exchange.
    const exchange_masses before = masses_of(donor);
    real dm = 0;
    donor->subtrac_mass_from_donor(dt, dm);
    if (dm <= 0) return;

    const real accreted = accretor->add_mass_to_accretor(dm, dt);
    const exchange_masses after = masses_of(donor);
    semi_major_axis *= accretor->is_remnant() ? widening_by_reemission(before, after, dm, accreted)
                                              : widening_by_transfer(before, after);
}

star* double_star::adjust_orbit_after_wind_loss(star& donor, real dm, real dt)
{
    const component source(donor);
    if (!is_bound()) {
        donor.reduce_mass(dm);
        source.companion()->set_special_feature(special_feature::accreting, false);
        return &*source;
    }
    const exchange_masses before = masses_of(source);
    const real caught = blow_wind(source, dm, dt);
    // A positive dm keeps the caught fraction defined: 0.1 caught of 0.4 gives 0.25.
    if (dm > 0 && caught != 0)
        semi_major_axis *= widening_by_wind(before, masses_of(source), caught / dm);
    return &*source;
}

/// For a donor that is itself a binary, whose stars have lost the mass already.
void double_star::adjust_triple_after_wind_loss(star& donor, real dm, real dt)
{
    std::cerr << "void double_star::adjust_triple_after_wind_loss(d=" << &donor << ", m.=" << dm
              << " dt=" << dt << "): ";
    if (is_bound()) {
        const component source(donor);
        exchange_masses before = masses_of(source);
        // Restores the donor's mass from before the wind: a donor now at 9 that lost a dm of 1
        // counts as 10.
        before.donor += dm;
        const real caught = blow_wind(source, dm, dt);
        const exchange_masses after = masses_of(source);
        std::cerr << "m's: " << before.donor << ' ' << before.accretor << '\n'
                  << "M's: " << after.donor << ' ' << after.accretor << '\n'
                  << "mdot: " << caught << '\n';
        if (dm > 0 && caught != 0) semi_major_axis *= widening_by_wind(before, after, caught / dm);
    } else {
        donor.reduce_mass(dm);
    }
    std::cerr << " a-->" << semi_major_axis << '\n';
}

// Returns d ln(lobe) / d ln(donor mass) as a finite difference over one small step. A lobe that
// shrinks by 2 percent while the donor loses 1 percent gives -0.02 / -0.01 = 2. An unbound pair
// gets 1 without a trial step.
real double_star::zeta_roche_lobe(const star& donor, const star& accretor)
{
    if (!is_bound()) return 1;
    const exchange_masses before{donor.get_total_mass(), accretor.get_total_mass()};
    // The cap keeps the donor's trial mass from going below zero.
    const real dm = std::min(parameters(safety_parameter::minimum_mass_step), before.donor);
    text_batch(std::cerr) << "md_dot = " << dm << ",  donor_timescale = " << donor_timescale
                          << ",  donor->get_relative_mass() = " << donor.get_relative_mass()
                          << '\n';

    const real dt = dm * donor_timescale / donor.get_relative_mass();
    const exchange_masses after{before.donor - dm,
                                before.accretor + accretor.accretion_limit(dm, dt)};
    // Angular momentum goes as the square root of the separation, so its relative loss counts
    // twice.
    const real new_separation = 2 * dt * semi_major_axis * angular_momentum_loss_rate() +
                                widening_by_transfer(before, after) * semi_major_axis;
    const real new_lobe = roche_lobe_radius_at(new_separation, after.donor, after.accretor);
    const real lobe = roche_lobe_radius(donor);

    const real d_lnm = (after.donor - before.donor) / before.donor;
    // Zero when dm is lost to rounding beside the donor's mass; the division below would then give
    // no finite slope.
    if (d_lnm == 0) {
        std::cerr << "WARNING: d_lnm (= " << d_lnm << ") has an illegal value\n";
        write_history_line(std::cerr);
        return 0;
    }
    return (new_lobe - lobe) / lobe / d_lnm;
}

real double_star::aml_mass_loss_rate(const star& donor, const star& accretor) const
{
    if (!is_bound()) return 0;
    const real m_donor = donor.get_total_mass();
    const real m_accretor = accretor.get_total_mass();
    const real dm = parameters(safety_parameter::timestep_fraction) * m_donor;
    const real lobe = roche_lobe_radius(donor);
    const real new_lobe = roche_lobe_radius_at(semi_major_axis, m_donor - dm, m_accretor + dm);
    const real zeta_lobe_shape = (new_lobe - lobe) * m_donor / (-dm * lobe);
    // Conservative transfer changes ln(separation) by this much per unit of ln(donor mass): 0 for
    // equal masses, 2 for a donor of 2 and an accretor of 1.
    const real zeta_orbit = 2 * (m_donor / m_accretor - 1);
    return m_donor * std::abs(2 * angular_momentum_loss_rate() /
                              (zeta_orbit - donor.zeta_thermal() + zeta_lobe_shape));
}

}  // namespace quillon
