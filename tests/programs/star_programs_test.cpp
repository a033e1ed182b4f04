/*
 * Runs the stellar programs in shell pipelines and checks the stars they make, evolve or refuse. A
 * pipeline has a fixed order: nodes are made and given masses, attach_stars adds the units and the
 * stars, and evolve_star_set ages them; evolve_one_star needs no input and reports on its error
 * stream. Results are read in two ways, as text through star_lines, number_after and lines_of
 * where exact digits matter, and as values through tree_from and stars_in. Expected numbers follow
 * from the unit relation T = 21 sqrt(Q R^3 / M) or from the mass formulas quoted beside them.
 */
#include <algorithm>
#include <iterator>
#include <sstream>

#include "star/star_chapter.h"
#include "support/reports.h"
#include "support/shell.h"
#include "support/snapshots.h"

namespace quillon {
namespace {

using testing::HasSubstr;

// attach_stars gets no -M here, so the node masses, from 0.01 to 150, are taken as solar masses.
// The wide range lets one run cover stars that have hardly changed and stars that are long dead.
const std::string cluster =
    "gen_nodes -n 150 | assign_masses -x -1 -l 0.01 -u 150 -s 1 | attach_stars -R 1";

// Walks the leaves, so the members of a group count and the group's own node does not. A node
// without daughters is its own leaf, which lets a test pass in a single star. Each leaf must
// already carry a Star chapter.
std::vector<star_chapter_values> stars_in(const node& root)
{
    std::vector<star_chapter_values> stars;
    for (const node& leaf : leaves(root))
        stars.push_back(extract_story_chapter(*leaf.get_starbase()->get_star_chapter()));
    return stars;
}

/// The lines of the Star chapters, but for the type: a helium giant comes back as a helium star.
std::vector<std::string> star_lines(const std::string& snapshot)
{
    std::vector<std::string> lines = lines_of(snapshot);
    // Keeps the lines whose first underscore is the fourth character, which is two spaces, one
    // letter and the underscore, as in "  M_rel". In a Type line the first underscore comes later,
    // inside the name of the type, and size_scale has it at index 4.
    std::erase_if(lines, [](const std::string& line) { return line.find('_') != 3; });
    return lines;
}

TEST(attach_stars_program, derives_the_unit_that_is_missing)
{
    const std::string nodes = "gen_nodes -n 100 | attach_stars -M 1000 ";
    // time_scale is the reciprocal of the time unit: 21 sqrt(0.5 / 1000) = 0.4696 for Q = 0.5 and
    // R = 1.
    EXPECT_NEAR(1 / number_after(output_of(nodes + "-R 1"), "time_scale     ="), 0.4696, 1e-4);
    // Solved for the radius, R^3 = M (T / 21)^2 / Q = 1000 x 0.032 / 0.5 = 64, so R = 4.
    EXPECT_NEAR(2.255e-8 / number_after(output_of(nodes + "-T 3.7566"), "size_scale     ="), 4,
                1e-4);
    // The second attach_stars gets Q alone and has to take mass and radius from the snapshot.
    // Going from Q = 0.5 to 2 doubles the time unit, as it grows with sqrt(Q).
    EXPECT_NEAR(1 / number_after(output_of(nodes + "-R 1 | attach_stars -Q 2"), "time_scale     ="),
                2 * 0.4696, 1e-3);

    const outcome both = run(nodes + "-R 1 -T 1");
    EXPECT_THAT(both.err, HasSubstr("Warning: inconsistent units: new_t_vir = 1,  tv = 0.4695"));
    // When both units are given and disagree, the time from the command line is kept and the
    // derived 0.4695 appears in the warning alone.
    EXPECT_EQ(number_after(both.out, "time_scale     ="), 1);
    // 1000 solar masses shared by 100 equal nodes.
    EXPECT_DOUBLE_EQ(number_after(both.out, "M_rel  ="), 10);

    // T = 21 sqrt(Q R^3 / M) is 21 sqrt(0.5 * 8 / 100) = 4.2 for M = 100 and R = 2; a time unit
    // off by less than a relative 1e-4 passes without a warning.
    for (const auto& [time, warns] :
         {std::pair{"4.2", false}, {"4.2004", false}, {"4.19959", false}, {"4.20043", true}}) {
        SCOPED_TRACE(time);
        // 4.2004 is off by a relative 9.5e-5 and 4.19959 by 9.8e-5, both within the limit; 4.20043
        // is off by 1.02e-4 and warns.
        const outcome units = run(concat("gen_nodes -n 2 | attach_stars -M 100 -R 2 -T ", time));
        EXPECT_EQ(units.err.find("inconsistent units") != std::string::npos, warns);
        // The given time is used to the last digits, whether or not it agrees with the derived
        // one.
        EXPECT_NEAR(number_after(units.out, "time_scale     =") * std::stod(time), 1, 1e-12);
    }
}

TEST(attach_stars_program, takes_node_masses_as_solar_masses_without_a_mass_unit)
{
    // The snapshot's own mass unit, the sum of the masses, serves for the time unit alone.
    const std::string stars =
        output_of("gen_nodes -n 3 | assign_masses -l 1 -u 20 -s 1 | attach_stars -R 1");
    const auto root = tree_from(stars);
    real total = 0;
    for (const node& leaf : leaves(*root)) {
        const star_chapter_values made =
            extract_story_chapter(*leaf.get_starbase()->get_star_chapter());
        // Were the masses divided by their sum and multiplied by a unit again, rounding or a wrong
        // unit would show here. The envelope and core have to add up to the same mass.
        EXPECT_DOUBLE_EQ(made.m_rel, leaf.get_mass());
        EXPECT_NEAR(made.m_env + made.m_core, leaf.get_mass(), 1e-12);
        total += leaf.get_mass();
    }
    // Three masses of at least 1 each. A smaller total would mean that the masses had been
    // normalised, and then the time unit below would prove nothing.
    ASSERT_GT(total, 3);
    EXPECT_NEAR(1 / number_after(stars, "time_scale     ="), 21 * std::sqrt(0.5 / total), 1e-12);
}

TEST(attach_stars_program, makes_new_neutron_stars_without_spin_or_field)
{
    // One node of mass 1 with a unit of 1.4 makes a single star of 1.4 solar masses.
    const auto made = stars_in(
        *tree_from(output_of("gen_nodes -n 1 | attach_stars -M 1.4 -R 1 -s neutron_star")));
    ASSERT_EQ(made.size(), 1U);
    EXPECT_EQ(made[0].type, stellar_type::neutron_star);
    EXPECT_EQ(made[0].p_rot, 0);
    EXPECT_EQ(made[0].b_fld, 0);
}

TEST(attach_stars_program, leaves_evolved_stars_exactly_as_they_are)
{
    const std::string young = output_of(cluster);
    // The times run from hardly any change to long after most massive stars have died; -50 gives
    // random ages instead of a common time.
    for (const char* time : {"0.001", "4.3", "12", "300", "12000", "-50"}) {
        SCOPED_TRACE(time);
        const std::string evolved = output_of(concat("evolve_star_set -s 1 -t ", time), young);
        // Six lines for each of the 150 stars. Without this, two empty lists would count as equal
        // below.
        EXPECT_GE(star_lines(evolved).size(), 900U);
        // The comparison is by text, so attach_stars has to read each value and write it back with
        // the same digits.
        EXPECT_EQ(star_lines(output_of("attach_stars", evolved)), star_lines(evolved));
    }
}

TEST(star_programs, refuse_what_they_cannot_use)
{
    const std::string nodes = "gen_nodes -n 2 | ";
    // Two stars of one solar mass each. Both prefixes end in a pipe, so a case just adds the last
    // command.
    const std::string stars = nodes + "attach_stars -M 2 -R 1 | ";
    // A unit of 0 counts as missing when another has to be derived from it, so the message names
    // the one that could not be set. With -R and -T both given nothing is left to derive, and the
    // zero itself is refused. The sed command puts a minus sign before each envelope mass.
    const std::pair<std::string, const char*> cases[] = {
        {nodes + "attach_stars -R 1", "attach_stars: No mass scaling available."},
        {nodes + "attach_stars -M 1", "attach_stars: Unable to set time scaling"},
        {nodes + "attach_stars -M 0 -R 1", "attach_stars: Unable to set time scaling"},
        {nodes + "attach_stars -M 1 -T 0", "attach_stars: Unable to set radius scaling"},
        {nodes + "attach_stars -M 0 -R 1 -T 1", "must be positive"},
        {nodes + "attach_stars -M 1 -R 1 -s static_star", "No default stellar type"},
        {"attach_stars -s white_dwarf", "unknown stellar type \"white_dwarf\""},
        {stars + "sed 's/M_env  =  /&-/' | evolve_star_set", "has a negative mass"},
        {stars + "evolve_star_set -t 1e300", "cannot evolve star 1"},
        {"evolve_star_set -n 0", "-n must be at least 1"},
        {"evolve_star_set", "no snapshot"},
        {"evolve_one_star", "usage: evolve_one_star -M # -R # -T # -t # -S # -s # [-c \"..\"]\n"},
        {"evolve_one_star -M 0", "must be positive"},
    };
    for (const auto& [command, message] : cases) expect_refusal(command, message);
    // Nodes that never went through attach_stars have no star to evolve.
    EXPECT_EQ(run(nodes + "evolve_star_set").status, 255);
}

TEST(star_programs, make_stars_only_within_the_range_of_the_fits)
{
    const std::string stars = "gen_nodes -n 2 | attach_stars -M 2 -R 1 | ";
    const std::string heavy_holes = "gen_nodes -n 2 | attach_stars -M 4e6 -R 1 -s black_hole | ";
    // insert_black_hole marks its particle, and sed takes the mark away. What remains is an
    // ordinary node of 0.5 x 0.99 = 0.495, which is 4.95e6 solar masses at a unit of 1e7.
    const std::string unmarked =
        "gen_plummer -n 100 -i -s 1 | insert_black_hole -M 0.5 | "
        "sed 's/black_hole = 1/black_hole = 0/' | ";
    const auto masses_of = [&](const char* mass) {
        // Sets each M_ value of the stars to the same number. In sed a back reference has one
        // digit, so \1 followed by 2e6 is the group and then the number. A star weighs its
        // envelope plus its core, hence 4e6 for 2e6.
        return concat(stars, "sed 's/\\(M_[a-z]* *=  \\).*/\\1", mass, "/' | ");
    };
    // Each row pairs a command with the start of its message; the common end is added in the loop.
    // The rows reach the range check from new stars, stored stars and the census, so that no
    // reader is left out. 1e-12 shared by two nodes gives 5e-13, just below the limit.
    const std::pair<std::string, const char*> refused[] = {
        {"evolve_one_star -M 1e-300 -t 2000", "has a mass of 1e-300 solar masses"},
        {"evolve_one_star -M 1e200", "has a mass of 1e+200 solar masses"},
        {"gen_nodes -n 2 | attach_stars -M 1e-12 -R 1", "has a mass of 5e-13 solar masses"},
        {masses_of("1e-319") + "evolve_star_set", "solar masses"},
        {masses_of("1e-319") + "attach_stars", "solar masses"},
        {masses_of("2e6") + "star_census", "has a mass of 4e+06 solar masses"},
        // An envelope and a core of 1e308 each weigh more than any finite mass.
        {stars + "sed 's/\\(M_[ec][a-z]* *=  \\).*/\\11e308/' | star_census",
         "has a mass of inf solar masses"},
        // Only a black hole may be heavier: by its marker, its type or its Star chapter.
        {unmarked + "attach_stars -M 1e7 -R 1", "has a mass of 4.95e+06 solar masses"},
        {"gen_nodes -n 2 | attach_stars -M 4e6 -R 1 -s neutron_star",
         "has a mass of 2e+06 solar masses"},
        {heavy_holes + "sed 's/black_hole/neutron_star/' | star_census",
         "has a mass of 2e+06 solar masses"},
    };
    for (const auto& [command, message] : refused)
        expect_refusal(command, concat(message, ", outside 1e-12 to 1e6"));

    // Both limits are stars; the population driver's own check has let its masses through.
    for (const char* mass : {"1e-12", "1e6"})
        EXPECT_EQ(run(concat("evolve_one_star -t 0.001 -M ", mass)).status, 0);
    // The companion of 1e-12 solar masses sits exactly on the lower limit, which belongs to the
    // range.
    EXPECT_EQ(run("Duet -M 1.987 -m 1e-12 -a 100 -T 1").status, 0);
}

TEST(star_programs, take_black_holes_of_any_finite_mass)
{
    const std::string plummer = "gen_plummer -n 100 -i -s 1 | ";
    const std::string units = " | attach_stars -M 1e7 -R 1";
    const std::string pair = "gen_nodes -n 2 | attach_stars -M 2 -R 1 -s black_hole | ";
    // hole_mass is expected of every black hole and star_mass of every other star. The latter is 0
    // in rows where all stars are holes and it is not used.
    const struct {
        std::string made;
        int holes;
        real hole_mass, star_mass;
    } cases[] = {
        // Half of the mass of the 99 other stars of 0.01, by the mass unit.
        {plummer + "insert_black_hole -M 0.5" + units, 1, 0.99 * 0.5 * 1e7, 0.01 * 1e7},
        // The innermost fifth of the model's mass.
        {plummer + "grow_central_mass -M 0.2" + units, 1, 0.2 * 1e7, 0.01 * 1e7},
        // Each of two nodes holds half of the mass unit.
        {"gen_nodes -n 2 | attach_stars -M 4e6 -R 1 -s black_hole", 2, 2e6, 0},
        {"gen_nodes -n 2 | attach_stars -M 2e300 -R 1 -s black_hole", 2, 1e300, 0},
        // A stored hole weighs its envelope and its core.
        {pair + "sed 's/\\(M_[a-z]* *=  \\).*/\\13e6/' | attach_stars", 2, 6e6, 0},
        {pair + "sed 's/\\(M_[ec][a-z]* *=  \\).*/\\18e307/' | attach_stars", 2, 1.6e308, 0},
    };
    for (const auto& [made, holes, hole_mass, star_mass] : cases) {
        SCOPED_TRACE(made);
        const std::string snapshot = output_of(made);
        // The census writes its counts to the error stream. The unevolved stars beside a hole are
        // not compact, so the number equals that of the holes.
        EXPECT_THAT(run("star_census", snapshot).err,
                    HasSubstr(concat("Number of compact stars = ", holes)));
        for (const char* reader : {"binary_census", "colour_magnitudes"})
            EXPECT_EQ(run(reader, snapshot).status, 0) << reader;

        const auto young = stars_in(*tree_from(snapshot));
        const auto aged = stars_in(*tree_from(output_of("evolve_star_set -s 1 -t 10", snapshot)));
        // The loop below reads both lists with one index, so their lengths must agree before it
        // starts.
        ASSERT_EQ(aged.size(), young.size());
        int found = 0;
        for (std::size_t i = 0; i < young.size(); ++i) {
            // A star's weight is the sum of its two parts. The parts may be as large as 8e307
            // each, because 1.6e308 is still below the largest double, about 1.8e308.
            const real mass = young[i].m_env + young[i].m_core;
            const bool hole = young[i].type == stellar_type::black_hole;
            found += hole;
            // The tolerance is relative, as the masses range from 1e5 to beyond 1e300 and no
            // absolute one would suit them all.
            EXPECT_NEAR(mass, hole ? hole_mass : star_mass, 1e-12 * mass);
            // Swallowing its envelope moves a hole's mass into its core.
            if (hole) {
                EXPECT_EQ(aged[i].type, stellar_type::black_hole);
                EXPECT_NEAR(aged[i].m_env + aged[i].m_core, mass, 1e-12 * mass);
            }
        }
        // Makes sure the checks on holes ran as often as expected; had the type been lost, the
        // branch above would be skipped without a failure.
        EXPECT_EQ(found, holes);
    }

    // Gives each node the mass 1e300. A unit of 1e10 carries the product past the largest double,
    // to infinity, while 1e8 gives 1e308 and stays finite.
    const std::string heavy_nodes = "gen_nodes -n 2 | sed 's/^  m  =  .*/  m  =  1e300/' | ";
    // The hole of the first row has 0.99 x 1e-13 = 9.9e-14 solar masses. In the last row each part
    // is finite, but their sum is not.
    const std::pair<std::string, const char*> refused[] = {
        {plummer + "insert_black_hole -M 1e-13 | attach_stars -M 1 -R 1", "9.9e-14"},
        {heavy_nodes + "attach_stars -M 1e10 -R 1 -s black_hole", "inf"},
        {pair + "sed 's/\\(M_[ec][a-z]* *=  \\).*/\\11e308/' | attach_stars", "inf"},  // 2e308
    };
    for (const auto& [command, mass] : refused)
        expect_refusal(command, concat("has a mass of ", mass,
                                       " solar masses, which must be finite and at least 1e-12"));
    // The nearest that are black holes.
    EXPECT_EQ(run(plummer + "insert_black_hole -M 1.02e-12 | attach_stars -M 1 -R 1").status, 0);
    // The first substitution sets M_rel and the core to 1e-12 and the second sets the envelope to
    // 0, so the sum is exactly the limit.
    EXPECT_EQ(
        run(pair + "sed 's/\\(M_[rc][a-z]* *=  \\).*/\\11e-12/; s/\\(M_env *=  \\).*/\\10/' | "
                   "attach_stars")
            .status,
        0);
    EXPECT_EQ(run(heavy_nodes + "attach_stars -M 1e8 -R 1 -s black_hole").status, 0);
}

TEST(evolve_star_set_program, evolves_members_of_groups_and_never_goes_back)
{
    // Node 1 becomes a group with members of 0.25 x 4 = 1 and 0.75 x 4 = 3 solar masses. The
    // second evolve_star_set continues from the 1000 Myr that the first one has written.
    const std::string evolved = output_of(
        "gen_nodes -n 2 -m 2 | attach_daughter -i 1 -j 3 -m 0.25 | attach_daughter -i 1 -j 4 -m "
        "0.75 | "
        "attach_stars -M 4 -R 1 | evolve_star_set -t 1000 | evolve_star_set -t 2000 -n 10");
    const auto stars = stars_in(*tree_from(evolved));
    // The two members and the node outside the group; the group itself carries no star of its own.
    ASSERT_EQ(stars.size(), 3U);
    for (const star_chapter_values& member : stars) {
        EXPECT_EQ(member.t_cur, 2000);
        // After 2000 Myr the star of one solar mass is still on the main sequence, and the heavier
        // two have become white dwarfs.
        EXPECT_EQ(member.type,
                  member.m_rel < 2 ? stellar_type::main_sequence : stellar_type::carbon_dwarf);
    }
}

TEST(evolve_star_set_program, leaves_a_neutron_star_as_it_is_when_it_has_reached_the_time)
{
    const std::string pulsar = output_of(
        "gen_nodes -n 1 | attach_stars -M 1.4 -R 1 -s neutron_star | evolve_star_set -t 10");
    ASSERT_THAT(pulsar, HasSubstr("Type   =  neutron_star"));
    // Evolving to the time already reached must not touch the star, not even in its last digit, so
    // the text is compared.
    EXPECT_EQ(star_lines(output_of("evolve_star_set -t 10", pulsar)), star_lines(pulsar));
}

TEST(evolve_star_set_program, random_ages_pass_the_lost_mass_to_the_nodes)
{
    // 40 equal stars of 20 solar masses. The command stops after -t so that each check can add its
    // own time.
    const std::string heavy =
        "gen_nodes -n 40 | attach_stars -M 800 -R 1 | evolve_star_set -s 3 -t ";
    for (const star_chapter_values& young : stars_in(*tree_from(output_of(heavy + "0"))))
        EXPECT_EQ(young.type, stellar_type::main_sequence);
    // Any positive time, however short, is the final time of every star.
    for (const star_chapter_values& young : stars_in(*tree_from(output_of(heavy + "0.5"))))
        EXPECT_EQ(young.t_cur, 0.5);

    // A negative time gives each star an age of its own below 20 Myr, instead of one final time
    // for all.
    const tree<node> root = tree_from(output_of(heavy + "-20"));
    int remnants = 0;
    for (const node& leaf : leaves(*root)) {
        const star_chapter_values aged = stars_in(leaf).front();
        // The clock of the snapshot stays at 0, while t_rel holds the random age.
        EXPECT_EQ(aged.t_cur, 0);
        EXPECT_TRUE(aged.t_rel > 0 && aged.t_rel < 20);
        // The node keeps its mass in units of 800 solar masses. The check fails if a star loses
        // mass and its node is not updated.
        EXPECT_DOUBLE_EQ(800 * leaf.get_mass(), aged.m_env + aged.m_core);
        remnants += is_remnant_type(aged.type);
    }
    // Stars of 20 Msun live for half of the 20 Myr.
    EXPECT_NEAR(remnants, 20, 9);

    // A group weighs what its members weigh after their loss.
    const tree<node> groups = tree_from(output_of(
        "gen_nodes -n 2 -m 2 | attach_daughter -i 1 -j 3 -m 0.25 | attach_daughter -i 1 -j 4 "
        "-m 0.75 | attach_stars -M 40 -R 1 | evolve_star_set -s 3 -t -30"));
    // The daughters were attached to node 1, which is the first below the root.
    const node& group = *groups->get_first_daughter();
    real members = 0;
    for (const node& member : daughters(group)) members += member.get_mass();
    // The members began with 0.25 + 0.75 = 1. Unless they have lost mass, the comparison with the
    // group below would hold even if nothing had been passed on.
    EXPECT_LT(members, 0.99);
    EXPECT_NEAR(group.get_mass(), members, 1e-15);
}

TEST(star_programs, default_to_what_their_help_states)
{
    // A star of 10 Msun leaves a neutron star of 2.25928 - 0.268264 m + 0.0228206 m^2
    // - 7.06583e-4 m^3 + 7.48965e-6 m^4 = 1.22701 Msun well before 100 Myr.
    const std::string life = run("evolve_one_star -S 1").err;
    // Compares a bare run with one that spells out each default. The whole report has to agree, so
    // a default that changes in the program but not here is noticed.
    EXPECT_EQ(life, run("evolve_one_star -S 1 -M 10 -t 100 -n 1 -s main_sequence -R 100 -T 1").err);
    EXPECT_THAT(lines_of(life).back(),
                HasSubstr("Time = 100 [Myear],  mass = 1.22701 [Msun],  radius = "));

    const std::string stars =
        "gen_nodes -n 3 | assign_masses -l 1 -u 20 -s 1 | attach_stars -M 30 -R 1 | ";
    // The report and the stars are both compared; the types, which star_lines drops, show up in
    // the report.
    const outcome set = run(stars + "evolve_star_set");
    const outcome told = run(stars + "evolve_star_set -t 100 -n 1");
    EXPECT_EQ(star_lines(set.out), star_lines(told.out));
    EXPECT_EQ(set.err, told.err);
    for (const star_chapter_values& aged : stars_in(*tree_from(set.out)))
        EXPECT_EQ(aged.t_cur, 100);
}

TEST(evolve_one_star_program, the_heaviest_stars_blow_42_msun_away_on_the_main_sequence)
{
    // The second value is what remains at the change: 85 - 42 = 43 and 100 - 42 = 58.
    for (const auto& [mass, left] : {std::pair{"85", "43"}, {"100", "58"}}) {
        SCOPED_TRACE(mass);
        const std::string life = run(concat("evolve_one_star -t 5 -M ", mass)).err;
        const std::size_t change = life.find("main_sequence_to_hyper_giant_at_time");
        ASSERT_NE(change, std::string::npos);
        const std::string line = concat(" Myr (old mass = ", left, ")\n");
        // Searching from the change onwards finds the time of that change and not one printed
        // earlier. The slice has the length of the expected text, so the line must end right after
        // the mass.
        EXPECT_EQ(life.substr(life.find(" Myr", change), line.size()), line);
    }
}

TEST(evolve_one_star_program, gives_a_hyper_giant_the_neutron_star_of_its_initial_mass)
{
    // 2.25928 - 0.268264 m + 0.0228206 m^2 - 7.06583e-4 m^3 + 7.48965e-6 m^4 at m = 10.
    const outcome life = run("evolve_one_star -M 10 -t 40 -S 1 -s hyper_giant");
    // Starting as a hyper giant has to lead to the same remnant as a whole life from 10 solar
    // masses, 1.22701, since the formula takes the initial mass.
    EXPECT_THAT(life.err, HasSubstr("hyper_giant_to_neutron_star_at_time"));
    EXPECT_THAT(lines_of(life.err).back(), HasSubstr("mass = 1.22701 [Msun]"));
}

TEST(evolve_one_star_program, a_pair_instability_destroys_helium_giants_from_100_to_below_300_msun)
{
    // The values stand on either side of both limits: 100 is destroyed and 99.9 is not, 299.9 is
    // destroyed and 300 is not.
    for (const auto& [mass, remnant] : {std::pair{"99.9", "black_hole"},
                                        {"100", "Disintegrated"},
                                        {"299.9", "Disintegrated"},
                                        {"300", "black_hole"}}) {
        SCOPED_TRACE(mass);
        const outcome life = run(concat("evolve_one_star -s helium_giant -t 1000 -M ", mass));
        EXPECT_THAT(lines_of(life.err).back(), testing::EndsWith(concat("   ", remnant)));
    }
}

TEST(star_programs, print_the_records_along_a_track_to_15_significant_digits)
{
    const auto digits = [](const std::string& number) {
        // Drops the exponent, the point and the sign, then leaves leading zeros out of the count:
        // "-0.00123e5" becomes "000123" and counts as 3. For a number of zeros alone the search
        // finds nothing, and min turns that into a count of 0.
        std::string mantissa = number.substr(0, number.find('e'));
        std::erase_if(mantissa, [](char c) { return c == '.' || c == '-'; });
        return mantissa.size() - std::min(mantissa.find_first_not_of('0'), mantissa.size());
    };
    const std::string stars = "gen_nodes -n 1 | attach_stars -M 10 -R 1 | evolve_star_set -t 40";
    // Both programs print the same kind of record on the error stream, one for a single star and
    // one for a star from a snapshot.
    for (const std::string& life : {run("evolve_one_star -S 1 -t 40").err, run(stars).err}) {
        const std::vector<std::string> lines = lines_of(life);
        // This line comes just before the record of a star on the Hertzsprung gap, so the fields
        // to count are on the next one.
        const auto gap = std::ranges::find(lines, " 5 0 0 0 0 0 0");
        ASSERT_LT(gap + 1, lines.end());
        std::istringstream record(*(gap + 1));
        std::size_t most = 0;
        // A number that ends in zeros may be printed shorter, so the longest field decides.
        for (std::string field; record >> field;) most = std::max(most, digits(field));
        EXPECT_EQ(most, 15U) << *(gap + 1);
    }
}

TEST(evolve_one_star_program, a_star_that_starts_disintegrated_has_no_size_and_no_light)
{
    const std::vector<std::string> lines =
        lines_of(run("evolve_one_star -s Disintegrated -M 1 -t 1").err);
    ASSERT_GE(lines.size(), 2U);
    // The last line is the summary and the one before it the final record.
    std::istringstream record(lines[lines.size() - 2]);
    std::vector<std::string> fields{std::istream_iterator<std::string>(record), {}};
    ASSERT_EQ(fields.size(), 15U);
    EXPECT_EQ(fields[6], "0");  // radius
    EXPECT_EQ(fields[7], "0");  // effective radius
    // A temperature of 1 K, the 0.01 Lsun of a new star, no bolometric correction and a
    // magnitude of 100.
    EXPECT_EQ(fields[8], "0");
    // Fields 8 and 9 are logarithms: 1 K gives 0 and 0.01 Lsun gives -2.
    EXPECT_EQ(fields[9], "-2");
    EXPECT_EQ(fields[10], "0");
    EXPECT_EQ(fields[11], "100");
    EXPECT_THAT(lines.back(), testing::EndsWith("radius = 0   Disintegrated"));
}

TEST(evolve_one_star_program, a_star_destroyed_in_its_life_is_left_without_size)
{
    // 150 Msun loses 42 Msun on the main sequence; the 108 Msun left end in a pair instability.
    const std::vector<std::string> lines = lines_of(run("evolve_one_star -M 150 -t 10 -S 1").err);
    int records = 0;
    for (auto line = lines.begin(); line + 1 < lines.end(); ++line) {
        // Picks out the line that precedes a record of a destroyed star. Records of the earlier
        // phases have a size and are passed over.
        if (*line != " 20 0 0 0 0 0 0") continue;
        std::istringstream record(*(line + 1));
        std::vector<std::string> fields{std::istream_iterator<std::string>(record), {}};
        ASSERT_EQ(fields.size(), 15U) << *(line + 1);
        EXPECT_EQ(fields[6], "0") << *(line + 1);  // radius
        EXPECT_EQ(fields[7], "0") << *(line + 1);  // effective radius
        ++records;
    }
    // At least one such record must have been seen, or the loop would have passed without checking
    // anything.
    EXPECT_GE(records, 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.back(), testing::EndsWith("radius = 0   Disintegrated"));
}

TEST(evolve_one_star_program, labels_a_helium_giant_with_an_envelope_by_its_temperature)
{
    // Its log T of 3.67 lies between 3.623 and 3.708, which is a K5 star; a remnant would be "he".
    const std::vector<std::string> lines =
        lines_of(run("evolve_one_star -s helium_star -M 3 -t 3 -S 1").err);
    // The report of a change takes four lines: the change, the spectral label, the line with the
    // type and the record. The offsets 1 to 3 below rely on this order.
    const auto change = std::ranges::find_if(lines, [](const std::string& line) {
        return line.starts_with("1 helium_star_to_helium_giant_at_time");
    });
    ASSERT_LT(change + 3, lines.end());
    EXPECT_EQ(*(change + 2), " 11 0 0 0 0 0 0");
    std::istringstream record(*(change + 3));
    std::vector<std::string> fields{std::istream_iterator<std::string>(record), {}};
    ASSERT_EQ(fields.size(), 15U);
    const real log_t = std::stod(fields[8]);
    // Confirms that the temperature lies in the K5 range, so that the label checked next is the
    // right one for this star.
    EXPECT_TRUE(log_t >= 3.623 && log_t < 3.708) << log_t;
    EXPECT_THAT(*(change + 1), testing::StartsWith("K5"));
}

TEST(evolve_one_star_program, warns_of_a_star_above_100_msun_and_goes_on)
{
    const std::string warning =
        "Mass of initial star is prefered to be \nwithin reasonable "
        "limits <0, 100] \nbut found (mass = ";
    // The limit itself is allowed, as the bracket after 100 in the message says.
    for (const auto& [mass, warns] : {std::pair{"100", false}, {"100.5", true}}) {
        SCOPED_TRACE(mass);
        const outcome life = run(concat("evolve_one_star -t 0.001 -M ", mass));
        EXPECT_EQ(life.status, 0);
        // The warning has to come first, before any record, and the second check makes sure that
        // it appears nowhere when it is not due.
        EXPECT_EQ(life.err.starts_with(concat(warning, mass, ")\n")), warns);
        EXPECT_EQ(life.err.find("prefered") != std::string::npos, warns);
    }
}

TEST(evolve_one_star_program, leaves_the_main_sequence_as_a_hyper_giant_from_25_msun)
{
    // 25 belongs to the hyper giants, and 24.99 takes the ordinary way through the Hertzsprung
    // gap.
    for (const auto& [mass, change] : {std::pair{"25", "main_sequence_to_hyper_giant"},
                                       {"24.99", "main_sequence_to_hertzsprung_gap"}})
        EXPECT_THAT(run(concat("evolve_one_star -t 6 -M ", mass)).err, HasSubstr(change)) << mass;
}

TEST(evolve_one_star_program, stops_a_remnant_every_1000_myr_but_not_again_at_an_end_on_a_step)
{
    // A phase without an end goes in steps of 1000 Myr: each step ends in a record, and an end
    // time that falls on a step is reached once, not twice.
    const auto records = [](const std::string& life) {
        const std::vector<std::string> lines = lines_of(life);
        // Counts the lines that consist of the label alone, one for each record of the neutron
        // star.
        return std::count(lines.begin(), lines.end(), "ns1");
    };
    // 1000 Myr is a single step that ends at the end time. 3000 Myr has stops at 1000, 2000 and
    // 3000, and a fourth record would mean that the end was reached twice.
    EXPECT_EQ(records(run("evolve_one_star -M 1.4 -s neutron_star -t 1000 -S 1").err), 1);
    EXPECT_EQ(records(run("evolve_one_star -M 1.4 -s neutron_star -t 3000 -S 1").err), 3);
}

TEST(evolve_one_star_program, prints_each_change_each_output_and_a_summary)
{
    const outcome life = run("evolve_one_star -M 5 -t 30000 -n 3");
    EXPECT_EQ(life.out, "");
    EXPECT_THAT(life.err, HasSubstr("1 super_giant_to_carbon_dwarf_at_time = 124.61 Myr"));
    // Three outputs over 30000 Myr come every 10000, so the record at 20000 is the second. It
    // follows the label of the white dwarf and the line with its type, and starts with the star's
    // number and the time.
    EXPECT_THAT(life.err, HasSubstr("wd1\n 12 0 0 0 0 0 0\n 1 20000 "));
    // The dots around the units match the square brackets, which would otherwise open a character
    // set. The regular expression has to fit the whole line.
    EXPECT_THAT(lines_of(life.err).back(),
                testing::MatchesRegex("Time = 30000 .Myear.,  mass = 0.924224 .Msun.,  radius = "
                                      "0.008[0-9]+   carbon_dwarf"));
}

}  // namespace
}  // namespace quillon
