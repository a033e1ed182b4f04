/*
 * Runs the node programs in shell pipelines and compares what they print, write and return with
 * fixed text or numbers worked out by hand. Reports such as those of tree_print and mass_histogram
 * come from standard error, while snapshots travel on standard output and are parsed back into
 * trees where masses, leaf counts or log entries matter. Reading a snapshot back also sets the
 * shared star_scales, which one test inspects afterwards.
 */
#include "node/tree_search.h"
#include "std/quantities.h"
#include "support/reports.h"
#include "support/shell.h"
#include "support/snapshots.h"

namespace quillon {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;

/// A root with the leaf 2 and the pair 1, which holds 4 and 3.
const std::string small_hierarchy =
    "gen_nodes -n 2 -m 2 | attach_daughter -i 1 -j 4 -m 0.25 | attach_daughter -i 1 -j 3";

TEST(node_programs, build_and_print_a_hierarchy)
{
    // The total mass 2 shared by two leaves gives each 1, and the expected text shows no m for
    // them.
    EXPECT_EQ(run(small_hierarchy + " | tree_print").err,
              "?        m = 2\n  1\n    4        m = 0.25\n    3\n  2\n");
    // Daughters are sorted in the name, not listed as attached: 4 was attached before 3, yet 3
    // comes first, and the leaf 2 precedes the pair.
    EXPECT_EQ(run(small_hierarchy + " | normal_form").err, "(#2,(#3,#4))\n");
    EXPECT_EQ(run(small_hierarchy + " | show_subtrees | tree_io_check").err,
              "1\n  4\n  3\nNormal exit\n");
    EXPECT_EQ(run("gen_single_node -i -m 3 | tree_print").err, "1        m = 3\n");
    EXPECT_EQ(run("gen_single_node | normal_form").err, "()\n");
    // Only a negative index stands for none.
    EXPECT_EQ(run("tree_print", "(Particle\n(Particle\ni = 0\n)Particle\n)Particle\n").err,
              "?\n  0\n");
    // The index -1 is that of a node without one, here the root.
    EXPECT_EQ(run("gen_nodes -n 1 | attach_daughter -i -1 -j 2 | normal_form").err, "(#1,#2)\n");
}

TEST(node_programs, refuse_what_they_cannot_use)
{
    // Limits are checked before input is read: without a snapshot, plain assign_masses complains
    // of the missing input, but with -l 2 of the limits. In the last case each mass of 1e308 fits
    // a double, while the sum of the two does not.
    const std::pair<const char*, const char*> cases[] = {
        {"gen_nodes -n 0", "error: gen_nodes: N > 0 required!"},
        {"gen_nodes -m 0", "error: gen_nodes: M > 0 required!"},
        {"attach_daughter", "error: attach_daughter: no input nodes provided"},
        {"gen_nodes | attach_daughter -i 5", "error: attach_daughter: no such parent"},
        {"gen_nodes | attach_daughter -j 1 | normal_form", "error: precedes: identical names!"},
        {"gen_nodes -n 300 | normal_form", "error: construct_node: buffer overflow."},
        // 225 nodes make a name of 1018 characters, and the node 10000 seven more.
        {"gen_nodes -n 225 | attach_daughter -j 10000 | normal_form",
         "error: construct_node: buffer overflow."},
        {"assign_masses", "error: assign_masses: no snapshot on standard input"},
        {"assign_masses -l 2", "error: assign_masses: Illegal mass limits"},
        {"assign_masses -l 0", "error: assign_masses: Illegal mass limits"},
        {"gen_nodes | assign_masses -F Kroupa -l 0.01 -u 0.05", "gives no masses between"},
        {"gen_nodes -n 2 | assign_masses -l 1e308 -u 1e308", "not finite"},
    };
    for (const auto& [command, message] : cases) expect_refusal(command, message);
    // The longest name that fits has 1024 characters: 1018 for 225 nodes and 6 for ",#1000". The
    // newline makes 1025.
    EXPECT_EQ(run("gen_nodes -n 225 | attach_daughter -j 1000 | normal_form").err.size(), 1025u);
    expect_refusal(
        "normal_form", "error: first_char: NULL label",
        "(Particle\n(Particle\nname = (,)\n)Particle\n(Particle\n)Particle\n)Particle\n");
    // The name of a mass function is case-sensitive; with a capital K it is accepted.
    EXPECT_EQ(run("assign_masses -F kroupa").status, 255);
    // Both limits must be given and above 0.
    for (const char* limits : {"-l 1", "-l 0 -u 2", "-l 2 -u 0", "-l -1 -u 2"}) {
        const outcome refused = run(concat("average_star_mass ", limits));
        EXPECT_EQ(refused.status, 2) << limits;
        EXPECT_EQ(refused.out, "") << limits;
    }
}

TEST(attach_daughter, nests_as_deep_as_a_snapshot_may)
{
    // A chain whose deepest node, 1, lies at this depth below the root.
    const auto nested = [](int depth) {
        std::string text;
        for (int level = 0; level < depth; ++level) text += "(Particle\n";
        text += "(Particle\ni = 1\n)Particle\n";
        for (int level = 0; level < depth; ++level) text += ")Particle\n";
        return text;
    };
    // The new daughter lands one level below node 1, here at depth 2000, and the result must still
    // read back. Starting one level deeper puts it at 2001, which is refused.
    EXPECT_EQ(run("attach_daughter -i 1 -j 2 | tree_io_check >/dev/null", nested(1999)).status, 0);
    expect_refusal("attach_daughter -i 1 -j 2", "chapters are nested more than 2000 deep",
                   nested(2000));
}

TEST(thin_snapshots, keeps_the_chosen_snapshots_and_tells_how_it_ended)
{
    // By default every second snapshot is kept, from the first on. With -k 3 -s 1 the first is
    // passed over and then every third kept, so 2 and 5. Status 1 tells that the -x count was
    // reached, even on the last snapshot, or that the stream ended before -s was satisfied.
    const struct {
        const char* options;
        std::vector<int> kept;
        int status;
    } cases[] = {
        {"", {1, 3, 5}, 0},     {"-k 3 -s 1", {2, 5}, 0}, {"-x 2", {1, 3}, 1},
        {"-x 3", {1, 3, 5}, 1}, {"-s 7", {}, 1},
    };
    // Snapshot n has n leaves, so counting leaves in the output tells which snapshots were kept.
    const std::string stream = output_of("for n in 1 2 3 4 5; do gen_nodes -n $n; done");
    for (const auto& c : cases) {
        const outcome result = run(concat("thin_snapshots ", c.options), stream);
        std::vector<int> kept;
        for (const auto& root : trees_from(result.out)) kept.push_back(count_leaves(*root));
        EXPECT_EQ(kept, c.kept) << c.options;
        EXPECT_EQ(result.status, c.status) << c.options;
    }
    // Skipped snapshots are numbered from 0 in the messages.
    EXPECT_EQ(run("thin_snapshots -s 2", stream).err,
              " skipping snapshot 0\n skipping snapshot 1\n");
}

TEST(assign_masses, rescales_renumbers_and_records)
{
    const auto root =
        tree_from(output_of("gen_nodes -n 50 | assign_masses -l 0.1 -u 10 -m 2 -i -s 7"));
    EXPECT_NEAR(sum_daughter_masses(*root), 2, 1e-14);
    EXPECT_EQ(getiq(root->get_log_chapter(), "random number generator seed"), 7);
    // With -i the heaviest star gets index 1; the comparison with i + 1 reaches the last index,
    // 50.
    for (int i = 1; i < 50; ++i)
        EXPECT_GT(find_node_by_index(i, *root)->get_mass(),
                  find_node_by_index(i + 1, *root)->get_mass());
    EXPECT_THAT(output_of("gen_nodes -n 3 | assign_masses -F Kroupa"),
                HasSubstr("\n         Kroupa mass function, total mass =     3.00\n"));
    // An initial mass that the snapshot records becomes the new total, to 15 digits.
    const auto planted =
        tree_from(output_of("gen_plummer -n 3 -s 1 | assign_masses -l 0.1 -u 10 -s 2"));
    EXPECT_STREQ(get_string_quantity(planted->get_log_chapter(), "initial_mass"),
                 formatted("%.15g", sum_daughter_masses(*planted)).c_str());
}

TEST(assign_masses, leaves_length_and_time_scales_alone)
{
    // An unset mass scale becomes one over the new total mass; a set one stays.
    for (const auto& [given, kept] : {std::pair{"-1", 0.25}, {"0.5", 0.5}}) {
        // Equal limits fix the only star's mass at 4, hence 1 / 4 = 0.25 for the unset scale. The
        // returned tree is dropped, since the call is needed only for the scales that reading
        // sets.
        tree_from(output_of("assign_masses -l 4 -u 4",
                            concat("(P\n(S\nmass_scale = ", given,
                                   "\nsize_scale = 3\ntime_scale = 5\n)S\n(P\n)P\n)P\n")));
        EXPECT_EQ(star_scales.mass_scale, kept) << given;
        EXPECT_EQ(star_scales.size_scale, 3);
        EXPECT_EQ(star_scales.time_scale, 5);
    }
}

TEST(mass_histogram, counts_every_star)
{
    for (int seed = 1; seed <= 10; ++seed) {
        const std::vector<real> table =
            numbers_in(output_of(concat("gen_nodes -n 200 | assign_masses -e -1 -l 0.1 -u 30 -s ",
                                        seed, " | mass_histogram -b 7 2>&1")));
        // Seven bins give two numbers each: the logarithm of the mass at the centre and that of
        // the fraction of stars per unit mass.
        ASSERT_EQ(table.size(), 14u);
        const real half_width = (table[2] - table[0]) / 2;
        // Undoes the logarithms: each density times its bin's width in mass, 10^(x + h) - 10^(x -
        // h), is the fraction of stars in that bin. If no star is lost at the edges, the fractions
        // add up to 1.
        real fraction = 0;
        for (std::size_t j = 0; j < table.size(); j += 2)
            fraction += std::pow(10, table[j + 1] + table[j]) *
                        (std::pow(10, half_width) - std::pow(10, -half_width));
        EXPECT_NEAR(fraction, 1, 1e-3) << seed;
    }
}

TEST(mass_histogram, prints_the_extremes_and_the_mean_when_told)
{
    std::string stars;
    for (const int mass : {1, 10, 100})
        stars += concat("(Particle\n(Dynamics\nm = ", mass, "\n)Dynamics\n)Particle\n");
    const std::string snapshot = "(Particle\n" + stars + ")Particle\n";
    // Two bins, a decade wide: 1 and 10 fall in the first (10 on its upper edge), 100 in the second.
    const std::string bins = "0.5  -1.13033\n1.5  -2.43136\n";
    // The first bin holds 2 of 3 stars over a mass range of 9, and log10(2 / 3 / 9) = -1.13033;
    // the second holds 1 of 3 over 90, which gives -2.43136.
    EXPECT_EQ(run("mass_histogram -b 2", snapshot).err, bins);
    EXPECT_EQ(run("mass_histogram -b 2 -v", snapshot).err,
              "min_mass = 1\nmax_mass = 100\nmean_mass = 37\n" + bins);
    // Without bins nothing is printed, not even the extremes that -v asks for.
    EXPECT_EQ(run("mass_histogram -b 0 -v -v", snapshot).err, "");
    EXPECT_EQ(lines_of(run("mass_histogram", snapshot).err).size(), 25u);
    // Equal masses of 1/4 fill a first bin of no width.
    EXPECT_EQ(run("gen_nodes -n 4 | mass_histogram -b 2").err, "-0.60206  inf\n-0.60206  ---\n");
    // The bins are logarithmic in mass, so a mass of 0 has no place in them.
    expect_refusal("gen_nodes -n 2 | attach_daughter -m 0 | mass_histogram",
                   "error: mass_histogram: every mass must be above 0");
}

TEST(average_star_mass, gives_the_analytic_means)
{
    // The mean is the integral of m^(e + 1) over that of m^e, times the factor -f. Exponents -1
    // and -2 each turn one integral into a logarithm: for 1 to 2 and -1 it is (2 - 1) / ln 2.
    // Limits may come in either order or coincide. The last two cases would overflow if powers
    // were taken directly, as 1e200 squared exceeds a double.
    const std::pair<const char*, real> cases[] = {
        {"-l 1 -u 2 -e -1", 1 / std::log(2)}, {"-l 1 -u 2 -e -2", 2 * std::log(2)},
        {"-l 3 -u 1 -e 0 -f 2", 4},           {"-l 3 -u 3", 3},
        {"-l 0.1 -u 100", 0.351369},          {"-l 1 -u 4 -e -1.5", 2},
        {"-l 1 -u 10 -e 1e17", 10},           {"-l 1e-200 -u 1e200 -e 0 -f 1e-200", 0.5},
    };
    for (const auto& [options, mean] : cases)
        EXPECT_THAT(numbers_in(output_of(concat("average_star_mass ", options))),
                    ElementsAre(DoubleNear(mean, 1e-5)))
            << options;
    // The limits are reported in ascending order although given reversed.
    EXPECT_EQ(output_of("average_star_mass -l 3 -u 1 -e 0 -v"), "ml = 1, mu = 3, <m> = 2\n");
}

}  // namespace
}  // namespace quillon
