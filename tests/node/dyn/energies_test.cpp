/*
 * Compares potentials, energies and printed reports with plain sums or with values worked out by
 * hand. The pair sums are tested first on bare point masses, then the energies on trees whose
 * members are split into nested pairs. In a tree each node's position and velocity are relative to
 * its parent, so a leaf has to be carried up to the root before it can be compared with a flat
 * system. The reports go to the error stream, where captured_errors collects them.
 */
#include "node/dyn/energies.h"

#include "node/dyn/binary_orbits.h"
#include "node/dyn/binary_printers.h"
#include "node/dyn/pair_potential.h"
#include "support/particles.h"
#include "support/reports.h"

namespace quillon {
namespace {

/// Splits a leaf into two about its centre of mass, and returns the heavier.
dyn& split(dyn& leaf, const vec3& rel_pos, const vec3& rel_vel)
{
    // The lighter body goes first and so becomes the first daughter. The offsets balance, 0.25 *
    // -0.75 + 0.75 * 0.25 = 0, which leaves the center of mass at the leaf's own place, and
    // rel_pos points from the lighter to the heavier.
    add_body(leaf, 0.25 * leaf.get_mass(), -0.75 * rel_pos, -0.75 * rel_vel);
    return add_body(leaf, 0.75 * leaf.get_mass(), 0.25 * rel_pos, 0.25 * rel_vel);
}

TEST(pair_potential, every_length_agrees_with_a_plain_sum)
{
    constexpr real eps_sq = 0.01;
    point_masses points;
    for (std::size_t n = 0; n < 35; ++n) {
        const std::vector<real> potentials = mutual_potentials(points, eps_sq);
        real energy = 0;
        for (std::size_t i = 0; i < n; ++i) {
            real potential = 0;
            for (std::size_t j = 0; j < n; ++j)
                if (j != i)
                    potential -=
                        points.m[j] / std::sqrt(square(points.pos(j) - points.pos(i)) + eps_sq);
            EXPECT_NEAR(potentials[i], potential, 1e-12);
            // The sum over i meets each pair from both sides, hence the half.
            energy += points.m[i] * potential / 2;
        }
        EXPECT_NEAR(pair_potential_energy(points, eps_sq), energy, 1e-11);

        const real mass = random_between(0, 2);
        // Added after the checks, so the first round tests an empty set and the second a single
        // point.
        points.add(mass, random_in_cube());
    }
}

TEST(pair_potential, a_large_ring_feels_the_same_potential_everywhere)
{
    constexpr int n = 8195;
    point_masses ring;
    real potential = 0;
    for (int i = 0; i < n; ++i) {
        ring.add(1, {std::cos(two_pi * i / n), std::sin(two_pi * i / n), 0});
        // The chord from one point of the unit circle to the i-th next is 2 sin(pi i / n), the
        // same from wherever one starts, so one sum serves the whole ring.
        if (i > 0) potential -= 1 / (2 * std::sin(pi * i / n));
    }
    EXPECT_NEAR(pair_potential_energy(ring, 0), n * potential / 2, 1e-3);
    EXPECT_THAT(mutual_potentials(ring, 0), testing::Each(testing::DoubleNear(potential, 1e-6)));
}

TEST(energies, a_hierarchy_has_the_energy_of_its_leaves)
{
    const tree<dyn> root = make_node<dyn>();
    for (int i = 0; i < 20; ++i) {
        const vec3 pos = random_in_cube();
        dyn* member = &add_body(*root, i, pos, random_in_cube());
        // Splits the heavier part again each time, so the members are 0 to 3 levels deep; the
        // first has mass 0 and is still a leaf after this loop.
        for (int depth = 0; depth < i % 4; ++depth) {
            const vec3 rel_pos = random_in_cube(0.1);
            member = &split(*member, rel_pos, random_in_cube());
        }
    }
    split(*root->get_first_daughter(), {0.1, 0, 0}, {});  // A pair without mass.

    const tree<dyn> flat = make_node<dyn>();
    for (const dyn& leaf : leaves(*root))
        add_body(*flat, leaf.get_mass(), something_relative_to_root(leaf, &dyn::get_pos),
                 something_relative_to_root(leaf, &dyn::get_vel));
    // In the flat copy each leaf is a top-level node, so cm_only already sums over them all.
    const system_energies expected = compute_system_energies(*flat, 1e-4, energy_detail::cm_only);
    const system_energies found = compute_system_energies(*root, 1e-4, energy_detail::all_leaves);
    EXPECT_NEAR(found.potential / expected.potential, 1, 1e-13);
    EXPECT_NEAR(found.kinetic / expected.kinetic, 1, 1e-13);

    real by_nodes = 0;
    // Inner nodes are summed along with the leaves, so agreement also shows that no interaction is
    // counted again at a deeper level.
    for (const dyn& n : descendants(*root))
        by_nodes += n.get_mass() / 2 * node_potential(*root, n, 1e-4, energy_detail::all_leaves);
    EXPECT_NEAR(by_nodes / expected.potential, 1, 1e-13);
}

TEST(energies, a_tight_binary_far_out_keeps_its_digits)
{
    const tree<dyn> root = make_node<dyn>();
    // Masses 1 and 3 at 1e-12 give -3e12. Doubles near 1e6 are about 1e-10 apart, so the
    // separation would be lost if the positions were first made relative to the root.
    split(add_body(*root, 4, {1e6, 0, 0}), {1e-12, 0, 0}, {});
    EXPECT_DOUBLE_EQ(compute_system_energies(*root, 0, energy_detail::all_leaves).total(), -3e12);
}

TEST(energies, only_binaries_can_be_resolved)
{
    const tree<dyn> root = make_node<dyn>();
    dyn& triple = add_body(*root, 3, {}, {2, 0, 0});
    for (const real x : {-1, 0, 1}) add_body(triple, 1, {x, 0, 0});
    add_body(*root, 2, {0, 3, 0});

    // Kinetic energy is 3 * 2^2 / 2 = 6. The distance 3 softened by 16 becomes 5, so the potential
    // energy is -3 * 2 / 5 = -1.2.
    EXPECT_EQ(compute_system_energies(*root, 16, energy_detail::cm_only).total(), 6 - 1.2);
    EXPECT_EQ(node_potential(*root, triple, 16, energy_detail::cm_only), -0.4);
    EXPECT_FATAL(compute_system_energies(*root, 0, energy_detail::all_leaves),
                 "pot_on_low_level_node: not a binary node!");
}

TEST(energies, the_report_remembers_its_reference)
{
    const tree<dyn> root = make_node<dyn>();
    add_body(*root, 2, {1, 0, 0});
    dyn& mover = add_body(*root, 2);

    const captured_errors errors;
    print_energies_and_drift(*root, false, 0);
    mover.set_vel({2, 0, 0});
    // The first call set the reference of -4. The energy is now 0, a rise of 4, of which the last
    // argument accounts for 3; the remaining 1 over -4 gives de = -0.25.
    print_energies_and_drift(*root, true, 0, 3);
    EXPECT_EQ(errors.text(), "Energies: -4 0 -4 0\nEnergies: -4 4 0 -4 de = -0.25\n");
}

// Masses 1 and 3 on a circle of radius 4: speed 1, period 8 pi, energy -3/8.
TEST(binary_printers, describe_a_circular_pair)
{
    const tree<dyn> pair = make_node<dyn>();
    // The mass has to be set before the split, which takes its shares from it.
    pair->set_mass(4);
    pair->set_name("ab");
    dyn& heavy = split(*pair, {4, 0, 0}, {0, 1, 0});
    dyn& light = *pair->get_first_daughter();
    light.set_name("a");
    heavy.set_name("b");
    EXPECT_DOUBLE_EQ(pair_orbital_period(light, heavy), 8 * pi);

    const captured_errors errors;
    // With 0.5 as kT, E/kT is -0.375 / 0.5 = -0.75. D is 1, the distance of the heavier star from
    // the origin.
    print_pair_orbit(light, heavy, {0.5, {}, false, false});
    print_pair_orbit(light, heavy, {0.5, {}, true, false});
    // The second form leaves its line open, so it is ended here.
    std::cerr << '\n';
    int actions = 0;
    const binary_totals totals =
        print_binaries_in_subtree(*pair, {0, {1, 0, 2}}, 2, [&](dyn&) { ++actions; });
    EXPECT_EQ(errors.text(), R"((b,a):    4  3  1  4  0  -0.375  -0.5  0.75  1
    (b,a):           a= 4 e= 0 r= 4 E/kT= -0.75 D= 1
      ab             a = 4  e = 0
                     r = 4  D = 2
                     P = 25.1327  peri = 4  apo = 4
                     E = -0.375  E/mu = -0.5
                     masses  3  1  (total = 4)
)");
    EXPECT_EQ(totals.energy, -0.375);
    EXPECT_EQ(actions, 1);

    // The relative speed becomes 5.75, far above the escape speed of sqrt(2), so the pair is
    // unbound and has no finite period.
    heavy.set_vel({0, 5, 0});
    EXPECT_EQ(pair_orbital_period(light, heavy), very_large);
}

}  // namespace
}  // namespace quillon
