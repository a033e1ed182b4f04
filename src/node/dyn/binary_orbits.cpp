/*
 * Converts between the states of two sister nodes and a kepler orbit. set_pair_state loads the
 * relative motion, after which initialize_from_pos_and_vel must run to derive the elements. The
 * attach functions install a new orbit and let dyn_to_kepler fill it, while place_components goes
 * the other way.
 */
#include "node/dyn/binary_orbits.h"

#include "std/errors.h"

namespace quillon {

namespace {

void set_pair_state(kepler& orbit, const dyn& p, const dyn& q, real t)
{
    // The separation runs from p to q; place_components relies on this sign to put the second
    // daughter on the correct side.
    orbit.set_state(t, p.get_mass() + q.get_mass(), q.get_pos() - p.get_pos(),
                    q.get_vel() - p.get_vel());
}

dyn& first_of_two_daughters(dyn& binary)
{
    dyn* const first = binary.get_first_daughter();
    if (!first) fatal_error("dyn_to_kepler: no oldest daughter present");
    if (!first->get_next_sister()) fatal_error("dyn_to_kepler: no second daughter present");
    return *first;
}

}  // namespace

kepler kepler_from_pair(const dyn& p, const dyn& q, bool elements_only)
{
    kepler orbit;
    set_pair_state(orbit, p, q, dyn::get_system_time());
    orbit.initialize_from_pos_and_vel(elements_only);
    return orbit;
}

energy_and_period pair_energy_and_period(const dyn& p, const dyn& q)
{
    const kepler orbit = kepler_from_pair(p, q, /*elements_only=*/true);
    return {orbit.energy, orbit.period};
}

real pair_orbital_period(const dyn& p, const dyn& q)
{
    return pair_energy_and_period(p, q).period;
}

void dyn_to_kepler(dyn& binary, real t, orbit_holder holder)
{
    dyn& first = first_of_two_daughters(binary);
    dyn& owner = holder == orbit_holder::binary_node ? binary : first;
    // An orbit already present is refilled, not replaced, so the limit that
    // attach_kepler_to_binary sets beforehand is in place when the elements are derived.
    if (!owner.get_kepler()) owner.set_kepler(std::make_shared<kepler>());
    kepler& orbit = *owner.get_kepler();
    set_pair_state(orbit, first, *first.get_next_sister(), t);
    orbit.initialize_from_pos_and_vel();
}

void attach_kepler_to_node(dyn& binary, real t)
{
    binary.set_kepler(std::make_shared<kepler>());
    dyn_to_kepler(binary, t, orbit_holder::binary_node);
}

void attach_kepler_to_binary(dyn& binary, real t, real circular_binary_limit)
{
    dyn& first = first_of_two_daughters(binary);
    first.set_kepler(std::make_shared<kepler>());
    first.get_kepler()->circular_binary_limit = circular_binary_limit;
    dyn_to_kepler(binary, t, orbit_holder::first_daughter);
}

void place_components(dyn& binary, const kepler& orbit)
{
    dyn& first = first_of_two_daughters(binary);
    dyn& second = *first.get_next_sister();
    // Each node is displaced by the other's share of the mass. Masses 3 and 1 put the first at
    // -0.25 and the second at 0.75 of the separation, so their centre of mass stays at 0.
    const real first_share = first.get_mass() / orbit.total_mass;
    const real second_share = second.get_mass() / orbit.total_mass;
    first.set_pos(-second_share * orbit.rel_pos);
    first.set_vel(-second_share * orbit.rel_vel);
    second.set_pos(first_share * orbit.rel_pos);
    second.set_vel(first_share * orbit.rel_vel);
}

}  // namespace quillon
