/*
 * Sets up a binary on a node with two daughter stars, answers questions about its present orbit,
 * and saves and restores its state. Creation replaces the node's star object, fills in the orbit
 * and identities, then sets the donor and step size that evolution relies on. The queries reach
 * the stars as a pair ordered by tree position, mass or identity, with position serving where the
 * order doesn't matter. The Roche-lobe test serves both the classification here and the stepping
 * in evolution.cpp.
 */
#include "star/dstar/double_star.h"

#include <memory>

#include "physics/constants.h"
#include "physics/orbits.h"
#include "std/errors.h"

namespace quillon {

double_star& create_double_star(node& binary, real a, real e, real time, int identity,
                                binary_type type)
{
    const node* const first = binary.get_first_daughter();
    const node* const second = first ? first->get_next_sister() : nullptr;
    if (!second || second->get_next_sister() || !has_star(*first) || !has_star(*second))
        fatal_error("create_double_star: a binary must have exactly two stars");

    binary.replace_starbase(std::make_unique<double_star>());
    double_star& created = double_star_of(binary);
    // The order counts: set_donor reads the identities assigned here, and
    // determine_minimal_timestep reads the timescale from set_donor. The age already equals the
    // time, so evolve_to takes no step: it refreshes the components at time 0 and otherwise
    // applies the tides.
    created.initialize_binary(type, a, e, time, identity);
    created.set_donor(created.get_primary_star(), true);
    created.determine_minimal_timestep();
    created.evolve_to(time);
    return created;
}

void double_star::initialize_binary(binary_type type, real a, real e, real time, int id)
{
    bin_type = type;
    semi_major_axis = a;
    eccentricity = e;
    binary_age = time;
    identity = id;

    const auto [primary, secondary] = by_mass();
    initial = {.m_prim = primary.mass(), .q0 = initial_mass_ratio(), .a0 = a, .e0 = e};
    primary->set_star_id(0);
    secondary->set_star_id(1);
    save_state_copy();
}

component_pair double_star::by_position() const
{
    const node& elder = *get_node()->get_first_daughter();
    return {component(elder), component(*elder.get_next_sister())};
}

component_pair double_star::by_mass() const
{
    const component primary(get_primary_star());
    return {primary, primary.companion()};
}

component_pair double_star::by_identity() const
{
    const component lower(get_lower_id_star());
    return {lower, lower.companion()};
}

component_pair double_star::in_report_order() const
{
    return get_dynamics_present() ? by_mass() : by_identity();
}

binary_type double_star::classify_binary_state() const
{
    // The orbit is tested first, because roche_lobe_radius gives a real lobe only for a bound
    // pair.
    if (semi_major_axis <= 0 && eccentricity <= 0) return binary_type::merged;
    if (eccentricity >= 1) return binary_type::disrupted;

    const component_pair pair = by_position();
    const lobe_filling filling = find_lobe_filling(pair, &star::get_r_eff);
    if (filling.first && filling.second) return binary_type::contact;
    if (filling.first || filling.second) return binary_type::semi_detached;
    return semi_major_axis <= tidal_radius() ? binary_type::synchronized : binary_type::detached;
}

real double_star::get_total_mass() const
{
    const auto [first, second] = by_position();
    return first.mass() + second.mass();
}

// Works from the present masses, so it gives the initial ratio when initialize_binary calls it.
// Stars of 10 and 5 solar masses give 0.5.
real double_star::initial_mass_ratio() const
{
    const auto [primary, secondary] = by_mass();
    return secondary.mass() / primary.mass();
}

int double_star::count_live_stars() const
{
    const auto [first, second] = by_position();
    return first->count_live_stars() + second->count_live_stars();
}

real double_star::get_orbital_period() const
{
    const real period = orbital_period_in_days(semi_major_axis, get_total_mass());
    // A separation of 0 has a period of 0, by which angular_momentum would otherwise divide.
    return period > 0 ? period : 1;
}

real double_star::angular_momentum() const
{
    const auto [first, second] = by_position();
    const real reduced_mass = cgs::m_sun * first.mass() * second.mass() / get_total_mass();
    const real frequency = two_pi / (get_orbital_period() * cgs::day);
    return square(cgs::r_sun * semi_major_axis) * frequency * reduced_mass *
           (1 - square(eccentricity));
}

real double_star::gravitational_energy() const
{
    const auto [first, second] = by_position();
    return potential_energy(semi_major_axis, first.mass(), second.mass());
}

real double_star::bulk_kinetic_energy() const
{
    return kinetic_energy(get_total_mass(), velocity);
}

real double_star::total_star_energy() const
{
    return bulk_kinetic_energy() + gravitational_energy();
}

real double_star::roche_lobe_radius(const star& member) const
{
    if (!is_bound()) return very_large;
    const component self(member);
    const real mass_ratio = self.mass() / self.companion().mass();
    // A lobe scales with the separation, so the radius for separation 1 is kept and stays good
    // while only the orbit changes. Stars of 10 and 5 solar masses use slot 1 with ratio 2 and
    // slot 0 with ratio 0.5, and so don't displace each other.
    relative_lobe& lobe = known_lobes[mass_ratio > 1];
    if (lobe.mass_ratio != mass_ratio) lobe = {mass_ratio, roche_lobe_radius_at(1, mass_ratio, 1)};
    return semi_major_axis * lobe.radius;
}

real double_star::roche_lobe_radius_at(real a, real mass, real other_mass)
{
    return roche_lobe_radius_of_orbit(a, mass, other_mass);
}

// The results follow the order of the pair passed in, and a star that just reaches its lobe counts
// as filling it. take_step passes get_radius, while classify_binary_state and refresh_components
// pass get_r_eff.
double_star::lobe_filling double_star::find_lobe_filling(component_pair pair,
                                                         real (star::*radius)() const) const
{
    const auto fills_lobe = [&](const star& member) {
        return (member.*radius)() * radius_factor >= roche_lobe_radius(member);
    };
    return {fills_lobe(*pair.first), fills_lobe(*pair.second)};
}

void double_star::save_state_copy()
{
    const auto [first, second] = by_position();
    first->save_state_copy();
    second->save_state_copy();
    // The binary's type is left out of the copy: after a restore, step_detached still sees
    // semi_detached and so knows that a halved step is under way.
    saved = {binary_age, semi_major_axis, eccentricity, donor_timescale};
}

void double_star::restore_state_copy()
{
    const auto [first, second] = by_position();
    first->restore_state_copy();
    second->restore_state_copy();
    binary_age = saved.binary_age;
    semi_major_axis = saved.semi_major_axis;
    eccentricity = saved.eccentricity;
    donor_timescale = saved.donor_timescale;
}

}  // namespace quillon
