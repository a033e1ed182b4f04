/*
 * Changes the masses of top-level nodes: one star becomes a black hole, the innermost nodes merge
 * into one body, or an evenly spaced share is multiplied. The two black hole edits read the mass
 * asked for through absolute_mass and apply changes through set_group_mass, which scales a group
 * before setting its own mass. Stored centres are dropped after such changes because they depend
 * on the old masses. Merging deletes nodes, so pointers to those absorbed must not be used
 * afterwards.
 */
#include "node/dyn/models/mass_edits.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>
#include <vector>

#include "node/dyn/centers.h"
#include "node/dyn/models/initial_state.h"
#include "node/dyn/models/scaling.h"
#include "node/tree_edit.h"
#include "node/tree_search.h"
#include "std/errors.h"
#include "std/quantities.h"
#include "std/text.h"

namespace quillon {

namespace {

// A group without mass has no ratio to scale by, so only its own mass is set. Otherwise, setting
// it after the scaling removes any rounding in the group's total.
void set_group_mass(node& group, real mass)
{
    if (group.get_mass() != 0) rescale_masses(group, mass / group.get_mass());
    group.set_mass(mass);
}

/// A mass up to 1 stands for that fraction of `whole`.
real absolute_mass(real given, real whole)
{
    std::cerr << "m_bh = " << given << '\n';
    if (given > 1) return given;
    std::cerr << "fractional bh mass\nm_bh = " << given * whole << '\n';
    return given * whole;
}

dyn* nearest_to_origin(dyn& root)
{
    dyn* nearest = root.get_first_daughter();
    for (dyn& candidate : daughters(root))
        if (square(candidate.get_pos()) < square(nearest->get_pos())) nearest = &candidate;
    return nearest;
}

dyn* daughter_with_index(dyn& root, int index)
{
    for (dyn& candidate : daughters(root))
        if (candidate.get_index() == index) return &candidate;
    return nullptr;
}

void mark_black_hole(dyn& body)
{
    put_int_quantity(body.get_log_chapter(), "black_hole", 1);
}

}  // namespace

void make_black_hole_star(dyn& root, int index, real mass)
{
    if (index > count_leaves(root)) fatal_error("selected id exceeds particle number");
    // Comes before the choice of star, since a negative index measures distances from the origin.
    move_to_center_of_mass_frame(root);
    dyn* const hole = index < 0 ? nearest_to_origin(root) : daughter_with_index(root, index);
    if (!hole) fatal_error("insert_black_hole: selected star not found");
    if (hole->get_mass() < 0) fatal_error("insert_black_hole: selected star has a negative mass");

    mass = absolute_mass(mass, root.get_mass() - hole->get_mass());
    if (mass <= 0) fatal_error("insert_black_hole: the black hole needs a mass above 0");
    // Reads the old mass, so it must precede set_group_mass. Going from mass 1 to 4 halves the
    // speed, which keeps the kinetic energy.
    hole->multiply_vel(std::sqrt(hole->get_mass() / mass));
    set_group_mass(*hole, mass);
    mark_black_hole(*hole);
    forget_current_centers(root);

    real total = 0;
    for (const dyn& leaf : leaves(root)) total += leaf.get_mass();
    root.set_mass(total);
    root.record_comment(formatted("         black hole added, total mass = %8.2f", total));
    if (has_quantity(root.get_log_chapter(), "initial_mass")) record_initial_mass(root, total);
    std::cerr << "Black hole mass is " << mass << '\n';
}

real radius_containing_mass(const dyn& root, real mass)
{
    std::vector<std::pair<real, real>> radii_and_masses;
    for (const dyn& body : daughters(root))
        radii_and_masses.emplace_back(length(body.get_pos()), body.get_mass());
    std::sort(radii_and_masses.begin(), radii_and_masses.end());

    real reached = 0;
    real enclosed = 0;
    for (const auto& [radius, body_mass] : radii_and_masses) {
        // Set before the test, so the outermost distance remains if the mass is not reached. Unit
        // masses at 1, 2 and 3 give 2 for a mass of 2.
        reached = radius;
        enclosed += body_mass;
        if (enclosed >= mass) break;
    }
    std::cerr << "rlagr = " << reached << '\n';
    return reached;
}

void merge_into_seed(dyn& seed, dyn& other)
{
    const real total = seed.get_mass() + other.get_mass();
    // With masses 3 and 1 the seed moves a quarter of the way to the other. A total of 0 defines
    // no centre of mass, and the seed stays put.
    const real share = total != 0 ? other.get_mass() / total : 0;
    seed.add_pos(share * (other.get_pos() - seed.get_pos()));
    seed.add_vel(share * (other.get_vel() - seed.get_vel()));
    seed.add_acc(share * (other.get_acc() - seed.get_acc()));
    set_group_mass(seed, total);
    detach_node_from_general_tree(&other);
    delete_tree(&other);
}

void grow_central_body(dyn& root, real mass)
{
    if (!root.has_daughters()) fatal_error("grow_central_mass: the snapshot has no particles");
    mass = absolute_mass(mass, root.get_mass());
    if (mass > sum_daughter_masses(root) && mass > root.get_mass())
        print_warning("grow_central_mass: the whole system weighs less than the mass asked for");
    const real radius = radius_containing_mass(root, mass);
    std::cerr << "bh_radius = " << radius << '\n';

    // Gathered before merging, as each merge deletes a daughter and would upset a walk over them.
    // The list has at least one entry, since the radius is the distance of one of these nodes.
    std::vector<dyn*> inside;
    for (dyn& body : daughters(root))
        if (length(body.get_pos()) <= radius) inside.push_back(&body);

    dyn& seed = *inside.front();
    for (std::size_t next = 1; next < inside.size(); ++next) {
        merge_into_seed(seed, *inside[next]);
        // The nodes come in tree order, not by distance, so the mass may be reached before the
        // list ends, and may be exceeded.
        if (seed.get_mass() >= mass) break;
    }
    if (inside.size() > 1) forget_current_centers(root);
    mark_black_hole(seed);
}

void double_chosen_masses(node& root, real fraction, real factor)
{
    putrq(root.get_log_chapter(), "fraction_of_masses_doubled", fraction);
    real due = 0;
    bool changed = false;
    for (node& body : daughters(root)) {
        // The remainder carries over from node to node: a fraction of 0.25 chooses the fourth,
        // eighth and twelfth, with no random numbers.
        due += fraction;
        const bool chosen = due >= 1;
        if (chosen) {
            due -= 1;
            rescale_masses(body, factor);
            changed = changed || factor != 1;
        }
        put_int_quantity(body.get_log_chapter(), "mass_doubled", chosen ? 1 : 0);
    }
    root.set_mass(sum_daughter_masses(root));
    if (changed) forget_current_centers(root);
}

}  // namespace quillon
