/*
 * Puts stars on the leaves of small node trees and checks how tree and stars exchange what they
 * know. set_star_scales fixes what a unit of mass, length and time is worth, so the tests that
 * convert call it before they attach stars. Attaching reads a leaf's mass, log and star chapter;
 * updating then brings a star to the system time and writes its radius back to the node. The
 * remaining tests look at the answer given for two colliding stars and at a node that splits into
 * two bodies on an orbit.
 */
#include "star/sstar/attach.h"

#include "node/dyn/_dyn_/_dyn_.h"
#include "star/sstar/proto_binary.h"
#include "std/quantities.h"
#include "support/stars.h"

namespace quillon {
namespace {

using attaching = star_fixture;

TEST_F(attaching, the_type_follows_the_chapter_the_log_and_the_mass)
{
    // One unit of mass is 10 Msun, so the 0.005 set below makes 0.05 Msun, a brown dwarf.
    set_star_scales(10, 1, 1);
    const tree<node> root = build_flat_tree<node>(6);
    std::vector<node*> leaf;
    for (node& n : daughters(*root)) leaf.push_back(&n);
    leaf[1]->set_mass(0.005);
    put_int_quantity(leaf[2]->get_log_chapter(), "black_hole", 1);
    append_line(leaf[3]->get_starbase()->get_star_chapter(), "Type = helium_giant");
    append_line(leaf[3]->get_starbase()->get_star_chapter(), "M_env = 2");
    append_line(leaf[4]->get_starbase()->get_star_chapter(), "Type = neutron_star");
    append_line(leaf[4]->get_starbase()->get_star_chapter(), "M_core = 1.4");
    append_line(leaf[5]->get_starbase()->get_star_chapter(), "Type = main_sequence");

    attach_stars(*root, 5, stellar_type::main_sequence);
    // The second call must leave the existing stars alone: the expected times stay at 5 and the
    // default type stays main_sequence.
    attach_stars(*root, 6, stellar_type::sub_giant);
    const struct {
        // Stars from a star chapter start at time 0, not at the time passed in. M_env = 2 without
        // a core mass gives 2 + 0.01 Msun.
        stellar_type type;
        real time, mass, core;
    } expected[] = {
        {stellar_type::main_sequence, 5, 10, 0.01}, {stellar_type::brown_dwarf, 5, 0.05, 0.0005},
        {stellar_type::black_hole, 5, 10, 10},      {stellar_type::helium_star, 0, 2.01, 0.01},
        {stellar_type::neutron_star, 0, 1.4, 1.4},  {stellar_type::main_sequence, 0, 0.01, 0.01}};
    for (int i = 0; i < 6; ++i) {
        const star& made = star_of(*leaf[i]);
        EXPECT_EQ(made.get_element_type(), expected[i].type);
        EXPECT_EQ(made.get_star_id(), i + 1);
        EXPECT_EQ(made.get_t_cur(), expected[i].time);
        EXPECT_DOUBLE_EQ(made.get_total_mass(), expected[i].mass);
        EXPECT_DOUBLE_EQ(made.get_m_core(), expected[i].core);
        EXPECT_TRUE(made.get_star_chapter()->children().empty());
    }
    // A chapter without spin or field lines gives a neutron star neither.
    EXPECT_EQ(star_of(*leaf[4]).get_p_rot(), 0);
    EXPECT_EQ(star_of(*leaf[4]).get_b_fld(), 0);
    // A chapter that gives the type alone leaves a relative mass of 1.
    EXPECT_EQ(star_of(*leaf[5]).get_relative_mass(), 1);
}

TEST_F(attaching, the_tree_hears_of_radii_masses_and_kicks_in_its_own_units)
{
    // The units are 20 Msun, 2 pc and 4 Myr, so the system times 0.25 and 5 below mean 1 and 20
    // Myr.
    set_star_scales(20, 2, 4);
    const tree<_dyn_> root = build_flat_tree<_dyn_>(1);
    _dyn_& leaf = *root->get_first_daughter();
    attach_stars_to_tree(*root, 0, stellar_type::main_sequence);
    const real first_radius = leaf.get_node_radius();
    EXPECT_DOUBLE_EQ(first_radius, star_of(leaf).get_radius() * 2.255e-8 / 2);

    dyn::set_system_time(0.25);
    EXPECT_FALSE(update_dyn_from_stars(*root));
    EXPECT_EQ(star_of(leaf).get_t_cur(), 1);
    EXPECT_GT(leaf.get_node_radius(), first_radius);
    dyn::set_system_time(5);
    EXPECT_TRUE(update_dyn_from_stars(*root));
    EXPECT_EQ(leaf.get_mass(), 1);
    // Only a star without mass is reported.
    EXPECT_THAT(errors.text(), testing::Not(testing::HasSubstr("old_dyn_mass")));

    // 1 km/s is 1.02 pc/Myr.
    star_of(leaf).set_kick_velocity({100, 0, 0});
    EXPECT_NEAR(take_kick_velocity_in_dyn_units(leaf).x, 102 * 4 / 2.0, 0.5);
    // Taking the kick clears it, so that it cannot be applied twice.
    EXPECT_EQ(take_kick_velocity_in_dyn_units(leaf), vec3{});
}

TEST_F(attaching, a_heavy_giant_gives_way_in_a_collision)
{
    const lone_star dwarf(newborn(8)), giant(star_with(stellar_type::sub_giant, 2, 10)),
        heavy_giant(star_with(stellar_type::sub_giant, 4, 16));
    EXPECT_EQ(merge_two_stars(*dwarf, *giant), 0);
    EXPECT_EQ(merge_two_stars(*giant, *dwarf), 1);
    EXPECT_EQ(merge_two_stars(*heavy_giant, *dwarf), 0);
    EXPECT_EQ(merge_two_stars(*giant, *heavy_giant), 1);
    EXPECT_EQ(errors.text(), "");
    // Up to here nothing may have been reported, so the message must come from this pair of 20 and
    // 12 Msun.
    EXPECT_EQ(merge_two_stars(*heavy_giant, *giant), 1);
    EXPECT_THAT(errors.text(), testing::HasSubstr("although primary is a sub_giant and the total"));
}

TEST_F(attaching, a_proto_star_splits_into_a_circular_binary)
{
    const tree<dyn> root = build_flat_tree<dyn>(1);
    dyn& cloud = *root->get_first_daughter();
    split_into_binary(cloud, 0.5);
    set_binary_orbit(cloud, proto_orbit::circular, 0.25);
    EXPECT_EQ(cloud.get_name(), "(1a,1b)");
    EXPECT_THAT(errors.text(), testing::StartsWith("m_total = 1.5,  m1 = 1,  m2 = 0.5\n"));

    // a = M / 2E = 3, of which the heavier star takes a third.
    const dyn& heavier = *cloud.get_first_daughter();
    EXPECT_NEAR(length(heavier.get_pos()), 1, 1e-12);
    // On a circular orbit position and velocity are perpendicular at every phase, so this holds
    // wherever the orbit starts.
    EXPECT_NEAR(dot(heavier.get_pos(), heavier.get_vel()), 0, 1e-12);
}

}  // namespace
}  // namespace quillon
