/*
 * Decides which top-level nodes have enough energy to leave their cluster. The constructor lists
 * all leaves, builds one leaf_field from them, and then asks escapes about each daughter of the
 * root. A node and its own leaves are told apart by their places in the leaf list, so the leaves
 * and the daughters must be visited in the same order.
 */
#include "star/observe/bound_objects.h"

#include <vector>

#include "node/dyn/neighbours.h"
#include "node/dyn/pair_potential.h"
#include "node/tree_search.h"

namespace quillon {

namespace {

/// A node in the root's frame, with the run of places that its leaves take among all leaves.
struct body {
    real mass;
    vec3 pos, vel;
    std::size_t first_leaf, leaf_count;

    body(const dyn& n, std::size_t first)
        : mass(n.get_mass()),
          pos(something_relative_to_root(n, &dyn::get_pos)),
          vel(something_relative_to_root(n, &dyn::get_vel)),
          first_leaf(first),
          leaf_count(count_leaves(n))
    {
    }

    std::size_t end_leaf() const { return first_leaf + leaf_count; }
    bool holds_leaf(std::size_t place) const { return place >= first_leaf && place < end_leaf(); }
};

/// What a body has of the leaves that are not its own.
struct surroundings {
    real potential_energy = 0;
    const body* nearest_leaf = nullptr;
};

std::vector<vec3> positions_of(const std::vector<body>& bodies)
{
    std::vector<vec3> positions;
    positions.reserve(bodies.size());
    for (const body& b : bodies) positions.push_back(b.pos);
    return positions;
}

/// The leaves of a tree as the source of a gravitational field.
class leaf_field {
public:
    // The search tree is built from members, which must therefore be declared before it. The
    // potentials of single leaves are worked out once here and looked up later.
    explicit leaf_field(std::vector<body> all_leaves)
        : members(std::move(all_leaves)), search_tree(positions_of(members))
    {
        for (const body& leaf : members) points.add(leaf.mass, leaf.pos);
        potentials = mutual_potentials(points, 0);
    }

    surroundings potential_and_nearest_neighbour(const body& a) const
    {
        surroundings found{a.mass * potential_on(a)};
        std::vector<neighbour> candidates;
        // At most leaf_count of the places found can be the body's own leaves, so one more is
        // enough to reach a foreign one. A binary of two leaves asks for three.
        search_tree.find_nearest(a.pos, a.leaf_count + 1, coincident_points::counted, candidates);
        for (const neighbour& candidate : candidates) {
            if (a.holds_leaf(candidate.index)) continue;
            found.nearest_leaf = &members[candidate.index];
            break;
        }
        return found;
    }

private:
    real potential_on(const body& a) const
    {
        // A single leaf has its potential ready. A larger body sums over the leaves before its run
        // and after it, which leaves out its own.
        if (a.leaf_count == 1) return potentials[a.first_leaf];
        return potential_at(a.pos, points, 0, a.first_leaf, 0) +
               potential_at(a.pos, points, a.end_leaf(), points.size(), 0);
    }

    std::vector<body> members;
    kd_tree search_tree;
    point_masses points;
    std::vector<real> potentials;
};

/// Bodies at the same place have no finite energy, and do not escape.
bool escapes(const body& a, const leaf_field& field)
{
    const surroundings of_a = field.potential_and_nearest_neighbour(a);
    // Without any foreign leaf there is nothing to escape from.
    if (!of_a.nearest_leaf) return false;

    const body& b = *of_a.nearest_leaf;
    const real pair_mass = a.mass + b.mass;
    const real separation = length(a.pos - b.pos);
    // If the body and its nearest leaf are not bound to each other, the body is judged alone, by
    // its kinetic energy and its energy in the field of all other leaves.
    if (0.5 * square(a.vel - b.vel) - pair_mass / separation >= 0)
        return 0.5 * a.mass * square(a.vel) + of_a.potential_energy > 0;

    const surroundings of_b = field.potential_and_nearest_neighbour(b);
    const bool mutual =
        a.leaf_count == 1 && of_b.nearest_leaf && a.holds_leaf(of_b.nearest_leaf->first_leaf);
    // A body that is bound to its nearest leaf but does not form a mutual pair with it counts as
    // bound, whatever its total energy.
    if (!mutual) return false;

    const vec3 pair_vel = (a.mass * a.vel + b.mass * b.vel) / pair_mass;
    const real own_attraction = -a.mass * b.mass / separation;
    // Both energies include the attraction between the two, so it is taken out twice. With masses
    // of 1, a separation of 2 and energies of -0.8 and -0.7, that leaves -1.5 + 1 = -0.5 from the
    // rest of the cluster.
    const real pair_potential = of_a.potential_energy + of_b.potential_energy - 2 * own_attraction;
    return 0.5 * pair_mass * square(pair_vel) + pair_potential >= 0;
}

}  // namespace

bound_objects::bound_objects(const dyn& root)
{
    std::vector<body> all_leaves;
    for (const dyn& leaf : leaves(root)) all_leaves.emplace_back(leaf, all_leaves.size());
    const leaf_field field(std::move(all_leaves));

    std::size_t next_leaf = 0;
    for (const dyn& object : daughters(root)) {
        const body a(object, next_leaf);
        if (escapes(a, field)) unbound.insert(&object);
        // The next daughter's leaves start where this one's end; skipping this step would make a
        // body count its own leaves as foreign.
        next_leaf = a.end_leaf();
    }
}

}  // namespace quillon
