/*
 * Runs the programs that make star models and checks the snapshots and reports they write against
 * theory, against separately computed sums, or against another run. Most runs fix the seed, so a
 * statistical tolerance that holds once holds again; the few that take their seed from the clock
 * check only that it is reported, recorded or makes a difference. Distances come from radii_of in
 * snapshot order, which suits comparing two runs, and from sorted_radii_of in ascending order,
 * which suits comparing a model with its mass profile.
 */
#include <algorithm>

#include "node/tree_search.h"
#include "std/quantities.h"
#include "support/direct_sums.h"
#include "support/reports.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Distances are taken from the origin, not from the centre of mass, and only for the direct
// daughters of the root.
std::vector<real> radii_of(const dyn& root)
{
    std::vector<real> radii;
    for (const dyn& star : daughters(root)) radii.push_back(length(star.get_pos()));
    return radii;
}

// For n stars of equal mass, element k is about the radius that holds k/n of the mass, so element
// 256 of 512 gives the half-mass radius.
std::vector<real> sorted_radii_of(const dyn& root)
{
    std::vector<real> radii = radii_of(root);
    std::sort(radii.begin(), radii.end());
    return radii;
}

TEST(generators, make_models_in_standard_units)
{
    for (const char* const command :
         {"gen_plummer -n 300 -s 1", "gen_plummer -n 2 -r 1 -s 1", "gen_sphere -n 300 -s 2",
          "gen_king -n 300 -w 7 -s 3", "gen_king -n 300 -w 0.1 -b 0.5 -s 4",
          "gen_nodes -n 300 | assign_masses -u 20 -m 1 -s 5 | gen_king -w 5 -s 6"}) {
        SCOPED_TRACE(command);
        const tree<dyn> root = system_from(command);
        const direct_sums sums(*root);
        // Energy -1/4 with a virial ratio of 1/2 means kinetic energy 1/4 and potential energy
        // -1/2. The virial radius, mass squared over twice the depth of the potential, is then 1 /
        // (2 * 0.5) = 1, as recorded.
        EXPECT_NEAR(sums.mass, 1, 1e-13);
        EXPECT_NEAR(sums.energy(), -0.25, 1e-13);
        EXPECT_NEAR(sums.virial_ratio(), 0.5, 1e-13);
        EXPECT_LT(length(sums.moment) + length(sums.momentum), 1e-14);
        EXPECT_EQ(getrq(root->get_log_chapter(), "initial_rvirial"), 1);
    }
}

TEST(generators, repeat_themselves_for_a_seed)
{
    const auto radii = [](const char* command) { return radii_of(*system_from(command)); };
    // The sign of the depth makes no difference to the stars drawn; a different seed does.
    EXPECT_EQ(radii("gen_king -n 9 -w 4 -s 1"), radii("gen_king -n 9 -w -4 -s 1"));
    EXPECT_NE(radii("gen_king -n 9 -w 4 -s 1"), radii("gen_king -n 9 -w 4 -s 2"));

    const outcome from_clock = run("gen_plummer -n 9 -o");
    // The reported seed must be the one really used: given back through -s, it has to reproduce
    // each radius exactly.
    const int seed = static_cast<int>(number_after(from_clock.err, "gen_plummer: random seed = "));
    EXPECT_EQ(radii_of(*tree_from<dyn>(from_clock.out)),
              radii(concat("gen_plummer -n 9 -s ", seed).c_str()));

    // Without -s the seed comes from the clock, which is long past 1.
    const auto speeds = [](const std::string& command) {
        // Speeds are compared because the text alone fixes the positions gen_text gives. The two
        // letters serve as its input.
        std::vector<real> found;
        const tree<dyn> root = system_from(command, "ab\n");
        for (const dyn& n : daughters(*root)) found.push_back(length(n.get_vel()));
        return found;
    };
    for (const std::string command : {"gen_text -v 1", "gen_pythagorean | assign_plummer"})
        EXPECT_NE(speeds(command), speeds(command + " -s 1")) << command;
    for (const char* const generator : {"gen_binaries", "gen_planets"}) {
        const std::string out = output_of(concat("gen_pythagorean | ", generator));
        EXPECT_GT(number_after(out, "random number generator seed = "), 1) << generator;
    }
    for (const std::string model : {"gen_plummer -n 3", "gen_sphere -n 3", "gen_king -n 3 -w 4"}) {
        // With -o the seed goes to the error stream as well as into the snapshot, and both are
        // looked at.
        const outcome made = run(model + " -o");
        const std::string name = model.substr(0, model.find(' '));
        EXPECT_GT(number_after(made.err, name + ": random seed = "), 1) << model;
        EXPECT_GT(number_after(made.out, "random number generator seed = "), 1) << model;
    }
}

TEST(generators, scale_a_model_by_stretching_it_about_its_centre)
{
    // Scaled, each position is the unscaled one times the same positive factor.
    const tree<dyn> scaled = system_from("gen_plummer -n 5 -s 1");
    const tree<dyn> unscaled = system_from("gen_plummer -n 5 -s 1 -u");
    const dyn* other = unscaled->get_first_daughter();
    // The first star sets the factor and the others have to agree with it. The same seed makes
    // both runs draw the same stars in the same order, so the two lists can be walked side by
    // side.
    const real factor = length(scaled->get_first_daughter()->get_pos()) / length(other->get_pos());
    for (const dyn& particle : daughters(*scaled)) {
        EXPECT_THAT(particle.get_pos(), IsNearVector(factor * other->get_pos(), 1e-12));
        other = other->get_next_sister();
    }
}

TEST(generators, make_models_that_stay_in_equilibrium)
{
    const auto half_mass_radius = [](const dyn& root) { return sorted_radii_of(root).at(256); };
    for (const char* const generator : {"gen_plummer", "gen_king -w 5"}) {
        SCOPED_TRACE(generator);
        const std::string start = output_of(concat(generator, " -n 512 -s 1"));
        // The model is evolved to time 2. A start out of balance would swing in size and virial
        // ratio; the margins leave room for the noise of 512 stars.
        const tree<dyn> later = system_from("hermite_run -q -t 2 -a 0.2 -e 0.03", start);
        EXPECT_NEAR(direct_sums(*later).virial_ratio(), 0.5, 0.035);
        EXPECT_NEAR(half_mass_radius(*later) / half_mass_radius(*tree_from<dyn>(start)), 1, 0.08);
    }
}

TEST(gen_plummer, has_the_speeds_of_an_equilibrium_at_every_radius)
{
    // With scale length a, the mean square speed at r is 1 / (2 sqrt(r^2 + a^2)).
    const real a = 3 * pi / 16;
    // A Plummer model of unit mass has energy -3 pi / (64 a), so a = 3 pi / 16, about 0.589, gives
    // -1/4. That is the scale in which this unscaled model comes.
    const tree<dyn> root = system_from("gen_plummer -n 8000 -u -R -s 1");
    std::array<real, 4> quartiles{};
    int place = 0;
    // Each star adds its squared speed over the expected mean, divided by the 2000 stars of its
    // quarter, so a quarter in equilibrium sums to about 1. Integer division sends stars 0 to 1999
    // to the first quarter.
    for (const dyn& star : daughters(*root))
        quartiles.at(place++ / 2000) +=
            square(star.get_vel()) * 2 * std::hypot(length(star.get_pos()), a) / 2000;
    EXPECT_THAT(quartiles, testing::Each(testing::DoubleNear(1, 0.05)));
    // The radii are not sorted here, so the stars themselves must come from the centre outwards.
    // Half the mass of a Plummer model lies within 1.305 a.
    EXPECT_NEAR(radii_of(*root)[4000], 1.305 * a, 0.05);

    EXPECT_NEAR(sorted_radii_of(*system_from("gen_plummer -n 2000 -u -r 1 -s 1")).back(), 1, 0.03);
}

TEST(gen_sphere, fills_the_unit_ball_evenly_when_unscaled)
{
    // A share f of the mass lies within f^(1/3), and each velocity component is even on [-1, 1].
    const tree<dyn> root = system_from("gen_sphere -n 4000 -u -s 1");
    const std::vector<real> radii = sorted_radii_of(*root);
    // For a share of 0.5 this compares star 2000 of 4000 with the cube root of 0.5, about 0.794.
    for (const real share : {0.1, 0.5, 0.9})
        EXPECT_NEAR(radii.at(static_cast<std::size_t>(share * 4000)), std::cbrt(share), 0.015);
    EXPECT_NEAR(radii.back(), 1, 0.02);
    real speed_sq = 0;
    for (const dyn& star : daughters(*root)) speed_sq += square(star.get_vel()) / 4000;
    // A component spread evenly over [-1, 1] has a mean square of 1/3, and three of them add up to
    // 1.
    EXPECT_NEAR(speed_sq, 1, 0.03);
}

TEST(gen_king, samples_its_profile)
{
    // W0 = 7: in core radii the tidal radius is 33.71, and the virial radius 4.833.
    const tree<dyn> root = system_from("gen_king -n 2500 -w 7 -u -s 1");
    const std::vector<real> radii = sorted_radii_of(*root);
    // Dividing by 4.833 turns core radii into virial radii. Stars 1250 and 2250 of 2500 mark 50%
    // and 90% of the mass.
    EXPECT_NEAR(radii[1250] / 4.833, 0.8113, 0.06);
    EXPECT_NEAR(radii[2250] / 4.833, 2.590, 0.15);
    EXPECT_LT(radii.back(), 33.71);
    EXPECT_NEAR(direct_sums(*root).virial_ratio(), 0.5, 0.03);
    // This ratio comes from the profile, not from the stars drawn: 33.71 / 4.833 is about 6.975.
    // Without scaling, no virial radius is recorded.
    EXPECT_NEAR(getrq(root->get_log_chapter(), "initial_rtidal_over_rvirial"), 6.9752, 1e-4);
    EXPECT_FALSE(has_quantity(root->get_log_chapter(), "initial_rvirial"));
}

TEST(gen_king, records_the_true_mass_and_radius_of_given_particles)
{
    const tree<dyn> root = system_from("gen_nodes -n 30 -m 3 | gen_king -w 5 -s 1");
    EXPECT_NEAR(getrq(root->get_log_chapter(), "initial_mass"), 3, 1e-12);
    EXPECT_NEAR(getrq(root->get_log_chapter(), "initial_rvirial"),
                direct_sums(*root).virial_radius(), 1e-5);

    // The mass is kept to 15 digits and the radius, here (2/3)^2, to 6; where a snapshot at time 0
    // has no mass of its own, the set-up of its fields records the sum of its masses.
    const std::string thirds =
        "2 3 0  0.33333333333333333 0.33333333333333333  1 0 0 -1 0 0  0 0 0 0 0 0";
    EXPECT_THAT(output_of("import_columns | gen_king -w 3 -s 1", thirds),
                HasSubstr("  initial_mass = 0.666666666666667\n"
                          "  initial_rtidal_over_rvirial = 3.13106\n"
                          "  initial_rvirial = 0.444444\n"));
    EXPECT_THAT(output_of("import_columns | place_mass_center -n", thirds),
                HasSubstr("  initial_mass = 0.666666666666667\n"));
    // This snapshot is at time 0.5, so the sum of its masses is not recorded as the initial mass.
    EXPECT_THAT(output_of("import_columns | place_mass_center -n", "1 3 0.5  1  0 0 0  0 0 0"),
                testing::Not(HasSubstr("initial_mass")));
}

TEST(gen_king, summarises_its_model)
{
    // From a separate integration of King's equation in steps of 0.0002 core radii.
    const outcome summary = run("gen_king -n 2 -w 3 -s 1");
    // The values hang together: 4.699407 / 1.500899 = 3.131061, and the logarithm of 4.699407 to
    // base 10 is 0.672043. The bracket in "(c = " keeps the search from stopping at "Rt/Rc = ",
    // which ends in the same characters.
    const struct {
        const char* label;
        real value;
    } known[] = {{"V20/sig2 = ", 1.990184}, {"Mc/M = ", 0.349141},    {"Rt/Rc = ", 4.699407},
                 {"(c = ", 0.672043},       {"Rh/Rc = ", 1.258941},   {"Rvir/Rc = ", 1.500899},
                 {"Rc/Rvir = ", 0.666267},  {"Rh/Rvir = ", 0.838791}, {"Rt/Rvir = ", 3.131061}};
    for (const auto& [label, value] : known)
        EXPECT_NEAR(number_after(summary.err, label) / value, 1, 2e-5) << label;
    EXPECT_THAT(summary.err, HasSubstr("    w0 = 3  beta = 0  nprof ="));
    EXPECT_THAT(summary.out,
                HasSubstr("King model, w0 = 3.00, Rt/Rc = 4.699, Rh/Rc = 1.259, Mc/M = 0.349\n"));
}

TEST(gen_king, prints_tables_in_place_of_a_snapshot)
{
    const outcome scaled = run("gen_king -n 1 -w 3 -T 2");
    EXPECT_EQ(scaled.out, "");
    EXPECT_NEAR(number_after(scaled.err, "Rt/Rvir = "), 3.131075, 1e-4);
    // The last row is the edge of the model: the radius in column 5 is the tidal radius in virial
    // radii, and the mass within it, in column 9, is the whole.
    const std::vector<real> edge = numbers_in(lines_of(scaled.err).back());
    ASSERT_EQ(edge.size(), 10U);
    EXPECT_NEAR(edge[5], 3.131, 0.015);
    EXPECT_NEAR(edge[9], 1, 1e-6);

    // The raw table is in King's units: the central density is 1 and the central depth is w0,
    // so that the mass grows as 4 pi r^2 rho and the potential falls as 9 M / (4 pi r^2).
    const std::vector<std::string> raw = lines_of(run("gen_king -n 1 -w 3 -T 1").err);
    ASSERT_GT(raw.size(), 400U);
    EXPECT_THAT(raw[0], testing::StartsWith("1  -2.6"));
    const std::vector<real> centre = numbers_in(raw[0]);
    EXPECT_NEAR(centre.at(6), 1, 1e-4);
    EXPECT_NEAR(centre.at(7), 3, 1e-4);
    // The rows on either side of row 300 give slopes centred on it. Column 5 is the radius, 6 the
    // density, 7 the depth and 9 the mass within. The depth falls outwards, so its difference is
    // taken the other way round to keep the ratio positive.
    const std::vector<real> below = numbers_in(raw[299]), at = numbers_in(raw[300]),
                            above = numbers_in(raw[301]);
    const real dr = above.at(5) - below.at(5);
    const real r = at.at(5);
    EXPECT_NEAR((above.at(9) - below.at(9)) / dr / (4 * pi * square(r) * at.at(6)), 1, 1e-3);
    EXPECT_NEAR((below.at(7) - above.at(7)) / dr / (9 / (4 * pi) * at.at(9) / square(r)), 1, 1e-3);

    // Speeds drawn in each fifteenth of the profile stay below the escape speed, come near it,
    // and have the mean square speed of the profile.
    int zones = 0;
    for (const std::string& line : lines_of(run("gen_king -n 1 -w 3 -T 3").err)) {
        if (!line.starts_with("zone ")) continue;
        SCOPED_TRACE(line);
        // The numbers used are the first shell of the zone, the highest speed drawn, the escape
        // speed, and the mean square speed drawn and expected. Zones start 50 shells apart, so the
        // third starts at 100.
        const std::vector<real> zone = numbers_in(line);
        ASSERT_EQ(zone.size(), 6U);
        EXPECT_EQ(zone[0], 50 * zones++);
        EXPECT_LE(zone[2], zone[3]);
        EXPECT_GT(zone[2], 0.9 * zone[3]);
        EXPECT_NEAR(zone[4] / zone[5], 1, 0.04);
    }
    // Without this count, output with no zone lines at all would pass.
    EXPECT_EQ(zones, 15);
}

TEST(assign_plummer, slices_by_the_masses_whatever_the_root_says)
{
    // The root says 1, and the masses add up to 12.
    const tree<dyn> root = system_from("gen_pythagorean | assign_plummer -s 1");
    EXPECT_EQ(direct_sums(*root).mass, 12);

    // A particle without mass is no obstacle.
    const tree<dyn> with_massless =
        system_from("import_columns | assign_plummer -s 1", "2 3 0  0 1  0 0 0 1 0 0  0 0 0 0 0 0");
    ASSERT_TRUE(with_massless);
    EXPECT_EQ(direct_sums(*with_massless).mass, 1);

    const tree<dyn> heavy = system_from("gen_nodes -n 2000 -m 7 | assign_plummer -s 1");
    // The half-mass radius is 1.305 although the mass is 7, so the scale length is 1 here and does
    // not depend on the total mass.
    EXPECT_NEAR(sorted_radii_of(*heavy)[1000], 1.305, 0.03);
}

TEST(generators, lay_out_fixed_figures)
{
    const tree<dyn> triangle = system_from("gen_pythagorean -i");
    EXPECT_EQ(find_node_by_index(1, *triangle)->get_pos(), (vec3{1, 3, 0}));
    // The bodies start at rest with masses 3, 4 and 5, each opposite the side of its own length,
    // so the energy is -(3 * 4 / 5 + 3 * 5 / 4 + 4 * 5 / 3) = -769/60.
    EXPECT_DOUBLE_EQ(direct_sums(*triangle).energy(), -769.0 / 60);

    const tree<dyn> text = system_from("gen_text", "a b\n\n\tc\n");
    EXPECT_EQ(count_daughters(*text), 3);
    // The line number gives x and the column gives y, in steps of 0.1. Blank lines count, and a
    // tab takes one column, so the letters stand at (0, 0), (0, 2) and (2, 1). Their mean is (2/3,
    // 1), which leaves c at x = 0.1 * 4/3 = 0.4/3.
    EXPECT_THAT(find_node_by_index(3, *text)->get_pos(), IsNearVector(vec3{0.4 / 3, 0, 0}, 1e-15));
    EXPECT_NEAR(find_node_by_index(2, *text)->get_pos().y, 0.1, 1e-15);
    // To the last bit, as the grid from line -5 and column -20 gives it once the mean position of
    // the three is taken off.
    EXPECT_EQ(find_node_by_index(1, *text)->get_pos(),
              (vec3{-0.06666666666666665, -0.10000000000000009, 0}));
    EXPECT_EQ(find_node_by_index(3, *text)->get_pos(),
              (vec3{0.1333333333333333, -2.220446049250313e-16, 0}));
    for (const dyn& letter : daughters(*text)) EXPECT_EQ(letter.get_vel(), vec3{});

    EXPECT_THAT(radii_of(*system_from("gen_king -n 1 -w 5")), ElementsAre(0));
    // A depth of 16 is still accepted, with either sign; the refusals below begin just beyond it.
    EXPECT_THAT(radii_of(*system_from("gen_king -n 1 -w -16")), ElementsAre(0));
    // No stars at all is a valid Plummer model, a bare root, while gen_sphere and gen_king refuse
    // it.
    EXPECT_FALSE(system_from("gen_plummer -n 0")->has_daughters());
    EXPECT_EQ(count_daughters(*system_from("gen_sphere -n 1")), 1);
    EXPECT_EQ(count_daughters(*system_from("gen_plummer -n 3 -m 1")), 3);
}

TEST(generators, refuse_what_gives_no_model)
{
    // Several cases sit next to accepted ones, such as a mass cut of 1.1 beside the allowed 1. A
    // pair with masses 1 and 0 has no potential energy, so no stretching can give it the standard
    // energy. The masses -1 and 2 are refused although their sum is positive.
    const std::pair<const char*, const char*> cases[] = {
        {"gen_king -n 5", "gen_king: please specify the dimensionless depth with -w #"},
        {"gen_king -n 5 -w 3 -b 1", "gen_king: beta < 1 required"},
        {"gen_king -n 0 -w 3", "error: gen_king: n > 0 required"},
        {"gen_king -w 3", "error: gen_king: n > 0 required"},
        {"gen_king -n 5 -w -17", "error: gen_king: must specify w0 < 16"},
        {"gen_king -n 5 -w 16.01", "error: gen_king: must specify w0 < 16"},
        {"gen_king -n 5 -w 0", "give no model"},
        {"gen_king -n 5 -w 1e-9", "give no model"},
        {"gen_king -n 5 -w 3 -b -1e308", "give no model"},
        {"echo 2 3 0 1 0 0 0 0 1 0 0 0 0 0 0 0 0 | import_columns | gen_king -w 3",
         "cannot be scaled"},
        {"gen_plummer", "gen_plummer: specify the number # of particles with -n#"},
        {"gen_plummer -n -1", "n < 0 not allowed"},
        {"gen_plummer -n 5 -m 1.1", "mass cut"},
        {"gen_plummer -n 5 -m 0", "mass cut"},
        {"gen_plummer -n 5 -r 0", "radius cut"},
        {"gen_plummer -n 2000000000", "not enough memory"},
        {"gen_sphere -n 0", "gen_sphere: n < 1 not allowed"},
        {"gen_single_node | assign_plummer", "no particles with mass"},
        {"echo 2 3 0 -1 2 0 0 0 1 0 0 0 0 0 0 0 0 | import_columns | gen_king -w 3",
         "error: gen_king: a mass is negative"},
        {"echo | gen_text", "no text"},
    };
    for (const auto& [command, message] : cases) expect_refusal(command, message);
}

}  // namespace
}  // namespace quillon
