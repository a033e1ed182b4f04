#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "physics/stellar_formulas.h"
#include "support/reports.h"
#include "support/shell.h"

namespace quillon {
namespace {

using testing::HasSubstr;

struct history_line {
    int identity;
    real time, a, e;
    int type1;
    real m1;
    int type2;
    real m2;
};

std::vector<history_line> history_of(const std::string& options, const std::string& list = "")
{
    const scratch_folder folder;
    folder.write("list", list);
    const outcome result =
        folder.run("Duet " + options + " 2> log || { tail -40 log >&2; false; }");
    EXPECT_EQ(result.status, 0) << options << '\n' << result.err;
    // A sound evolution reports no state that it should not have reached.
    EXPECT_THAT(folder.read("log"), testing::Not(HasSubstr("ERROR"))) << options;

    std::vector<history_line> lines;
    for (const std::string& text : lines_of(folder.read("Duet.data"))) {
        std::vector<real> v = numbers_in(text);
        EXPECT_EQ(v.size(), 10) << text;
        v.resize(10);
        lines.push_back({static_cast<int>(v[0]), v[1], v[2], v[3], static_cast<int>(v[4]), v[5],
                         static_cast<int>(v[7]), v[8]});
    }
    return lines;
}

struct fates {
    real merged = 0;
    real disrupted = 0;
};

/// Checks what must hold for every history, and gives the shares of the two endings.
fates check_population(int count, const std::string& options)
{
    std::map<int, std::vector<history_line>> histories;
    for (const history_line& line : history_of(concat("-R -T 13500 -n ", count, ' ', options)))
        histories[line.identity].push_back(line);
    EXPECT_EQ(histories.size(), count);

    fates shares;
    for (const auto& [identity, lines] : histories) {
        SCOPED_TRACE(concat(options, ", binary ", identity));
        const real birth_mass = lines.front().m1 + lines.front().m2;
        real time = 0;
        for (const history_line& line : lines) {
            EXPECT_GE(line.time, time);
            EXPECT_LE(line.m1 + line.m2, birth_mass * (1 + 2e-5));
            time = line.time;
        }
        EXPECT_EQ(time, 13500);
        constexpr int disintegrated = 20;
        const history_line& last = lines.back();
        if (last.e >= 1 || (last.a > 0 && std::max(last.type1, last.type2) == disintegrated))
            shares.disrupted += 1.0 / count;
        else if (last.a == 0)
            shares.merged += 1.0 / count;
    }
    return shares;
}

// The figures in these tests come from a separate model of the same physics.

TEST(Duet, two_common_envelopes_leave_a_close_pair_of_helium_dwarfs)
{
    const history_line last = history_of("-M 2 -m 1.5 -a 200 -T 13500").back();
    EXPECT_EQ(last.time, 13500);
    EXPECT_EQ(last.e, 0);
    EXPECT_EQ(last.type1, 13);
    EXPECT_EQ(last.type2, 13);
    EXPECT_NEAR(last.m1, 0.404348, 2e-6);
    EXPECT_NEAR(last.m2, 0.382695, 2e-6);
    EXPECT_NEAR(last.a, 6.1693, 1e-4);
}

TEST(Duet, stable_transfer_strips_the_primary_and_widens_the_orbit)
{
    const auto lines = history_of("-M 10 -m 8 -a 100 -e 0 -T 100");
    const auto stripped = std::ranges::find(lines, 10, &history_line::type1);
    ASSERT_NE(stripped, lines.end());
    EXPECT_NEAR(stripped->time, 22.5005, 1e-4);
    EXPECT_NEAR(stripped->m1, 2.04961, 1e-5);
    EXPECT_NEAR(stripped->a, 584.554, 1e-3);
}

TEST(Duet, tides_round_off_a_close_eccentric_orbit_before_the_first_record)
{
    // The orbit keeps its semi-latus rectum (1 - e^2) a = 15 while its periastron moves out to five
    // radii of the primary.
    const history_line first = history_of("-M 5 -m 4 -a 20 -e 0.5 -T 1").front();
    EXPECT_EQ(first.time, 0);
    EXPECT_NEAR(first.a * (1 - first.e * first.e), 15, 3e-4);
    EXPECT_NEAR(first.a * (1 - first.e) / (5 * zams_radius(5)), 1, 3e-5);
}

TEST(Duet, a_population_is_sound_and_ends_in_the_known_shares)
{
    const fates shares = check_population(2000, "-m 1 -s 1");
    EXPECT_NEAR(shares.merged, 0.18, 0.025);
    EXPECT_NEAR(shares.disrupted, 0.025, 0.01);
}

TEST(Duet, massive_and_tight_populations_are_sound)
{
    check_population(1000, "-m 8 -A 3000 -s 2");
    check_population(500, "-m 0.05 -M 3 -x -1 -A 20 -s 3");
}

TEST(Duet, very_old_binaries_get_through_their_mergers)
{
    // By the time these dwarfs meet, a step of 1e-11 Myr no longer moves the clock.
    const auto lines = history_of("-R -n 30 -m 0.2 -M 0.4 -A 10 -T 2e6 -s 1");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().time, 2e6);
}

TEST(Duet, stops_at_a_merger_or_a_remnant_without_a_last_record)
{
    const history_line merger = history_of("-M 5 -m 1 -a 10 -T 1000 -D").back();
    EXPECT_EQ(merger.a, 0);
    EXPECT_LT(merger.time, 200);

    const history_line remnant = history_of("-M 5 -m 1 -a 1e5 -T 1000 -S").back();
    EXPECT_EQ(remnant.type1, 12);
    EXPECT_LT(remnant.time, 200);
}

TEST(Duet, merges_when_the_envelope_takes_away_more_than_the_orbit_can_spare)
{
    // The subgiant's envelope, most of the pair's mass, carries 1.75 times the orbit's specific
    // angular momentum: what is left puts the core and the companion inside each other.
    const auto lines = history_of("-M 1.08564 -m 0.57918 -a 14.4552 -e 0.646801 -T 7000");
    const auto merger =
        std::ranges::find_if(lines, [](const history_line& line) { return line.a == 0; });
    ASSERT_NE(merger, lines.end());
    EXPECT_EQ(merger->time, std::prev(merger)->time);
    EXPECT_EQ(merger->m2, 0);
    EXPECT_NEAR(merger->m1, 1.08564 + 0.57918, 0.02);
}

TEST(Duet, a_donor_spinning_with_a_third_of_the_orbits_angular_momentum_spirals_in)
{
    // Darwin-Riemann: the donor, kept within its lobe and spun up with the orbit, holds
    // k^2 M1 RL^2 w against the orbit's a^2 w M1 M2 / (M1 + M2) (1 - e^2); from a third of that on,
    // the transfer is unstable, and the common envelope that follows says so. k^2 is 0.03 in the gap
    // and 0.2 on the subgiant branch; the gap donor falls 3% short of the limit.
    const auto lobe_fraction = [](real q) {
        return 0.49 * std::pow(q, 2.0 / 3) /
               (0.6 * std::pow(q, 2.0 / 3) + std::log1p(std::cbrt(q)));
    };
    const struct {
        const char* options;
        real k2;
        bool unstable;
    } cases[] = {{"-M 2.5 -m 0.1 -a 10 -e 0 -T 500", 0.03, false},
                 {"-M 2 -m 0.2 -a 50 -e 0 -T 1000", 0.2, true},
                 {"-M 2 -m 1.5 -a 200 -T 1000", 0.2, false}};
    for (const auto& [options, k2, unstable] : cases) {
        SCOPED_TRACE(options);
        const scratch_folder folder;
        const std::string log = folder.run(concat("Duet ", options)).err;
        const auto records = lines_of(folder.read("Duet.data"));
        // identity, time, a, e, then type, mass and room in the lobe of each star
        const auto contact = std::ranges::find_if(
            records, [](const std::string& text) { return numbers_in(text).at(6) < 0; });
        ASSERT_NE(contact, records.end());
        const std::vector<real> v = numbers_in(*contact);
        const real m1 = v[5], m2 = v[8], e = v[3];
        const real spin_share =
            k2 * (m1 + m2) * square(lobe_fraction(m1 / m2)) / (m2 * (1 - square(e)));
        ASSERT_EQ(spin_share >= 1.0 / 3, unstable) << spin_share;

        if (unstable) {
            EXPECT_THAT(log, HasSubstr("Spiral-in: Darwin Riemann instability\n"
                                       "semi_deatched not stable => ::common_envelope\n"
                                       "Spiral-in: Darwin Riemann instability\nUnstable\n"));
        } else {
            EXPECT_THAT(log, HasSubstr("dynamic mass transfer => ::dynamic_mass_transfer\n"));
            EXPECT_THAT(log, testing::Not(HasSubstr("Darwin Riemann")));
            EXPECT_THAT(log, testing::Not(HasSubstr("Unstable")));
        }
    }
}

TEST(Duet, evolves_a_list_to_the_default_end_time)
{
    const auto lines =
        history_of("-I list -N 7", "0 0 100 0.5 3 2 0 3 1 0\n9 5\n50 0 3 1.5 0 3 0.5 0");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_THAT(lines[1], testing::FieldsAre(7, 35, 100, 0.5, 3, 2, 3, 1));
    EXPECT_THAT(lines[3], testing::FieldsAre(8, 35, 50, 0, 3, 1.5, 3, 0.5));

    const scratch_folder folder;
    folder.write("list", "0 0 100 0.5 3 2 0 3 1 0\n");
    EXPECT_THAT(folder.run("Duet -I list -T 1").err,
                HasSubstr("\nReading input from file list\n"
                          "m_prim = 2,  m_sec = 1,  sma = 100,  ecc = 0.5\n"));
}

TEST(Duet, takes_the_default_masses_and_distributions_from_its_help)
{
    const auto lines = history_of("-a 1000 -T 1");
    ASSERT_FALSE(lines.empty());
    EXPECT_THAT(lines.front(), testing::FieldsAre(0, 0, 1000, 0, 3, 100, 3, 0.1));
    // One binary, its first and its last record.
    EXPECT_EQ(history_of("-R -T 1 -s 1").size(), 2);
    EXPECT_THAT(output_of("Duet -R -T 1 -s 1"),
                HasSubstr("\n    -Mass function is Power_Law with exponent -2.35\n"
                          "                      between 0.1 and 100\n"
                          "    -mass-ratio distribution is Flat_q\n"
                          "                      between 0 and 1\n"
                          "    -Semi-major axis distribution is Power_Law with exponent -1\n"
                          "                      between 0 and 1e+06\n"
                          "    -eccenctriciy distribution is Thermal_Distribution\n"
                          "                      between 0 and 1\n"));
}

TEST(Duet, records_and_reports_a_first_contact_of_both_stars)
{
    // Magnetic braking shrinks the orbit of these twins until both fill their lobes at once.
    const scratch_folder folder;
    const std::string log = folder.run("Duet -M 1.5 -m 1.45 -a 4 -T 30").err;
    const std::vector<real> contact = numbers_in(lines_of(folder.read("Duet.data")).at(1));
    ASSERT_EQ(contact.size(), 10);
    EXPECT_LT(contact[2], 4);
    EXPECT_THAT(contact, testing::ElementsAre(0, testing::_, testing::_, 0, 3, 1.5, testing::Lt(0),
                                              3, 1.45, testing::Lt(0)));
    // Kepler's third law for the separation of the record.
    const real hours = 2 * std::numbers::pi *
                       std::sqrt(std::pow(contact[2] * 6.96e10, 3) / (6.67e-8 * 2.95 * 1.989e33)) /
                       3600;
    EXPECT_THAT(log, HasSubstr("First Roche-lobe contact for:  ["));
    EXPECT_NEAR(number_after(log, "]   Porb ="), hours, 2e-3 * hours);
}

TEST(Duet, a_contact_binary_shares_an_envelope_once_a_star_leaves_the_main_sequence)
{
    // Two main-sequence stars in contact stay a pair; when the primary leaves the main sequence,
    // the common envelope merges them at once.
    const scratch_folder folder;
    folder.output_of("Duet -M 20 -m 16 -a 15.5 -T 10 2> /dev/null");
    const auto records = lines_of(folder.read("Duet.data"));
    ASSERT_GE(records.size(), 4);
    // identity, time, a, e, then type, mass and room in the lobe of each star
    const std::vector<real> contact = numbers_in(records[1]), giant = numbers_in(records[2]),
                            merger = numbers_in(records[3]);
    ASSERT_EQ(contact.size(), 10);
    ASSERT_EQ(giant.size(), 10);
    ASSERT_EQ(merger.size(), 10);
    EXPECT_THAT(contact, testing::ElementsAre(0, testing::Gt(0), testing::Gt(0), 0, 3, testing::_,
                                              testing::Lt(0), 3, testing::_, testing::Lt(0)));
    EXPECT_THAT(giant,
                testing::ElementsAre(0, testing::Gt(contact[1]), testing::Gt(0), 0, 5, testing::_,
                                     testing::Lt(0), 3, testing::_, testing::Lt(0)));
    EXPECT_EQ(merger[1], giant[1]);
    EXPECT_EQ(merger[2], 0);
}

TEST(Duet, shrinks_the_orbit_of_dwarfs_too_light_to_brake_by_gravitational_waves_alone)
{
    // Peters: a^4 = a0^4 - (256/5) G^3 m1 m2 (m1 + m2) t / c^5, a fraction of a solar radius after
    // 1000 Myr; nothing else takes angular momentum away.
    const real m1 = 0.127, m2 = 0.12, a0 = 0.48, myr = 1000;
    const real strength = std::pow(6.67e-8 * 1.989e33, 3) * 3.15e13 /
                          (std::pow(2.9979e10, 5) * std::pow(6.96e10, 4)) * m1 * m2 * (m1 + m2);
    const real a = std::pow(std::pow(a0, 4) - 256.0 / 5 * strength * myr, 0.25);
    ASSERT_LT(a, 0.9 * a0);
    const history_line last = history_of("-M 0.127 -m 0.12 -a 0.48 -T 1000").back();
    EXPECT_EQ(last.time, myr);
    EXPECT_NEAR(last.a, a, 2e-5 * a);
    EXPECT_EQ(last.m1, m1);
    EXPECT_EQ(last.m2, m2);
}

TEST(Duet, hands_a_step_back_after_a_hundred_tries)
{
    // This donor's transfer takes more than a hundred nested steps at a time; each time the
    // binary says so, with its state, and goes on from where it got to.
    const scratch_folder folder;
    const std::string log =
        folder.run("Duet -M 12.059 -m 7.29101 -a 42.5644 -e 0.509162 -T 20").err;
    EXPECT_THAT(log, HasSubstr("\nWARNING: recursive_binary_evolution(dt "));
    EXPECT_EQ(number_after(log, "recursive_counter =="), 100);
    EXPECT_EQ(lines_of(folder.read("Duet.data")).back().substr(0, 5), "0 20 ");
}

TEST(Duet, evolves_up_to_the_latest_end_time)
{
    EXPECT_EQ(history_of("-M 1 -m 0.5 -a 1000 -T 1e9").back().time, 1e9);
    // At an end time of 0 the last record is the zero-age state again.
    const auto unmoved = history_of("-M 2 -m 1 -a 100 -T 0");
    ASSERT_EQ(unmoved.size(), 2U);
    EXPECT_EQ(unmoved.back().time, 0);
}

TEST(Duet, draws_an_equal_mass_ratio_as_given_or_as_the_lowest_mass_over_the_primary)
{
    for (const history_line& line : history_of("-R -n 3 -P Equal_q -q 0.5 -T 1 -s 1"))
        EXPECT_NEAR(line.m2, line.m1 / 2, 1e-5 * line.m1);
    for (const history_line& line : history_of("-R -n 3 -P Equal_q -m 2 -T 1 -s 1"))
        EXPECT_EQ(line.m2, 2);
    EXPECT_THAT(output_of("Duet -R -n 1 -P Equal_q -q 0.5 -T 1 -s 1"),
                HasSubstr("\n    -mass-ratio distribution is Equal_q with value 0.5\n"
                          "    -Semi-major axis distribution is "));
}

TEST(Duet, draws_circular_orbits_when_the_primary_is_wider_than_every_orbit)
{
    // Eccentricities stop below 1 - R / a_max, which is no room at all for a primary of radius R
    // above a_max; a circular orbit keeps the lower axis as given.
    ASSERT_GT(zams_radius(2), 1);
    for (const history_line& line : history_of("-R -n 5 -m 2 -M 3 -a 0.5 -A 1 -T 1 -s 3")) {
        EXPECT_EQ(line.e, 0);
        if (line.time == 0) {
            EXPECT_THAT(line.a, testing::AllOf(testing::Ge(0.5), testing::Le(1)));
        }
    }
}

TEST(Duet, draws_twins_from_a_hogeveen_law_that_starts_at_1)
{
    for (const history_line& line : history_of("-R -n 3 -P Hogeveen -q 1 -T 1 -s 1"))
        EXPECT_EQ(line.m2, line.m1);
}

TEST(Duet, numbers_the_distributions_in_the_order_of_its_help)
{
    const std::pair<const char*, const char*> cases[] = {
        {"-f 0", "Mass function is Equal_Mass with value 0.1\n"},
        {"-f 1", "Mass function is Power_Law with exponent -2.35\n"},
        {"-f 2", "Mass function is Miller_Scalo\n"},
        {"-f 3", "Mass function is Scalo\n"},
        {"-f 4", "Mass function is Kroupa\n"},
        {"-f 5", "Mass function is GdeMarchi\n"},
        {"-p 0 -q 0.5", "mass-ratio distribution is Equal_q with value 0.5\n"},
        {"-p 1", "mass-ratio distribution is Flat_q\n"},
        {"-p 2", "mass-ratio distribution is Power_Law with exponent 0\n"},
        {"-p 2 -w 1", "mass-ratio distribution is Power_Law with exponent 1\n"},
        {"-p 3", "mass-ratio distribution is Hogeveen\n"},
        {"-g 0 -a 100 -A 100", "Semi-major axis distribution is Equal_sma with value 100\n"},
        {"-g 1", "Semi-major axis distribution is Power_Law with exponent -1\n"},
        {"-g 2", "Semi-major axis distribution is Duquennoy_Mayor\n"},
        {"-g 3", "Semi-major axis distribution is Eggleton\n"},
        {"-u 1 -e 0.5", "eccenctriciy distribution is Equal_ecc with value 0.5\n"},
        {"-u 2 -v 1", "eccenctriciy distribution is Power_Law with exponent 1\n"},
        {"-u 3", "eccenctriciy distribution is Thermal_Distribution\n"},
        // A number outside the list is no distribution; it can't be drawn from (see
        // fails_with_a_message).
        {"-p 4", "mass-ratio distribution is Unknown_qf\n"},
        {"-g 4", "Semi-major axis distribution is Unknown_smaf\n"},
        {"-u 4", "eccenctriciy distribution is Unknown_eccf\n"},
    };
    for (const auto& [options, line] : cases)
        EXPECT_THAT(run(concat("Duet -R -n 1 -T 1 -s 1 ", options)).out,
                    HasSubstr(concat("\n    -", line)))
            << options;
    // The equal laws give every binary their value.
    for (const history_line& line : history_of("-R -n 3 -g 0 -a 100 -A 100 -u 1 -e 0.5 -T 1 -s 1"))
        EXPECT_THAT(line, testing::FieldsAre(testing::_, testing::_, 100, 0.5, 3, testing::_, 3,
                                             testing::_));
}

TEST(Duet, needs_the_exponent_of_a_power_law_of_eccentricities_only_to_draw_from_it)
{
    // A fixed or a listed binary keeps its own eccentricity whatever -u says; a list also wins over
    // -R. Only a drawn population refuses -u 2 without -v (see fails_with_a_message).
    const struct {
        const char* options;
        real a, e, m1, m2;
    } cases[] = {{"-M 2 -m 1.5 -a 200 -e 0 -T 100 -u 2", 200, 0, 2, 1.5},
                 {"-I list -u 2 -T 1", 100, 0.5, 2, 1},
                 {"-R -I list -u 2 -T 1", 100, 0.5, 2, 1}};
    for (const auto& [options, a, e, m1, m2] : cases) {
        SCOPED_TRACE(options);
        const auto lines = history_of(options, "0 0 100 0.5 3 2 0 3 1 0");
        EXPECT_EQ(lines.size(), 2);
        if (!lines.empty()) {
            EXPECT_THAT(lines.front(), testing::FieldsAre(0, 0, a, e, 3, m1, 3, m2));
        }
    }
    EXPECT_EQ(history_of("-R -n 3 -u 2 -v 1 -T 1 -s 1").size(), 6);
}

TEST(Duet, reports_its_settings_and_repeats_itself_with_the_seed_it_printed)
{
    const std::string command = "Duet -R -n 20 -m 8 -U Thermal_Distribution -E 0.5 -P Hogeveen";
    const scratch_folder first, second;
    const outcome result = first.run(command);
    const auto seed = static_cast<int>(number_after(result.err, "random number generator seed = "));
    second.output_of(concat(command, " -s ", seed));
    EXPECT_EQ(first.read("Duet.data"), second.read("Duet.data"));

    EXPECT_THAT(result.out,
                HasSubstr(concat("       random number generator seed = ", seed,
                                 "\n         alpha  = 4.0\n         lambda = 0.5\n"
                                 "         beta   = 3.0\n         gamma  = 1.75\n)Log\n"
                                 "Use the following initial distribution functions:\n"
                                 "    -Mass function is Power_Law with exponent -2.35\n"
                                 "                      between 8 and 100\n"
                                 "    -mass-ratio distribution is Hogeveen\n"
                                 "    -Semi-major axis distribution is Power_Law with exponent -1\n"
                                 "                      between 0 and 1e+06\n"
                                 "    -eccenctriciy distribution is Thermal_Distribution\n"
                                 "                      between 0 and 0.5\n(Log\n")));
}

TEST(Duet, fails_with_a_message)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Duet", "semi-major axis of a binary must be above 0"},
        {"Duet -a 10 -m 0", "masses of a binary must be above 0"},
        {"Duet -a 10 -M 1e200", "masses of a binary must lie between"},
        {"Duet -a 10 -e 1", "eccentricity of a binary must be below 1"},
        {"Duet -n 0", "error: gen_nodes: N > 0 required!"},
        {"Duet -a 10 -T 1e300", "end time"},
        {"Duet -a 10 -T 1.01e9", "error: Duet: the end time is at most 1e9 Myr"},
        {"Duet -I absent", "error: couldn't read file absent"},
        {"Duet -I .", "error: couldn't read file ."},
        {"echo 0 0 9 0 3 1 0 3 1 > l; Duet -I l", "record 1 of l is incomplete"},
        {"echo 0 0 9 0 1a 3 1 0 1b 3 1 0 > l; Duet -I l", "record 1 of l is malformed at 1a"},
        {"mkdir Duet.data; Duet -a 1000", "error: couldn't create file Duet.data"},
        {"ln -s /dev/full Duet.data; Duet -a 1000", "error: couldn't write file Duet.data"},
        {"Duet -R -A 0.1", "leave no room"},
        {"Duet -R -m 0", "must give positive masses"},
        {"Duet -R -u 2", "needs its exponent"},
        {"Duet -R -G Equal_sma -a 100", "unambiguous choise of Equal_sma."},
        {"Duet -R -U Equal_ecc", "Use -e option to set fixed eccentricity."},
        {"Duet -R -F Kroupa -m 0 -P Equal_q",
         "get_random_mass_ratio:\nunambiguous choise of Equal_q.\nUse -q option to set fixed mass "
         "ratio."},
        {"Duet -R -P Hogeveen -q 1.01", "the Hogeveen distribution gives no mass ratio above 1"},
        {"Duet -R -g 4",
         "real get_random_semi_major_axis:\n        parameters not properly defined."},
        {"Duet -R -u 4", "real get_random_eccentricity:\n        parameters not properly defined."},
        {"Duet -R -p 9", "real get_random_mass_ratio:\n        parameters not properly defined."},
        {"Duet -P flat_q", "error: No proper mass-ratio distribution indicated"},
    };
    for (const auto& [command, message] : cases) {
        const outcome result = run(command);
        EXPECT_EQ(result.status, 1) << command;
        EXPECT_THAT(result.err, HasSubstr(message)) << command;
    }
}

TEST(period_separation, converts_both_ways)
{
    // A year around the Sun is an astronomical unit, 215 solar radii.
    const std::string axis = run("period_separation -P 365.25 -M 1 -m 0").err;
    EXPECT_THAT(axis,
                testing::StartsWith("(P [Days]; M, m [Msun]) = (365.25; 1, 0)  ===>  a = 214.9"));
    const std::string period = run("period_separation -a 430 -q 3 -m 1 -M 2").err;
    EXPECT_THAT(period,
                testing::MatchesRegex(R"(.*= \(430; 2, 6\)  ===>  P = 365\.[0-9]* \[Days\]\.)"
                                      "\n"));
    // By default 138 solar radii around 13.1 and 9.8 solar masses: Kepler's law gives 39.26 days.
    const std::string by_default = run("period_separation").err;
    EXPECT_THAT(by_default, testing::StartsWith("(a [Rsun]; M, m [Msun]) = (138; 13.1, 9.8)"));
    EXPECT_NEAR(number_after(by_default, "P ="), 39.26, 0.05);
    expect_refusal("period_separation -a -1", "must not be negative");
    expect_refusal("period_separation -M 1e10 -q 1e308", "out of range");
}

}  // namespace
}  // namespace quillon
