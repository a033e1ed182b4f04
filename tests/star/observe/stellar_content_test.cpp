/*
 * Checks the reports on the stars of a snapshot: profiles of stars and binaries, radii that
 * enclose light, mass and light by zone or by bin, and lists of remarkable or heavy stars. A test
 * builds a small cluster as text and reads it into a tree. Where a report needs evolving stars,
 * revive_stars runs on the tree first. The reports go to the error stream, so captured_errors has
 * to be in place before the printing starts, and the numbers are then read back from the text.
 */
#include "star/observe/stellar_content.h"

#include "node/tree_search.h"
#include "star/observe/band_radii.h"
#include "star/observe/double_stars.h"
#include "star/observe/lagrangian_zones.h"
#include "star/observe/leaf_star.h"
#include "star/observe/luminosity_radii.h"
#include "star/observe/massive_stars.h"
#include "star/observe/remarkable_stars.h"
#include "star/observe/stand_in_scales.h"
#include "std/precision.h"
#include "support/reports.h"
#include "support/snapshots.h"
#include "support/star_snapshots.h"

namespace quillon {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(leaf_star_profile, takes_the_radius_from_a_chapter_in_kelvin)
{
    const auto root = tree_from<dyn>(cluster(dwarf("1")));
    const star_profile profile = get_leaf_star_profile(*root->get_first_daughter());
    EXPECT_NEAR(profile.radius, 1, 0.02);
    EXPECT_EQ(profile.total_mass, 1);
    EXPECT_EQ(profile.lum_class, lum_class::V);
    // The root carries no star of its own, and its profile says so in its type.
    EXPECT_EQ(get_leaf_star_profile(*root).stellar_type, stellar_type::not_a_star);
}

TEST(stellar_content, fits_a_king_model_to_the_light_seen_along_the_x_axis)
{
    // Ten equal stars far out along x, spread along y: seen along x they lie 0.05 to 0.5 from the
    // centre, so r10/r90 is 0.05 / 0.45.
    std::string members;
    for (int k = 1; k <= 10; ++k) members += dwarf(concat(k), 1, {100, 0.05 * k, 0});
    const auto root = tree_from<dyn>(cluster(members));
    {
        // Takes up whatever reviving the stars prints. The inner block ends this capture before
        // the one for the report begins.
        const captured_errors starting;
        revive_stars(*root);
    }
    const captured_errors report;
    print_stellar_content(*root, {.full = false, .center = {}});
    EXPECT_THAT(report.text(), HasSubstr("(projected along x-axis)\n    r_lagr = "));
    EXPECT_THAT(numbers_in(lines_of(report.text().substr(report.text().find("r_lagr =")))[0]),
                testing::Pointwise(testing::DoubleNear(1e-9),
                                   {0.05, 0.1, 0.15, 0.2, 0.25, 0.3, 0.35, 0.4, 0.45}));

    // Each star holds a tenth of the light, so a tenth is reached at 0.05 and nine tenths at 0.45.
    EXPECT_NEAR(compute_general_luminosity_radii(*root, {.axis = 0}), 1.0 / 9, 1e-12);
    // Quarters contain neither a tenth nor nine tenths, so there is no ratio to give and the
    // answer is 0.
    EXPECT_EQ(compute_general_luminosity_radii(*root, {.axis = 0, .zones = 4}), 0);
}

TEST(stellar_type_zones, end_on_an_open_line_at_a_top_level_leaf_without_a_type)
{
    const auto root = tree_from<dyn>(cluster(dwarf("1") + particle({"2"}) + dwarf("3")));
    // The switch belongs to the class and not to one tree. It is put back so that later tests in
    // the same process do not run with evolution turned off.
    const bool evolving = dyn::get_use_sstar();
    dyn::set_use_sstar(false);
    const captured_errors report;
    print_stellar_type_zones(*root);
    dyn::set_use_sstar(evolving);
    // The walk stops at star 2: the line stays without a newline, and star 3 is not reached.
    EXPECT_EQ(report.text(), "    No stellar information found for: 2");
}

TEST(band_radii, walk_outwards_in_the_logarithm_of_the_light_and_leave_out_black_holes)
{
    // Eight stars of flux about 1 in V, so that k of them hold ln k / ln 8 of the logarithm.
    std::string members = particle({"9", 1, {}, {}, star_lines("black_hole", 1, 1e6)});
    for (int k = 1; k <= 8; ++k)
        members += particle(
            {concat(k), 1, {k % 2 ? k : -k + 0., 50, 0}, {}, star_lines("main_sequence", 1, 85)});
    const auto root = tree_from<dyn>(cluster(members));

    const captured_errors report;
    const auto radii = get_lagrangian_ubvri_radii(*root, 4, zone_spacing::equal);
    std::vector<real> visual;
    visual.reserve(radii.size());
    for (const band_values& zone : radii) visual.push_back(zone[2]);
    // Equal quarters of ln 8 are passed at counts above 8^0.25 = 1.68, 8^0.5 = 2.83 and 8^0.75 =
    // 4.76, that is by stars 2, 3 and 5, and the whole by star 8. The radii equal the size of x,
    // so the common y of 50 has no part in them.
    EXPECT_THAT(visual, testing::ElementsAre(2, 3, 5, 8));
    // A wide tolerance, because a light of 85 gives a flux of only about 1 in V.
    EXPECT_NEAR(number_after(report.text(), "Ltot[2] = "), std::log(8), 0.1);
    // Asking for 101 zones gives an empty list.
    EXPECT_THAT(get_lagrangian_ubvri_radii(*root, 101, zone_spacing::equal), IsEmpty());
}

TEST(mass_over_light, counts_each_star_where_it_is_about_the_zone_centre)
{
    // Zones of radius 1 and 2 about (10, 0, 0). A star on a radius belongs outside it, a
    // binary's stars are where the binary is, and a white dwarf has no light.
    const auto shining = [](const char* label, real mass, vec3 pos, real light) {
        return particle({label, mass, pos, {}, star_lines("main_sequence", mass, light)});
    };
    // The pair is 1.5 from the zone centre and so counts between the radii 1 and 2. Its stars lie
    // 0.2 to either side, but only the place of the pair decides.
    const std::string pair =
        particle({.label = "6",
                  .mass = 2,
                  .pos = {10, 0, 1.5},
                  .daughters = shining("3", 1, {0.2, 0, 0}, 1) + shining("4", 1, {-0.2, 0, 0}, 1)});
    const auto root = tree_from<dyn>(
        cluster(shining("1", 0.5, {10.5, 0, 0}, 0.05) + shining("2", 12, {10, 1, 0}, 1e4) + pair +
                    shining("5", 2, {}, 0.5) +
                    particle({"7", 0.6, {}, {}, star_lines("carbon_dwarf", 0.6, 0.3)}),
                0, "  n_lagr = 2\n  r_lagr = 1 2\n  lagr_pos = 10 0 0\n"));
    revive_stars(*root);

    const captured_errors report;
    // A light of 10002 has to come through the print unrounded.
    const scoped_precision digits(std::cerr, 6);
    print_mass_over_light(*root);
    const auto lines = lines_of(report.text());
    ASSERT_EQ(lines.size(), 4) << report.text();
    // Star 1 is 0.5 from the centre and is alone within the first radius.
    EXPECT_THAT(numbers_in(lines[1]), testing::ElementsAre(0, 0.5, 0.05, 1, 0, 0));
    // Star 2 lies exactly on the radius 1 and counts outside it, together with the pair: the mass
    // is 12 + 2 and the light 1e4 + 2.
    EXPECT_THAT(numbers_in(lines[2]), testing::ElementsAre(1, 14, 10002, 3, 1, 1));
    // Everything beyond the last radius: star 5 and the white dwarf, whose mass of 0.6 counts
    // while its light of 0.3 does not.
    EXPECT_THAT(numbers_in(lines[3]), testing::ElementsAre(2, 2.6, 0.5, 2, 1, 0));
}

TEST(stellar_content, bins_masses_and_light_on_a_logarithmic_scale)
{
    // Twelve bins: below the range, ten steps of 0.3 in log10 mass from 0.1 to 100 Msun (0.8 in
    // log10 L from 0.01 to 1e6 Lsun), and above the range; a value on an edge counts below it.
    const struct {
        real mass, light;
    } stars[] = {{0.05, 0.005}, {0.1, 0.01},  {0.1001, 0.0101}, {0.199, 1}, {0.2, 99},  {1, 101},
                 {50, 1e6},     {100, 1.1e6}, {100.5, 1e-3},    {120, 3},   {300, 2e-3}};
    std::string members;
    for (const auto& [mass, light] : stars)
        members += particle({"1", mass, {}, {}, star_lines("main_sequence", mass, light)});
    const auto root = tree_from<dyn>(cluster(members));
    {
        const captured_errors too_heavy_to_evolve;
        revive_stars(*root);
    }

    const captured_errors report;
    print_mass_spectrum(*root, 12, false);
    print_luminosity_function(*root, 12, false);
    const auto lines = lines_of(report.text());
    ASSERT_EQ(lines.size(), 4) << report.text();
    // The first step ends at 10^-0.7 = 0.1995, so 0.199 is in it and 0.2 in the next. For 50 Msun,
    // (1.699 + 1) / 0.3 = 8.997 gives the ninth step. The edges 0.1 and 100 count below
    // themselves, in the first bin and in the tenth step.
    EXPECT_THAT(numbers_in(lines[1]), testing::ElementsAre(2, 2, 1, 0, 1, 0, 0, 0, 0, 1, 1, 3));
    // 99 and 101 Lsun fall on the two sides of the edge at 10^2, in the fifth and sixth steps. The
    // four lights up to 0.01 share the first bin.
    EXPECT_THAT(numbers_in(lines[3]), testing::ElementsAre(4, 1, 0, 1, 1, 1, 1, 0, 0, 0, 1, 1));
}

TEST(band_radii, enclose_the_fixed_fractions_of_the_light)
{
    const real fractions[] = {0.005, 0.01, 0.02, 0.05, 0.1, 0.25, 0.5, 0.75, 0.9, 0.9, 0.9};
    // Past the ninth zone the fraction stays at 0.9, whatever the index.
    for (int zone = 0; zone < std::ssize(fractions); ++zone)
        EXPECT_EQ(zone_light_fraction(zone), fractions[zone]) << zone;
    // The fixed fractions hold for nine zones. With ten, the same spacing falls back to equal
    // parts: zone 2 ends at (2 + 1) / 10.
    EXPECT_EQ(zone_fraction(8, 9, zone_spacing::fixed), 0.9);
    EXPECT_EQ(zone_fraction(2, 10, zone_spacing::fixed), 0.3);
}

TEST(stand_in_scales, refuse_a_snapshot_without_a_mass_scale)
{
    EXPECT_FATAL(
        {
            star_scales.mass_scale = 0;
            const stand_in_scales units;
        },
        "no mass scale");
}

TEST(remarkable_stars, are_listed_with_what_makes_them_so)
{
    const auto root = tree_from<dyn>(cluster(
        dwarf("1") + dwarf("2") + particle({"3", 1, {}, {}, star_lines("carbon_dwarf", 1)}) +
            particle({"4", 1, {}, {}, star_lines("black_hole", 8)}),
        12));
    revive_stars(*root);
    // The features are set after reviving, on the stars that the reports will look at.
    star_of(*find_node_by_index(2, *root))
        .set_special_feature(special_feature::blue_straggler, true);
    star_of(*find_node_by_index(3, *root)).set_special_feature(special_feature::accreting, true);

    const captured_errors report;
    print_special_stars(*root);
    print_compact_stars(*root);
    EXPECT_THAT(
        lines_of(report.text()),
        testing::ElementsAre(ContainsRegex(R"(2 is G.Vms \(blue_straggler\) \[t_Bs = 7 Myr)"),
                             "    3 is wd (accreting)", "    3 is accreting carbon_dwarf",
                             "        Number of compact stars = 2"));

    const auto ordinary = tree_from<dyn>(cluster(dwarf("1") + dwarf("2", 3)));
    revive_stars(*ordinary);
    const captured_errors none;
    print_special_stars(*ordinary);
    print_compact_stars(*ordinary);
    EXPECT_EQ(none.text(), "     ---No special stars---\n     ---No compact stars---\n");
}

TEST(massive_stars, are_the_heaviest_up_to_a_rounded_number)
{
    const auto root = tree_from<dyn>(
        cluster(dwarf("1", 15) + dwarf("2", 20, {4, 4, 0}, {0, 0, 2}) + dwarf("3", 11)));
    revive_stars(*root);
    const captured_errors report;
    // The number 1.6 rounds to 2, so the 11 Msun star is left out although it is above the mass
    // limit.
    print_massive_stars(*root, {.mass = 10, .number = 1.6}, {1, 0, 0}, true);
    const auto lines = lines_of(report.text());
    ASSERT_EQ(lines.size(), 5);
    // Label, mass, distance and speed. From (1, 0, 0) to (4, 4, 0) is 5, and the speed is the
    // star's own 2.
    EXPECT_THAT(numbers_in(lines[3]), testing::ElementsAre(2, 20, 5, 2));
    EXPECT_THAT(numbers_in(lines[4]), testing::ElementsAre(1, 15, 1, 0));

    for (const auto& [number, listed] : {std::pair(1.49, 1), std::pair(1.5, 2)}) {
        const captured_errors rounded;
        print_massive_stars(*root, {.mass = 10, .number = number}, {1, 0, 0}, false);
        // Three lines of heading come before the stars. The rounding goes up at one half: 1.49
        // lists one star and 1.5 two.
        EXPECT_EQ(lines_of(rounded.text()).size(), 3 + listed) << number;
    }

    // Without a centre given, distances and speeds are taken from a current density centre.
    const auto moving =
        tree_from<dyn>(cluster(dwarf("1", 15) + dwarf("2", 20, {4, 4, 0}, {0, 0, 2}), 0,
                               "  density_center_time = 0\n"
                               "  density_center_pos = 1 0 0\n"
                               "  density_center_vel = 0 0 1\n"));
    revive_stars(*moving);
    const captured_errors from_density_center;
    print_massive_stars(*moving, {.mass = 10, .number = 1.6}, {}, true);
    const auto centred = lines_of(from_density_center.text());
    ASSERT_EQ(centred.size(), 5);
    EXPECT_THAT(centred[2], HasSubstr("r_cod    v_cod"));
    // The centre moves at 1 along z, so the speed of 2 becomes 1, and the star at rest below gets
    // 1 as well.
    EXPECT_THAT(numbers_in(centred[3]), testing::ElementsAre(2, 20, 5, 1));
    EXPECT_THAT(numbers_in(centred[4]), testing::ElementsAre(1, 15, 1, 1));
}

TEST(massive_stars, list_a_multiple_with_a_low_index_or_a_heavy_member)
{
    // A member with index 10 is enough and one with 11 is not, while index 0 does not count as
    // low. The mass limit looks at single members: in the last row the pair weighs 10.9, above the
    // limit of 10, but its heavier star has 9.9.
    const struct {
        const char *first, *second;
        real second_mass;
        bool listed;
    } cases[] = {{"0", "50", 1, false},
                 {"10", "50", 1, true},
                 {"11", "50", 1, false},
                 {"11", "50", 10, true},
                 {"11", "50", 9.9, false}};
    for (const auto& [first, second, second_mass, listed] : cases) {
        const auto root = tree_from<dyn>(cluster(
            particle({.label = "pair",
                      .mass = 1 + second_mass,
                      .daughters = dwarf(first, 1, {0.1, 0, 0}) + dwarf(second, second_mass)})));
        revive_stars(*root);
        const captured_errors report;
        print_massive_stars(*root, {.mass = 10, .number = 10}, {1, 0, 0}, true);
        EXPECT_EQ(report.text().find("pair") != std::string::npos, listed) << report.text();
        EXPECT_EQ(report.text() == "            (none)\n", !listed) << report.text();
    }
}

/// A star of 1 Msun and 1 Rsun with a heavier and smaller companion, on a circle of this size
/// [Rsun].
tree<hdyn> circular_pair(real separation)
{
    // Positions are in parsecs. With the total mass of 4 and a gravitational constant of 1, the
    // relative speed of a circular orbit is sqrt(4 / r).
    const real r = separation * solar_radius_in_parsec;
    // Equal light at sqrt(2) times the temperature means half the radius, because the light goes
    // as R^2 T^4.
    const std::string members =
        dwarf("1") + particle({"2",
                               3,
                               {r, 0, 0},
                               {0, std::sqrt(4 / r), 0},
                               star_lines("main_sequence", 3, 1, 5770 * std::sqrt(2))});
    return tree_from<hdyn>(cluster(particle({.label = "5", .mass = 4, .daughters = members})));
}

TEST(binary_profile_of_node, compares_radii_with_roche_lobes_without_a_double_star)
{
    // The lobes are 0.29 and 0.42 of the separation, and the radii 1 and 0.5.
    const std::pair<real, binary_type> cases[] = {{3.6, binary_type::synchronized},
                                                  {3.4, binary_type::semi_detached},
                                                  {1.25, binary_type::semi_detached},
                                                  {1.15, binary_type::contact}};
    // At 3.6 the lighter star's lobe is 3.6 * 0.29 = 1.04, just above its radius of 1, and at 3.4
    // it is 0.99, so that star fills it. The heavier one follows between 1.25 * 0.42 = 0.525 and
    // 1.15 * 0.42 = 0.483, on the two sides of its radius of 0.5.
    for (const auto& [separation, type] : cases) {
        const binary_profile profile =
            binary_profile_of_node(*circular_pair(separation)->get_first_daughter());
        EXPECT_EQ(profile.binary_type, type) << separation;
        EXPECT_NEAR(profile.semi_major_axis, separation, 1e-9);
        // The primary is the heavier star, although it is the second daughter.
        EXPECT_EQ(profile.primary.total_mass, 3);
    }
}

TEST(binary_profile_of_node, takes_the_elder_of_two_equal_stars_for_the_primary)
{
    // The stars are 2r apart with a total mass of 2, so their relative speed is sqrt(2 / (2r)),
    // and each moves with half of it. That makes the axis 2 * 50 = 100 solar radii.
    const real r = 50 * solar_radius_in_parsec, v = std::sqrt(2 / (2 * r)) / 2;
    const auto root = tree_from<hdyn>(cluster(particle(
        {.label = "5",
         .mass = 2,
         .daughters =
             particle({"1", 1, {r, 0, 0}, {0, v, 0}, star_lines("carbon_dwarf", 1, 0.01, 2e4)}) +
             particle({"2", 1, {-r, 0, 0}, {0, -v, 0}, star_lines("main_sequence", 1)})})));
    const binary_profile profile = binary_profile_of_node(*root->get_first_daughter());
    // The masses do not decide here, so the first daughter becomes the primary, although the other
    // star is the brighter.
    EXPECT_EQ(profile.primary.stellar_type, stellar_type::carbon_dwarf);
    EXPECT_EQ(profile.secondary.stellar_type, stellar_type::main_sequence);
    EXPECT_NEAR(profile.semi_major_axis, 100, 1e-6);
}

TEST(adddouble_to_tree, can_put_a_binary_at_a_random_phase_of_its_orbit)
{
    const auto root = circular_pair(500);
    const captured_errors report;
    adddouble_to_tree(*root, 0, binary_type::detached, mass_losses{});

    const hdyn& first = *root->get_first_daughter()->get_first_daughter();
    const hdyn& second = *first.get_next_sister();
    const vec3 between = (second.get_pos() - first.get_pos()) / solar_radius_in_parsec;
    // The orbit is circular, so the separation stays at 500 at any phase.
    EXPECT_NEAR(length(between), 500, 1e-6);
    // The pair was built along x with y = 0. A y of more than one solar radius shows that it has
    // been moved along its orbit.
    EXPECT_GT(std::abs(between.y), 1);
    // The stars weigh 1 and 3, and their centre of mass now lies at the origin of the pair. In
    // circular_pair the first star was there instead.
    EXPECT_NEAR(length(first.get_pos() + 3 * second.get_pos()), 0, 1e-15);
}

TEST(adddouble_to_tree, says_how_many_pairs_have_no_orbit)
{
    // The two stars of this pair share one place and one velocity, so no orbit can be found for
    // them. The single star 3 is not a pair and does not add to the count.
    const auto still = tree_from<hdyn>(cluster(
        particle({.label = "5", .mass = 2, .daughters = dwarf("1") + dwarf("2")}) + dwarf("3")));
    const auto orbiting = circular_pair(500);
    for (const auto* root : {&still, &orbiting}) {
        const captured_errors report;
        adddouble_to_tree(**root, 0, binary_type::detached);
        // The line about pairs left out appears only when there are some.
        if (root == &still)
            EXPECT_THAT(report.text(), HasSubstr("pairs left out for lack of an orbit: 1\n"));
        else
            EXPECT_THAT(report.text(), testing::Not(HasSubstr("left out")));
    }
}

}  // namespace
}  // namespace quillon
