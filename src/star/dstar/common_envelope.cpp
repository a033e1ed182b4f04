/*
 * Decides what becomes of a binary whose stars share an envelope, and changes the stars and the
 * orbit to match. The number of giants and the stability of the orbit select one of three
 * prescriptions, or a merger at once. Each prescription computes the separation that would remain
 * after the envelopes are gone and tests whether what is left fits inside its Roche lobes. If it
 * does, the envelopes are removed and the orbit is set; if not, the stars merge, after a partial
 * loss of envelope in the two spiral-in cases.
 */
#include <algorithm>
#include <cmath>
#include <iostream>

#include "physics/constants.h"
#include "physics/orbit_response.h"
#include "star/dstar/double_star.h"
#include "star/record_file.h"

namespace quillon {

namespace {

/// Stars that are about to merge lose at most this fraction of their envelopes.
constexpr real most_of_the_envelope = 0.99;

/// A star or a bare core, as it would come out of the envelope.
struct body {
    real mass = 0;
    // Multiplied by radius_factor wherever a body is built, so the tests for fit and contact all
    // include that factor.
    real radius = 0;
};

real lobe_of(body self, body other, real separation)
{
    return double_star::roche_lobe_radius_at(separation, self.mass, other.mass);
}

bool both_fit(body one, body other, real separation)
{
    return one.radius < lobe_of(one, other, separation) &&
           other.radius < lobe_of(other, one, separation);
}

/// Where the first of the two fills its Roche lobe.
real contact_separation(body one, body other)
{
    // A lobe grows in proportion to the separation, so the radius divided by the lobe at
    // separation 1 is where that star just fills it. With lobes of 0.4 and radii of 2 and 1 this
    // gives 5 and 2.5; a shrinking orbit reaches the larger one, 5, first.
    return std::max(one.radius / lobe_of(one, other, 1), other.radius / lobe_of(other, one, 1));
}

}  // namespace

void double_star::contact_evolution(real /*dt*/)
{
    // Two main-sequence stars can stay in contact, and nothing changes for them here. With any
    // other star the contact turns into a common envelope.
    const auto [first, second] = by_position();
    if (first->get_element_type() != stellar_type::main_sequence ||
        second->get_element_type() != stellar_type::main_sequence)
        common_envelope();
}

void double_star::common_envelope()
{
    if (!is_bound()) return;
    // Asked once, before anything changes the stars or the orbit; the answer is used again below
    // to choose the prescription.
    const bool stable = is_stable();
    if (!stable) std::cerr << "Unstable\n";

    const auto [primary, secondary] = by_mass();
    if (primary->is_giant() && secondary->is_giant()) {
        double_spiral_in();
    } else if (primary->is_giant() || secondary->is_giant()) {
        const component giant = primary->is_giant() ? primary : secondary;
        const component other = giant.companion();
        // The angular momentum prescription is only for a stable orbit with a companion that isn't
        // a remnant. All other pairs with one giant use the energy balance.
        if (stable && !other->is_remnant())
            dynamic_mass_transfer(giant, other);
        else
            spiral_in(*giant, *other);
    } else {
        report_event("Merger double_star::common_envelope");
        merge_components(*primary, *secondary);
    }
}

void double_star::eject_envelope(component giant, real final_separation)
{
    semi_major_axis = final_separation;
    const component other = giant.companion();
    // Comes before the giant's loss because both calls read the envelope mass from the giant;
    // after reduce_mass() there would be nothing left to hand over.
    other->add_mass_to_accretor(giant->get_m_env(), parameters(model_parameter::spiral_in_time));
    other->set_r_eff(other->get_radius());
    giant->reduce_mass(giant->get_m_env());
}

void double_star::dynamic_mass_transfer(component donor, component accretor)
{
    if (!is_bound()) return;
    const body core{donor->get_m_core(), donor->get_r_core() * radius_factor};
    const body other{accretor.mass(), accretor->get_radius() * radius_factor};
    const real envelope = donor->get_m_env();
    const real donor_mass = core.mass + envelope;
    const real total_mass = donor_mass + other.mass;

    // The envelope takes gamma times the orbit's specific angular momentum along.
    constexpr real gamma = parameters(model_parameter::dynamic_mass_transfer_gamma);
    // For a circular orbit, with the constant factor sqrt(G) left out. It cancels, because the
    // separation below is found by inverting the same formula with the core in place of the donor.
    const real j_before = donor_mass * other.mass * std::sqrt(semi_major_axis / total_mass);
    // The limit at 0 matters when the envelope would take more than all the angular momentum:
    // squaring a negative value would give a false, positive separation. With 0 the separation is
    // 0, nothing fits and the stars merge. As an example with gamma 1, a core of 1, an envelope of
    // 4, a companion of 5 and a separation of 100 keep 0.6 of the angular momentum and end at 540.
    const real j_after = std::max(j_before * (1 - gamma * envelope / total_mass), 0.0);
    const real final_separation =
        square(j_after / (core.mass * other.mass)) * (core.mass + other.mass);

    if (both_fit(core, other, final_separation)) {
        eject_envelope(donor, final_separation);
        return;
    }
    std::cerr << "SIF*smaller->get_radius() = " << other.radius
              << ",  rl_s = " << lobe_of(other, core, final_separation)
              << ",  a_f = " << final_separation << '\n';
    report_event("Merger double_star::dynamic_mass_transfer");
    // The donor absorbs its companion whatever their masses, and goes into the merger with its
    // envelope still in place.
    merge_components(*donor, *accretor);
}

void double_star::spiral_in(star& giant_star, star& other_star)
{
    if (!is_bound()) return;
    const component giant(giant_star);
    const component other(other_star);
    const body core{giant->get_m_core(), giant->get_r_core() * radius_factor};
    const real envelope = giant->get_m_env();
    const real giant_mass = core.mass + envelope;
    const real other_mass = other.mass();
    const real lobe = roche_lobe_radius(*giant);

    const real final_separation =
        semi_major_axis *
        widening_by_spiral_in(core.mass / giant_mass, envelope, lobe / semi_major_axis, other_mass);
    if (both_fit(core, {other_mass, other->get_radius() * radius_factor}, final_separation)) {
        eject_envelope(giant, final_separation);
        return;
    }

    // The energy released on the way to contact unbinds part of the envelope; none is released if
    // the stars touch already.
    const real contact = contact_separation(core, {other_mass, other->get_r_eff() * radius_factor});
    const real released = giant_mass * other_mass * (1 / contact - 1 / semi_major_axis) / 2;
    // Solves the energy balance for the lost mass. Each unit of it costs its binding energy,
    // giant_mass / (alpha_lambda * lobe), and also lowers the orbital energy at contact by
    // other_mass / (2 * contact). Masses of 5 and 1, an orbit of 100, contact at 1 and
    // alpha_lambda * lobe = 20 give 2.475 / (0.5 + 0.25) = 3.3.
    real lost =
        std::max(0.0, released / (other_mass / (2 * contact) + giant_mass / (alpha_lambda * lobe)));
    // With an envelope of 3 in that example, 2.97 is lost and the giant still has some envelope
    // when it merges.
    if (lost >= envelope) lost = most_of_the_envelope * envelope;

    report_event("Merger double_star::spiral_in()");
    giant->reduce_mass(lost);
    // Compares the masses from before the loss; on a tie the companion absorbs the giant.
    const component absorber = giant_mass <= other_mass ? other : giant;
    merge_components(*absorber, *absorber.companion());
}

void double_star::double_spiral_in()
{
    const auto [primary, secondary] = by_mass();
    const body core1{primary->get_m_core(), primary->get_r_core() * radius_factor};
    const body core2{secondary->get_m_core(), secondary->get_r_core() * radius_factor};
    const real envelope1 = primary->get_m_env();
    const real envelope2 = secondary->get_m_env();
    const real m1 = core1.mass + envelope1;
    const real m2 = core2.mass + envelope2;

    // Energies are in G Msun^2 / Rsun; `binding` is per unit of envelope mass.
    const real orbital_energy = m1 * m2 / (2 * semi_major_axis);
    const real binding1 = m1 / (alpha_lambda * roche_lobe_radius(*primary));
    const real binding2 = m2 / (alpha_lambda * roche_lobe_radius(*secondary));
    // The orbit of the cores must hold the old orbital energy plus the binding energy of both
    // envelopes. Two cores of 1 with envelopes of 3, an orbit of 100 and bindings of 0.2 give 1 /
    // (2 * (0.08 + 1.2)), about 0.39.
    const real final_separation =
        core1.mass * core2.mass /
        (2 * (orbital_energy + binding1 * envelope1 + binding2 * envelope2));
    if (both_fit(core1, core2, final_separation)) {
        report_event("Survival double_star::double_spiral_in()");
        semi_major_axis = final_separation;
        primary->reduce_mass(envelope1);
        secondary->reduce_mass(envelope2);
        return;
    }

    // Both stars keep the same fraction x of their mass on the way to contact:
    // at_contact x^2 = orbital_energy + binding (1 - x).
    const real at_contact = m1 * m2 / (2 * contact_separation(core1, core2));
    const real binding = binding1 * m1 + binding2 * m2;
    // The positive root of that quadratic. With at_contact 6, binding 1 and orbital energy 1 the
    // root is 7, so x = 6 / 12 = 0.5 and half the mass is lost.
    const real root = std::sqrt(square(binding) + 4 * at_contact * (binding + orbital_energy));
    const real lost_fraction = checked_loss_fraction(1 - (root - binding) / (2 * at_contact),
                                                     (envelope1 + envelope2) / (m1 + m2));
    // The same fraction applies to both stars, but either may have too small an envelope for it.
    // The cap keeps each loss within the star's own envelope, so no core is touched.
    primary->reduce_mass(std::min(most_of_the_envelope * envelope1, lost_fraction * m1));
    secondary->reduce_mass(std::min(most_of_the_envelope * envelope2, lost_fraction * m2));
    report_event("Merger double_star::double_spiral_in()");
    merge_components(*primary, *secondary);
}

real double_star::checked_loss_fraction(real fraction, real envelope_fraction)
{
    if (fraction >= 1) {
        report_event(
            concat("ERROR: in double_star::double_spiral_in()\n"
                   "         Fraction of mass lost (",
                   fraction, ") greater then 1"));
        return most_of_the_envelope;
    }
    // Only a warning: the fraction is returned unchanged, and the caller's cap on each envelope
    // does the limiting.
    if (fraction > envelope_fraction)
        report_event(
            concat("WARNING: in double_star::double_spiral_in()\n"
                   "         Fraction of mass lost (",
                   fraction, ") greater then limit (", envelope_fraction, ")"));
    // Cores that touch already release no energy.
    return std::max(0.0, fraction);
}

void double_star::merge_components(star& absorber, star& absorbed)
{
    bin_type = binary_type::merged;
    // When dynamics is present, only the type is changed and the event recorded; masses,
    // velocities and orbit stay as they are.
    if (!get_dynamics_present()) {
        const component emptied(absorbed);
        absorber.set_space_velocity(velocity);
        absorbed.set_space_velocity(velocity);
        // The flag is up only while the stars merge, so that code called from merge_stars() can
        // tell.
        is_merging = true;
        absorber.merge_stars(&absorbed);
        is_merging = false;
        semi_major_axis = 0;
        // Emptied only now, because merge_stars() must receive the absorbed star with its mass
        // intact. Left as it was, that mass would exist in both stars.
        emptied->set_m_env(0);
        emptied->set_m_core(0);
    }
    report_event("Merger is: ");
    write_record_to_file(history_file_name, true);
}

}  // namespace quillon
