/*
 * Checks that rearranging a tree of binaries leaves every leaf where it was as seen from the root.
 * One test applies random changes to a tree and to a table of expected leaf states side by side,
 * and compares the two after each change. The others follow a single binary through hand-worked
 * numbers, the fatal errors for impossible requests, and the messages of the consistency checks
 * that the random test depends on.
 */
#include "node/dyn/hdyn/restructure.h"

#include <map>

#include "node/dyn/hdyn/binary_checks.h"
#include "node/dyn/hdyn/relative_state.h"
#include "node/labels.h"
#include "node/tree_edit.h"
#include "node/tree_search.h"
#include "std/random.h"
#include "support/particles.h"
#include "support/reports.h"

namespace quillon {
namespace {

// The draw is cut down to a whole index; at() throws if it ever equals the number of nodes.
hdyn& random_node(hdyn& root)
{
    std::vector<hdyn*> nodes;
    for (hdyn& n : subtree(root)) nodes.push_back(&n);
    return *nodes.at(static_cast<std::size_t>(random_between(0, nodes.size())));
}

/// The mass and the members of a leaf, as seen from the root.
struct leaf_state {
    real mass;
    std::array<vec3, members::all.size()> vectors;
};

// Keyed by leaf index, so the indices must be distinct. Binaries are left out because the changes
// create and dissolve them, while the leaves last.
std::map<int, leaf_state> leaf_states(const hdyn& root)
{
    std::map<int, leaf_state> states;
    for (const hdyn& leaf : leaves(root)) {
        leaf_state& state = states[leaf.get_index()];
        state.mass = leaf.get_mass();
        for (std::size_t k = 0; k < members::all.size(); ++k)
            state.vectors[k] = hdyn_something_relative_to_root(leaf, members::all[k]);
    }
    return states;
}

/// Makes a random change to the tree, and the same change to the states expected of its leaves.
void change_at_random(hdyn& root, std::map<int, leaf_state>& expected)
{
    hdyn& a = random_node(root);
    hdyn& b = random_node(root);
    // Gives up if a is b or contains it, since a node cannot be moved into itself. This also keeps
    // the root from ever being the node that is changed.
    if (nearest_common_ancestor(a, b) == &a) return;

    // One draw selects the branch, and a draw whose condition fails falls through to the next:
    // 0.05 with a leaf inside a binary changes its mass, and with an inner binary gives a kick.
    const real choice = random_between(0, 1);
    if (choice < 0.1 && a.is_top_node() && b.is_top_node()) {
        create_binary_from_toplevel_nodes(a, b);
    } else if (choice < 0.2 && !a.has_daughters()) {
        const real mass = random_between(0.5, 2);
        // Takes the difference and not the new mass. Only this leaf's mass is expected to change;
        // no leaf may shift.
        change_mass_with_correction(a, mass - a.get_mass());
        expected[a.get_index()].mass = mass;
    } else if (choice < 0.3) {
        const vec3 kick = random_in_cube();
        displace_with_correction(a, kick, members::vel);
        // Kicking a binary carries all its leaves along. Slot 1 must be the place of the velocity
        // in members::all.
        for (const hdyn& leaf : leaves(a)) expected[leaf.get_index()].vectors[1] += kick;
    } else if (choice < 0.45) {
        move_node(a, root);
    } else {
        // A reference to a binary must not outlive it.
        root.set_nn(a.get_parent());
        // Read before the move, which changes the parent. A top node's parent is the root, which
        // remains; any other parent is a binary that loses a member and goes.
        const bool dissolves = !a.is_top_node();
        move_node(a, b);
        EXPECT_EQ(root.get_nn() == nullptr, dissolves);
    }
}

TEST(restructuring, keeps_every_mass_and_centre_of_mass)
{
    const tree<hdyn> root = build_flat_tree<hdyn>(9);
    for (hdyn& leaf : daughters(*root)) {
        leaf.set_mass(random_between(0.5, 2));
        for (const vector_member member : members::all) member.set(leaf, random_in_cube());
        leaf.save_start_of_step_forces();
        leaf.reset_prediction_to_current();
    }
    // Taken after the forces are saved and the prediction is reset, so that whatever those calls
    // write is part of the expected states.
    std::map<int, leaf_state> expected = leaf_states(*root);

    const captured_errors reports;
    int deepest = 0;
    for (int change = 0; change < 1000; ++change) {
        change_at_random(*root, expected);
        check_binary_nodes(*root);
        ASSERT_EQ(reports.text(), "") << change;

        const std::map<int, leaf_state> found = leaf_states(*root);
        for (const auto& [index, state] : expected) {
            // Rounding builds up over the changes, so the comparison cannot be exact.
            ASSERT_NEAR(found.at(index).mass, state.mass, 1e-12) << change;
            for (std::size_t k = 0; k < state.vectors.size(); ++k)
                ASSERT_LT(length(found.at(index).vectors[k] - state.vectors[k]), 1e-11) << change;
        }
        for (const hdyn& leaf : leaves(*root)) deepest = std::max(deepest, node_depth(leaf));
    }
    // Guards against a run that only ever saw shallow trees.
    EXPECT_GT(deepest, 4);
}

TEST(restructuring, builds_names_and_dissolves_a_binary)
{
    const tree<hdyn> root = build_flat_tree<hdyn>(3);
    hdyn& one = *find_node_by_index(1, *root);
    hdyn& two = *find_node_by_index(2, *root);
    two.set_mass(3);
    two.set_pos({4, 0, 0});
    one.set_timestep(0.5);
    two.set_timestep(0.25);

    // With masses 1 and 3 at x = 0 and 4, the centre of mass is at 3 x 4 / 4 = 3, and node 1 is at
    // 0 - 3 = -3 from it. The binary takes the shorter of the two steps.
    hdyn& binary = create_binary_from_toplevel_nodes(one, two);
    EXPECT_EQ(root->get_first_daughter(), &binary);
    EXPECT_EQ(format_label(binary), "(2,1)");
    EXPECT_EQ(binary.get_timestep(), 0.25);
    EXPECT_EQ(binary.get_pos().x, 3);
    EXPECT_EQ(one.get_pos().x, -3);

    move_node_by_index(3, 1, *root);
    EXPECT_EQ(format_label(binary), "(2,(3,1))");
    EXPECT_EQ(one.get_parent()->get_timestep(), 0.5);

    // What is left behind stays where it was, even if it has no mass.
    change_mass_with_correction(one, -1);
    displace_with_correction(one, {0, 2, 0}, members::pos);
    // Node 3 leaves its pair with node 1, which now has no mass, so the centre of mass of what
    // remains could not be found by dividing by its mass.
    const tree<hdyn> three = detach_node_with_correction(*root, *one.get_prev_sister());
    EXPECT_EQ(three->get_mass(), 1);
    EXPECT_EQ(binary.get_mass(), 3);
    EXPECT_LT(length(hdyn_something_relative_to_root(one, members::pos) - vec3{0, 2, 0}), 1e-14);

    EXPECT_FATAL(create_binary_from_toplevel_nodes(binary, one), "bj not top level node");
    EXPECT_FATAL(move_node(binary, one), "cannot move");
    EXPECT_FATAL(something_relative_to_ancestor(one, two, members::pos), "is not the ancestor");
    // The components of a binary must share one time; the message gives 0 for node 2 and 2 for
    // node 1.
    one.set_time(2);
    EXPECT_FATAL(setup_binary_node(binary), "times of daughters are different:0 2");
}

TEST(binary_checks, report_each_kind_of_inconsistency)
{
    const tree<hdyn> root = build_flat_tree<hdyn>(2);
    hdyn& younger = *root->get_first_daughter();
    hdyn& binary = create_binary_from_toplevel_nodes(younger, *younger.get_next_sister());
    // Each call captures afresh, so a report holds only the messages of that one check.
    const auto report_on = [](hdyn& n) {
        const captured_errors reports;
        check_binary_node(n, &hdyn::get_jerk, "jerk");
        return reports.text();
    };

    // An error of 2e-13 in a mass of 2 passes as rounding; the further 2e-11 below does not.
    binary.add_mass(2e-13);
    EXPECT_EQ(report_on(binary), "");
    younger.set_jerk({0, 1, 0});
    // Equal masses give (0 + 1) / 2 = 0.5 for the members, while the binary itself still has 0.
    EXPECT_EQ(report_on(binary), "(2,1) has incorrect center of mass jerk: 0  0.5  0\n");
    binary.add_mass(2e-11);
    // The jerk is still wrong but goes unmentioned, as a wrong mass is reported alone. Both masses
    // print as 2 because they differ only beyond the digits shown.
    EXPECT_EQ(report_on(binary), "(2,1) has incorrect total mass 2 2");
    EXPECT_EQ(report_on(younger), "1 is not a binary node \n");
}

}  // namespace
}  // namespace quillon
