/*
 * Runs the snapshot filters as commands, feeds them small hand-made clusters and compares the
 * snapshots and reports that come back with values worked out by hand. The input is text built by
 * with_density and eight_binaries, or a seeded Plummer model. Quantities stored on the root get as
 * much attention as the particles, because a filter that moves particles must also move, recompute
 * or drop each centre an earlier filter stored. Positions and velocities of particles are mostly
 * compared exactly, stored centres mostly within 1e-5.
 */
#include "node/dyn/centers.h"
#include "std/quantities.h"
#include "support/direct_sums.h"
#include "support/reports.h"
#include "support/star_snapshots.h"

namespace quillon {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;

const std::string plummer = "gen_plummer -n 200 -s 1 2>/dev/null";

// The density is written into the particle's own text, so the centre finders weigh a given number
// and the expected centres follow by hand.
std::string with_density(const std::string& label, real density, vec3 pos, vec3 vel)
{
    return particle(
        {label, 1, pos, vel, "", "", concat("  density_time = 0\n  density = ", density, '\n')});
}

// The odd digits in 5.00000123 matter to the exact comparisons after shift_to_density_center: a
// centre rounded to 5 would leave the second particle off the origin. The 1e-5 tolerance elsewhere
// lets them pass.
const std::string dense_pair = cluster(with_density("1", 1, {5, 0, 0}, {0, 0, 0}) +
                                       with_density("2", 2, {0, 5.00000123, 0}, {0, 0, 10}));

/// Binaries with the indices 1 to 8, each behind a single star.
std::string eight_binaries()
{
    std::string members;
    // Each round adds a single of mass 1 and a binary of mass 2, so the whole weighs 24. The
    // components move relative to their binary and their velocities cancel. The centre of mass
    // thus moves at (8 * 4, 16 * 4, 0) / 24 = (4/3, 8/3, 0).
    for (int i = 1; i <= 8; ++i)
        members += dwarf("0", 1, {}, {4, 0, 0}) +
                   particle({std::to_string(i),
                             2,
                             {1.0 * i, 0, 0},
                             {0, 4, 0},
                             "",
                             dwarf("a", 1, {}, {0, 0, 1}) + dwarf("b", 1, {}, {0, 0, -1})});
    return cluster(members);
}

TEST(center_finders, each_stores_its_own_centre_and_refuses_an_empty_input)
{
    // Equal masses put the centre of mass halfway, at (2.5, 2.5, 0). The mean density centre
    // weights by the square of the density: weights 1 and 4 give x = 5 * 1/5 = 1 and y = 5 * 4/5 =
    // 4.
    const struct {
        std::string program, key;
        vec3 pos;
    } cases[] = {
        {"find_mass_center", "com", {2.5, 2.5, 0}},
        {"find_max_density_center", "density_center", {0, 5, 0}},
        {"find_mean_density_center", "density_center", {1, 4, 0}},
        {"find_modified_center", "mcom", {2.5, 2.5, 0}},
        {"find_standard_center", "std_center", {2.5, 2.5, 0}},
    };
    for (const auto& [program, key, pos] : cases) {
        // Two snapshots go in and the second is examined, so a finder that stops after the first
        // fails.
        const auto roots = trees_from<dyn>(output_of(program, dense_pair + dense_pair));
        ASSERT_EQ(roots.size(), 2U);
        EXPECT_THAT(get_vector_quantity(roots[1]->get_dyn_chapter(), key + "_pos"),
                    IsNearVector(pos, 1e-5))
            << program;
        expect_refusal(program, "error: " + program + ": No N-body system on standard input");
    }
    // The modified centre keeps 90% of the nodes, in three passes, unless told otherwise.
    for (const std::string program : {"find_modified_center", "find_standard_center"}) {
        const tree<dyn> root = system_from(program, dense_pair);
        EXPECT_EQ(getrq(root->get_dyn_chapter(), "mcom_f"), 0.9) << program;
        EXPECT_EQ(getiq(root->get_dyn_chapter(), "mcom_n_iter"), 2) << program;
    }
    // Keeping every node, it takes the centre of mass afresh rather than the one stored.
    const tree<dyn> kept_all = system_from(
        "find_mass_center | sed 's/ com_pos = .*/ com_pos = 9 9 9/' | find_modified_center -f 1",
        dense_pair);
    EXPECT_THAT(get_vector_quantity(kept_all->get_dyn_chapter(), "mcom_pos"),
                IsNearVector(vec3{2.5, 2.5, 0}, 1e-5));
}

TEST(shell_radii, measures_about_the_stored_density_centre)
{
    std::string members;
    // The distances from the stored centre are 20 down to 1, outermost first, so the radii come
    // out right only if the particles get sorted. With equal masses, radius i holds i/20 of the
    // mass.
    for (int i = 20; i > 0; --i) members += dwarf("1", 1, {7, 1.0 * i, 0});
    const std::string input =
        cluster(members, 0, "  density_center_time = 0\n  density_center_pos = 7 0 0\n");

    // Five zones hold 4 particles each, which gives 4 8 12 16. No radius is smaller than that of
    // the innermost particle, hence the repeated 1 with -s.
    const std::pair<const char*, const char*> cases[] = {
        {"shell_radii", "r_lagr = 5 10 15\n"},
        {"shell_radii -n 1", "r_lagr = 5 10 15\n"},
        {"shell_radii -n 2", "r_lagr = 10\n"},
        {"shell_radii -n 5", "r_lagr = 4 8 12 16\n"},
        {"shell_radii -s", "r_lagr = 1 1 1 1 2 5 10 15 18\n"},
        {"shell_radii -s -t", "r_lagr = 2 4 6 8 10 12 14 16 18\n"},
    };
    for (const auto& [command, report] : cases) EXPECT_EQ(run(command, input).err, report);
    // The input stores no velocity for its centre, and lagr_vel comes out as zero.
    EXPECT_THAT(output_of("shell_radii", input),
                HasSubstr("  boolfn = 0\n  n_nodes = 20\n  lagr_time = 0\n  lagr_pos = 7 0 0\n"
                          "  lagr_vel = 0 0 0\n  pos_type = density center\n  n_lagr = 3\n"
                          "  r_lagr = 5.000000 10.000000 15.000000\n"));
}

TEST(shell_radii, follows_a_cluster_that_has_been_moved)
{
    // The inner redirection silences the first shell_radii and the move, so the numbers come from
    // the last shell_radii alone. Had the centre stayed behind, the radii would be near 50.
    const auto radii_after = [](const std::string& move) {
        return numbers_in(
            run(plummer + " | (shell_radii | " + move + ") 2>/dev/null | shell_radii").err);
    };
    const std::vector<real> at_rest = radii_after("cat");
    ASSERT_EQ(at_rest.size(), 3U);
    for (const char* move :
         {"place_mass_center -r 50 0 0", "place_mass_center -r 50 0 0 | shift_to_mass_center"})
        EXPECT_THAT(radii_after(move), Pointwise(DoubleNear(1e-3), at_rest)) << move;
}

TEST(shell_radii, keeps_radii_that_overflow_a_line_out_of_the_snapshot)
{
    // The first run leaves three radii in the snapshot. The second cannot store its 49, and must
    // take the old ones out as well, or they would pass for its result.
    const outcome result = run(plummer + " | shell_radii 2>/dev/null | shell_radii -n 50");
    EXPECT_EQ(result.status, 0);
    EXPECT_THAT(result.err, HasSubstr("warning: "));
    EXPECT_EQ(numbers_in(result.err).size(), 49U);
    EXPECT_THAT(result.out, Not(HasSubstr("lagr")));
    EXPECT_TRUE(tree_from<dyn>(result.out));
}

TEST(frame_filters, move_the_stored_centres_with_the_particles)
{
    // The density centre is the second particle, moving at (0, 0, 10). Taking that off leaves the
    // first at -10 and turns the stored com_vel from 5 into -5.
    const auto shifted = system_from("find_mass_center | shift_to_density_center", dense_pair);
    EXPECT_EQ(shifted->get_first_daughter()->get_vel(), (vec3{0, 0, -10}));
    EXPECT_EQ(shifted->get_first_daughter()->get_next_sister()->get_pos(), vec3{});
    EXPECT_EQ(get_vector_quantity(shifted->get_dyn_chapter(), "density_center_pos"), vec3{});
    EXPECT_EQ(get_vector_quantity(shifted->get_dyn_chapter(), "com_vel"), (vec3{0, 0, -5}));

    const auto reversed = system_from("find_mass_center | reverse_velocities", eight_binaries());
    const dyn& binary = *reversed->get_first_daughter()->get_next_sister();
    EXPECT_EQ(binary.get_vel(), (vec3{0, -4, 0}));
    // Only the top-level bodies turn round; component a keeps its velocity relative to the binary.
    EXPECT_EQ(binary.get_first_daughter()->get_vel(), (vec3{0, 0, 1}));
    EXPECT_THAT(get_vector_quantity(reversed->get_dyn_chapter(), "com_vel"),
                IsNearVector(vec3{-4, -8, 0} / 3, 1e-5));
}

TEST(freeze_binaries, slows_only_the_binaries)
{
    for (const auto& [options, speed] : {std::pair{"", 0.0}, std::pair{" -f 0.25", 1.0}}) {
        const auto root = system_from(concat("freeze_binaries", options), eight_binaries());
        for (const dyn& body : daughters(*root))
            EXPECT_EQ(length(body.get_vel()), body.has_daughters() ? speed : 4);
    }
    // A centre of mass found before does not stay on once the binaries have stopped.
    const auto root = system_from("find_mass_center | freeze_binaries", eight_binaries());
    // The filter may drop the stored velocity or bring it up to date. If it is there, only the
    // singles still count: 8 * 4 / 24 = 4/3.
    if (has_quantity(root->get_dyn_chapter(), "com_vel")) {
        EXPECT_THAT(get_vector_quantity(root->get_dyn_chapter(), "com_vel"),
                    IsNearVector(vec3{4.0 / 3, 0, 0}, 1e-5));
    }
    // Nothing moves with -f 1, nor without binaries, so such a centre stays.
    const std::string singles =
        cluster(dwarf("1", 1, {}, {3, 0, 0}) + dwarf("2", 1, {2, 0, 0}, {1, 0, 0}));
    // Here the velocity must be present. For the two singles it is (3 + 1) / 2 = 2.
    const struct {
        std::string input;
        const char* options;
        vec3 com_vel;
    } unmoved[] = {{eight_binaries(), " -f 1", {4.0 / 3, 8.0 / 3, 0}}, {singles, "", {2, 0, 0}}};
    for (const auto& [input, options, com_vel] : unmoved) {
        const auto kept = system_from(concat("find_mass_center | freeze_binaries", options), input);
        ASSERT_TRUE(has_quantity(kept->get_dyn_chapter(), "com_vel")) << options;
        EXPECT_THAT(get_vector_quantity(kept->get_dyn_chapter(), "com_vel"),
                    IsNearVector(com_vel, 1e-5))
            << options;
    }
}

// Returns the indices of the binaries that have become single bodies, in snapshot order. The
// singles carry the label 0 and are passed over. Merging must keep the total mass at 24, whatever
// the options.
std::vector<int> merged_by(const std::string& options)
{
    const auto root = system_from("merge_chosen_binaries " + options, eight_binaries());
    EXPECT_EQ(direct_sums(*root).mass, 24);
    std::vector<int> merged;
    for (const dyn& body : daughters(*root))
        if (body.get_index() > 0 && !body.has_daughters()) merged.push_back(body.get_index());
    return merged;
}

TEST(merge_chosen_binaries, merges_the_chosen_ones)
{
    EXPECT_EQ(merged_by("").size(), 8U);
    EXPECT_EQ(merged_by("-o -1").size(), 8U);
    // A share of 0.25 of eight binaries is two, and 0.3 gives two as well; -o decides which.
    EXPECT_THAT(merged_by("-o 2 -f 0.25"), ElementsAre(3, 4));
    EXPECT_THAT(merged_by("-o 0 -f 0.3"), ElementsAre(3, 6));
    // The extremes must merge nothing rather than overflow: the reciprocal of 1e-320 is beyond a
    // double, and 2147483647 is the largest 32-bit int.
    for (const char* options : {"-o -2", "-f 1.5", "-o 0 -f 1e-320", "-o 2147483647"})
        EXPECT_THAT(merged_by(options), ElementsAre()) << options;
    EXPECT_EQ(run("merge_chosen_binaries -f 0.5", eight_binaries()).err,
              "merge_chosen_binaries: frac = 0.5,  option = 1,  merged = 4\n");
}

}  // namespace
}  // namespace quillon
