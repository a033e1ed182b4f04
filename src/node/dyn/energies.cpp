/*
 * Adds up the energy of a tree by splitting it at the top level: the pull between different
 * top-level groups is summed over their leaves, and the pull inside a group comes from the two
 * components of each binary. A potential felt by a group is averaged over its leaves by mass. The
 * reference energy is the one piece of state kept between calls: a report without drift sets it,
 * and later reports with drift are measured against it.
 */
#include "node/dyn/energies.h"

#include <iostream>
#include <vector>

#include "node/dyn/pair_potential.h"
#include "node/tree_search.h"
#include "std/errors.h"

namespace quillon {

namespace {

real reference_energy = 0;

/// Relative to an ancestor. Leaving out what lies above it keeps the digits of a tight binary.
vec3 pos_within(const dyn& ancestor, const dyn& n)
{
    vec3 pos;
    // The ancestor must be n itself, which gives zero, or lie above it, since nothing else ends
    // the walk.
    for (const dyn* up = &n; up != &ancestor; up = up->get_parent()) pos += up->get_pos();
    return pos;
}

void add_leaves(point_masses& points, const dyn& group, const dyn& origin)
{
    for (const dyn& leaf : leaves(group)) points.add(leaf.get_mass(), pos_within(origin, leaf));
}

/// The mass-weighted mean of a potential that is asked for leaf by leaf, in the order of the tree.
template <class LeafPotential>
real mean_over_leaves(const dyn& n, const LeafPotential& potential_of)
{
    if (!n.has_daughters()) return potential_of(n);
    // Daughters of mass 1 and 3 with potentials -4 and -2 give 0.25 * -4 + 0.75 * -2 = -2.5. If
    // the masses sum to 0, equal shares avoid a division by zero. Each leaf is asked once, in tree
    // order, and potential_energy_between_groups relies on that.
    const real mass = sum_daughter_masses(n);
    const real equal_share = 1.0 / count_daughters(n);
    real mean = 0;
    for (const dyn& d : daughters(n))
        mean += (mass != 0 ? d.get_mass() / mass : equal_share) * mean_over_leaves(d, potential_of);
    return mean;
}

real potential_from_sisters(const dyn& n, real eps_sq, energy_detail detail)
{
    const dyn& parent = *n.get_parent();
    point_masses sources;
    for (const dyn& sister : daughters(parent)) {
        if (&sister == &n) continue;
        if (detail == energy_detail::cm_only)
            sources.add(sister.get_mass(), sister.get_pos());
        else
            add_leaves(sources, sister, parent);
    }
    // Sources and points are both measured from the parent, so the parent's own position never
    // enters.
    const auto potential_of = [&](const dyn& point) {
        return potential_at(pos_within(parent, point), sources, 0, sources.size(), eps_sq);
    };
    return detail == energy_detail::cm_only ? potential_of(n) : mean_over_leaves(n, potential_of);
}

real potential_energy_of_centers(const dyn& root, real eps_sq)
{
    point_masses centers;
    for (const dyn& n : daughters(root)) centers.add(n.get_mass(), n.get_pos());
    return pair_potential_energy(centers, eps_sq);
}

real potential_energy_between_groups(const dyn& root, real eps_sq)
{
    point_masses all_leaves;
    std::vector<std::size_t> group_ends;
    for (const dyn& group : daughters(root)) {
        add_leaves(all_leaves, group, root);
        // Gives each leaf just added the index at which its group ends: groups of one leaf and two
        // leaves yield 1, 3, 3.
        group_ends.resize(all_leaves.size(), all_leaves.size());
    }
    const std::vector<real> potentials = mutual_potentials(all_leaves, eps_sq, group_ends);

    std::size_t next = 0;
    // Ignores the leaf it is given and hands out the next result. This works because the averaging
    // visits the leaves in the order in which add_leaves stored them.
    const auto next_potential = [&](const dyn&) { return potentials[next++]; };
    real energy = 0;
    for (const dyn& group : daughters(root))
        energy += group.get_mass() / 2 * mean_over_leaves(group, next_potential);
    return energy;
}

real kinetic_energy(const dyn& n)
{
    return n.get_mass() / 2 * square(n.get_vel());
}

}  // namespace

real top_level_kinetic_energy(const dyn& root)
{
    real energy = 0;
    for (const dyn& n : daughters(root)) energy += kinetic_energy(n);
    return energy;
}

system_energies compute_system_energies(const dyn& root, real eps_sq, energy_detail detail)
{
    system_energies energies{.kinetic = top_level_kinetic_energy(root)};
    if (detail == energy_detail::cm_only || !has_grandchildren(root)) {
        energies.potential = potential_energy_of_centers(root, eps_sq);
        return energies;
    }

    for (const dyn& group : daughters(root)) {
        for (const dyn& member : descendants(group)) {
            // Each component brings half of the pair's energy. Masses 1 and 2 at distance 1,
            // unsoftened, feel -2 and -1, so the halves are -1 and -1 and add up to -2, the energy
            // of the pair.
            energies.potential += member.get_mass() / 2 * pot_on_low_level_node(member, eps_sq);
            // Velocities are relative to the parent, so this is the internal motion, which adds to
            // the kinetic energy of the centres already counted.
            energies.kinetic += kinetic_energy(member);
        }
    }
    energies.potential += potential_energy_between_groups(root, eps_sq);
    return energies;
}

real node_potential(const dyn& root, const dyn& n, real eps_sq, energy_detail detail)
{
    // Below the top level the detail is ignored and the sister is always resolved into leaves.
    if (n.get_parent() != &root) return pot_on_low_level_node(n, eps_sq);
    return potential_from_sisters(n, eps_sq, detail);
}

real pot_on_low_level_node(const dyn& n, real eps_sq)
{
    if (n.is_root_node() || count_daughters(*n.get_parent()) != 2)
        fatal_error("pot_on_low_level_node: not a binary node!");
    return potential_from_sisters(n, eps_sq, energy_detail::all_leaves);
}

void print_energies_and_drift(const dyn& root, bool with_drift, real eps_sq, real e_ext)
{
    system_energies energies;
    // With internal forces ignored, both energies stay 0 and the tree is not visited.
    if (!dyn::get_ignore_internal())
        energies = compute_system_energies(root, eps_sq, energy_detail::all_leaves);

    std::cerr << "Energies: " << energies.potential << ' ' << energies.kinetic << ' '
              << energies.total() << ' ' << reference_energy;
    if (with_drift) {
        // With a reference of -0.25, a total of -0.2475 and no outside energy, the change is
        // 0.0025 and the printed value -0.01: dividing by a negative reference turns the sign.
        const real change = energies.total() - e_ext - reference_energy;
        std::cerr << " de = " << (reference_energy != 0 ? change / reference_energy : change);
    } else {
        reference_energy = energies.total();
    }
    std::cerr << '\n';
}

void reset_reference_energy()
{
    reference_energy = 0;
}

}  // namespace quillon
