/*
 * Builds small systems whose centres can be worked out by hand and compares them with the mass,
 * modified, density and standard centres that are found. A search can leave its result in the
 * root's dyn chapter, and a later one may take it up while its stored time still counts as
 * current. The system time is shared by the whole dyn class, so several tests set or advance it
 * before they store or search. Messages are caught by captured_errors and compared as text.
 */
#include "node/dyn/centers.h"

#include "std/quantities.h"
#include "support/particles.h"
#include "support/reports.h"

namespace quillon {
namespace {

using testing::HasSubstr;

constexpr vec3 clump_pos{1, 2, 3};
constexpr vec3 clump_vel{0, -1, 0};

/// A clump of 200 that is symmetric about its centre, and one escaper.
tree<dyn> clump_and_escaper()
{
    tree<dyn> root = make_node<dyn>();
    for (int i = 0; i < 100; ++i) {
        // Each offset is used with both signs, so the 200 average to clump_pos and clump_vel up to
        // rounding, whatever the random numbers are.
        const vec3 offset = random_in_cube();
        add_body(*root, 1, clump_pos + offset, clump_vel);
        add_body(*root, 1, clump_pos - offset, clump_vel);
    }
    // One unit mass of 201 lies 201 away, which moves the mass centre by 201 / 201 = 1 in x and
    // its velocity by 1 in z.
    add_body(*root, 1, clump_pos + vec3{201, 0, 0}, clump_vel + vec3{0, 0, 201});
    return root;
}

TEST(centers, only_the_mass_center_follows_an_escaper)
{
    const tree<dyn> root = clump_and_escaper();
    const vec3 dragged = clump_pos + vec3{1, 0, 0};
    EXPECT_THAT(find_mass_center(*root).pos, IsNearVector(dragged, 1e-12));
    EXPECT_THAT(find_modified_center(*root, 0.9, 30).pos, IsNearVector(clump_pos, 1e-6));
    EXPECT_THAT(find_modified_center(*root, 0.5).vel, IsNearVector(clump_vel, 1e-12));
    // A fraction of 1 or more trims nobody, so the escaper counts again and the mass centre comes
    // back.
    EXPECT_THAT(find_modified_center(*root, 1).pos, IsNearVector(dragged, 1e-12));
    EXPECT_THAT(find_modified_center(*root, 1.5).pos, IsNearVector(dragged, 1e-12));
    // The chapter holds 1 although the last call asked for 1.5.
    EXPECT_EQ(getrq(root->get_dyn_chapter(), "mcom_f"), 1);
}

TEST(centers, one_pass_weighs_by_distance_from_the_edge)
{
    const tree<dyn> root = make_node<dyn>();
    // The mass centre is 0, so the distances are 7, 1, 2 and 4. Half of the four keeps the bodies
    // at 1 and 2, and the next one out sets the edge.
    for (const real x : {-7, 1, 2, 4}) add_body(*root, 1, {x, 0, 0});
    // The edge is at 4, which leaves the weights 15/16 and 12/16.
    EXPECT_DOUBLE_EQ(find_modified_center(*root, 0.5, 0).pos.x, (15.0 + 2 * 12) / 27);
}

TEST(centers, degenerate_systems_have_a_center)
{
    const tree<dyn> root = make_node<dyn>();
    EXPECT_EQ(find_standard_center(*root).pos, vec3{});

    // The checks run after each body is added: one without mass, then two, then a third with mass.
    // They share one place, so distances from the centre give no scale to weigh by.
    for (const real mass : {0, 0, 1}) {
        add_body(*root, mass, clump_pos);
        for (const real fraction : {-1.0, 0.9, 0.9999999999999999, 1.0}) {
            // A new time for each case keeps a centre stored for an earlier one from passing as
            // current.
            dyn::set_system_time(dyn::get_system_time() + 1);
            EXPECT_EQ(find_modified_center(*root, fraction).pos, clump_pos);
        }
    }
}

TEST(centers, density_centers_use_the_stored_densities)
{
    dyn::set_system_time(0);
    const captured_errors errors;
    // Only the ratios of the densities matter.
    for (const real unit : {1.0, 1e-3}) {
        const tree<dyn> root = make_node<dyn>();
        for (const real x : {1, 2, 3, 4}) {
            story* const chapter = add_body(*root, 1, {x, 0, 0}).get_dyn_chapter();
            putrq(chapter, "density_time", 0);
            // The densities are 1, 2, 2 and -5 units. The tie for the maximum goes to the first
            // body, at 2. The mean weighs by the square of the density, 1, 4 and 4, and leaves out
            // the negative one, whose square would otherwise dominate.
            putrq(chapter, "density", x == 4 ? -5 : unit * std::min(x, 2.0));
        }
        EXPECT_EQ(find_max_density_center(*root).pos.x, 2) << unit;
        EXPECT_DOUBLE_EQ(find_mean_density_center(*root).pos.x, (1 + 4 * 2 + 4 * 3) / 9.0) << unit;
    }
    EXPECT_EQ(errors.text(), "");

    // Each of the 201 is reported as missing, and the first three as out of date too.
    EXPECT_EQ(find_max_density_center(*clump_and_escaper()).pos, vec3{});
    // Each report takes two lines, which makes 408.
    EXPECT_EQ(lines_of(errors.text()).size(), 2U * (201 + 3));
}

TEST(centers, the_mean_density_center_allows_densities_a_relative_billionth_old)
{
    // The density times are kept to six digits: 0.5 is current at a system time a relative
    // 3.3e-10 later, but not at one 1.02e-9 later; 0.499998 is never current.
    const tree<dyn> root = make_node<dyn>();
    for (const auto& [name, x, time] :
         {std::tuple{"a", 1.0, 0.5}, std::tuple{"b", 3.0, 0.499998}}) {
        dyn& star = add_body(*root, 1, {x, 0, 0});
        star.set_name(name);
        putrq(star.get_dyn_chapter(), "density_time", time);
        putrq(star.get_dyn_chapter(), "density", 1);
    }
    const captured_errors errors;
    dyn::set_system_time(0.5 * (1 + 1e-9 / 3));
    // The star b is reported but still counts: two equal densities at 1 and 3 average to 2.
    EXPECT_EQ(find_mean_density_center(*root).pos, (vec3{2, 0, 0}));
    EXPECT_EQ(errors.text(),
              "warning: find_mean_density_center: using out-of-date densities.\n"
              "d->format_label() = b\nb->get_system_time() = 0.500000000166667\n"
              "dens_time = 0.499998\n");
    dyn::set_system_time(0.5 * (1 + 1.02e-9));
    find_mean_density_center(*root);
    // The first report did not name a, so this line can only come from the second search.
    EXPECT_THAT(errors.text(), HasSubstr("d->format_label() = a\n"));
}

TEST(centers, a_stored_center_is_current_only_at_a_time_of_six_digits)
{
    const tree<dyn> root = clump_and_escaper();
    const captured_errors errors;

    dyn::set_system_time(2.5);
    store_center(*root, "density_center", {{9, 9, 9}, {}});
    // A current density center is preferred, and the search also stores it as std_center, which
    // the next line reads back.
    EXPECT_EQ(find_standard_center(*root, true).kind, center_kind::density);
    EXPECT_EQ(current_center(*root, "std_center")->pos, (vec3{9, 9, 9}));

    // A third kept to six digits is 0.333333, a relative 1e-6 off, so a center is out of date as
    // soon as it is stored.
    dyn::set_system_time(1.0 / 3);
    store_center(*root, "density_center", {{9, 9, 9}, {}});
    // Only a verbose search tells what it ignores; the second one here ignores an mcom too.
    find_standard_center(*root);
    find_standard_center(*root);
    EXPECT_EQ(errors.text(), "");
    const standard_center center = find_standard_center(*root, true);
    EXPECT_EQ(center.kind, center_kind::modified);
    EXPECT_THAT(center.pos, IsNearVector(clump_pos, 0.2));
    EXPECT_THAT(errors.text(), HasSubstr("ignoring out-of-date density center"));
    EXPECT_THAT(errors.text(), HasSubstr("ignoring out-of-date mcom"));
}

TEST(centers, stored_centers_move_with_the_particles)
{
    const tree<dyn> root = clump_and_escaper();
    // This search has to come before the shift, because it stores the centers that shift_frame
    // must then move.
    const phase_point before = find_standard_center(*root);
    const phase_point shift{{50, 0, 0}, {0, 0, 2}};
    shift_frame(*root, shift);
    EXPECT_THAT(find_standard_center(*root).pos, IsNearVector(before.pos + shift.pos, 1e-4));
    const vec3 stored = current_center(*root, "com")->pos;
    EXPECT_THAT(stored, IsNearVector(find_mass_center(*root).pos, 1e-4));

    reverse_stored_center_velocities(*root);
    // The shift was added before the reversal, so both velocities change sign.
    EXPECT_THAT(find_standard_center(*root).vel, IsNearVector(-before.vel - shift.vel, 1e-4));
}

}  // namespace
}  // namespace quillon
