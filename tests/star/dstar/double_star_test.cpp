/*
 * Checks the evolution of a binary as a whole: its decay and merger, tides, classification,
 * accretion and records. Runs up to a merger start from compact_pair, which writes two stars into
 * a tree as story text, attaches and joins them; the time is then read back from Duet.data. The
 * tests of single steps take an isolated_binary, set what the step depends on and look at the
 * orbit and the stars afterwards. Expected values come from Kepler's third law, Peters' decay time
 * or limits worked out by hand.
 */
#include "star/dstar/double_star.h"

#include <cmath>
#include <numbers>

#include "node/tree_edit.h"
#include "physics/constants.h"
#include "star/dstar/isolated_binary.h"
#include "star/sstar/attach.h"
#include "support/reports.h"
#include "support/shell.h"

namespace quillon {
namespace {

using testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so the folder, the captured errors and the tree
// serve one test only. Members are destroyed in reverse order: the tree goes while the folder and
// the capture still exist.
class double_star_test : public testing::Test {
protected:
    /// Two neutron stars of 1.4 solar masses.
    double_star& compact_pair(real a, real e)
    {
        // The flag is static and another test here turns it on. With it on, merge_components only
        // marks the pair and leaves the axis alone, so no record with a zero axis could be found.
        starbase::set_dynamics_present(false);
        set_star_scales(1, 1, 1);
        root = build_flat_tree<node>(1);
        node& pair = *root->get_first_daughter();
        make_binary_components(pair, 1);
        // The text has to be in both star chapters before attach_stars runs: it makes them neutron
        // stars, although the type passed to attach_stars is main_sequence.
        for (node& leaf : leaves(pair))
            for (const char* line : {"Type = neutron_star", "M_rel = 1.4", "M_env = 0",
                                     "M_core = 1.4", "P_rot = 1", "B_fld = 10"})
                append_line(leaf.get_starbase()->get_star_chapter(), line);
        attach_stars(*root, 0, stellar_type::main_sequence);
        // The reference points into the tree that root holds, so it must not be used after a
        // second call in the same test.
        return create_double_star(pair, a, e, 0, 0, binary_type::detached);
    }

    // Returns the second number, the time, of the first line whose third number, the semi-major
    // axis, is zero: "0 2227.06 0 0 ..." gives 2227.06. Lines up to that one need at least three
    // numbers. Without a merger the result is 0, which fails the check of either caller.
    real time_of_merger() const
    {
        for (const std::string& line : lines_of(folder.read("Duet.data")))
            if (const auto values = numbers_in(line); values[2] == 0) return values[1];
        return 0;
    }

    working_folder folder;
    captured_errors errors;
    tree<node> root;
};

/// For two stars of 1.4 solar masses in a circular orbit (Peters 1964) [Myr].
real analytic_merger_time(real a)
{
    // The general formula divides by m1 m2 (m1 + m2), which is 2 m^3 for equal stars, hence the 2
    // before the cube. The axis comes in solar radii: a = 3 gives 2227.06 Myr.
    return 5.0 / 256 * std::pow(cgs::c, 5) * std::pow(a * cgs::r_sun, 4) /
           (2 * std::pow(1.4 * cgs::G * cgs::m_sun, 3)) / cgs::myr;
}

TEST_F(double_star_test, circular_compact_pair_merges_at_the_analytic_time)
{
    evolve_binary(compact_pair(3, 0), 0, 5000);
    EXPECT_NEAR(time_of_merger() / analytic_merger_time(3), 1, 1e-5);
    // Of two equal stars, the secondary (1a) takes the primary over.
    EXPECT_THAT(lines_of(folder.read("Duet.data")).at(1),
                testing::MatchesRegex("0 2227.06 0 0    1b 18 0 [^ ]*    1a 18 2.8 [^ ]*"));
}

TEST_F(double_star_test, eccentric_compact_pair_merges_sooner)
{
    // The Hulse-Taylor pulsar has 300 Myr to go.
    double_star& binary = compact_pair(2.8, 0.617);
    // A circular orbit of 2.8 solar radii would last 2227.06 (2.8 / 3)^4 = 1690 Myr; the
    // eccentricity cuts this to about 305. Steps of 1 Myr up to 399 cover the accepted range of
    // 295 to 315.
    for (real time = 1; time < 400; ++time) binary.advance_to(time);
    EXPECT_NEAR(time_of_merger(), 305, 10);
}

TEST(check_zero_age_binary, takes_masses_up_to_its_limits)
{
    const struct {
        real m1, m2;
        int status;
    } cases[] = {{1e6, 1e-12, 0}, {1.000001e6, 1, 1}, {1, 0.999999e-12, 1}};
    // EXPECT_EXIT runs the block in a child process. A check that passes returns and reaches
    // exit(0); one that fails must itself end the process with status 1 and the message. The
    // limits belong to the range: 1e6 and 1e-12 pass, a millionth beyond either fails.
    for (const auto [m1, m2, status] : cases)
        EXPECT_EXIT(
            {
                check_zero_age_binary({m1, m2, 10, 0});
                std::exit(0);
            },
            testing::ExitedWithCode(status), status == 0 ? "" : "must lie between")
            << m1 << ' ' << m2;
}

TEST_F(double_star_test, tides_keep_the_angular_momentum_and_lock_the_rotation)
{
    const isolated_binary binary({1, 1, 1000, 0});
    const real reach = 5 * binary->get_primary_star().get_r_eff();
    // Both periastra, 0.4 a, lie within reach. With a (1 - e^2) kept, 1.2 reach ends as a circle
    // of 0.64 x 1.2 = 0.768 reach. From 2 reach, 1.28 reach is too much for a circle within reach,
    // so the periastron stops at reach, with e = 0.28 and a = 1.389 reach.
    for (const real a : {1.2 * reach, 2 * reach}) {
        binary->set_semi_major_axis(a);
        binary->set_orbital_eccentricity(0.6);
        binary->tidal_interaction();

        const real e = binary->get_orbital_eccentricity();
        const real new_a = binary->get_semi_major_axis();
        EXPECT_NEAR((1 - e * e) * new_a, 0.64 * a, 1e-12);
        EXPECT_NEAR((1 - e) * new_a, std::min(reach, 0.64 * a), 1e-12);
        // Kepler's third law for two solar masses, in seconds.
        const real period =
            2 * std::numbers::pi * std::sqrt(cube(new_a * cgs::r_sun) / (2 * cgs::G * cgs::m_sun));
        // Both stars must turn once per new orbit. The ratio is compared because a period of
        // thousands of seconds cannot be exact to 1e-12 seconds.
        for (const star* member : {&binary->get_primary_star(), &binary->get_secondary_star()})
            EXPECT_NEAR(member->get_p_rot() / period, 1, 1e-12);
    }
}

TEST_F(double_star_test, tides_leave_circular_distant_and_open_orbits_alone)
{
    const isolated_binary binary({1, 1, 1000, 0});
    const real reach = 5 * binary->get_primary_star().get_r_eff();
    // One case for each reason to do nothing: a circle well within reach, a periastron of 0.4 x
    // 2.6 = 1.04 reach, just outside, and an open orbit with e = 1.
    const struct {
        real a, e;
    } cases[] = {{0.5 * reach, 0}, {2.6 * reach, 0.6}, {reach, 1}};
    for (const auto [a, e] : cases) {
        binary->set_semi_major_axis(a);
        binary->set_orbital_eccentricity(e);
        binary->tidal_interaction();
        // Exact equality holds only if the orbit is left untouched, not recomputed to nearly the
        // same values.
        EXPECT_EQ(binary->get_semi_major_axis(), a) << e;
        EXPECT_EQ(binary->get_orbital_eccentricity(), e);
        EXPECT_EQ(binary->get_primary_star().get_p_rot(), 0) << e;
        EXPECT_EQ(binary->get_secondary_star().get_p_rot(), 0) << e;
    }
}

TEST_F(double_star_test, classifies_its_state)
{
    const isolated_binary binary({1, 0.5, 1000, 0});  // radii of 0.93 and 0.47
    // The lobes are 0.440 a and 0.321 a. At a = 4 neither is filled, but the orbit is within five
    // primary radii, 4.65. At a = 2 the primary overfills its lobe of 0.88 while the secondary
    // fits in 0.64; at a = 1 both overflow.
    const struct {
        real a, e;
        binary_type type;
    } cases[] = {{10, 0, binary_type::detached},     {4, 0, binary_type::synchronized},
                 {2, 0, binary_type::semi_detached}, {1, 0, binary_type::contact},
                 {0, 0, binary_type::merged},        {10, 1, binary_type::disrupted}};
    for (const auto& [a, e, type] : cases) {
        binary->set_semi_major_axis(a);
        binary->set_orbital_eccentricity(e);
        EXPECT_EQ(binary->classify_binary_state(), type) << a;
    }
}

TEST_F(double_star_test, gives_its_stars_the_speeds_of_the_orbit)
{
    // v = sqrt(G M (2 / ((1 + e^2 / 2) a) - 1 / a)), shared in the inverse ratio of the masses.
    const isolated_binary binary({2, 1, 100, 0});
    // For e = 0.6 the bracket is (2 / 1.18 - 1) / a = 0.6949 / a, and its root, 0.8336, takes
    // 75.62 down to 63.04. Of 75.62 the star of two solar masses gets 25.21 and the lighter one
    // 50.41.
    const std::pair<real, real> cases[] = {{0, 75.619938}, {0.6, 63.037973}};
    for (const auto& [e, speed] : cases) {
        binary->set_orbital_eccentricity(e);
        binary->assign_orbital_velocities();
        EXPECT_NEAR(binary->get_primary_star().get_space_velocity(), speed / 3, 1e-6) << e;
        EXPECT_NEAR(binary->get_secondary_star().get_space_velocity(), speed * 2 / 3, 1e-6) << e;
    }
}

TEST_F(double_star_test, states_its_period_in_the_unit_that_suits_it)
{
    const isolated_binary binary({2, 1, 100, 0});
    // Hours begin between 0.039 and 0.041 days, a little before a full hour, so 0.041 days reads
    // as 0.984 hours.
    const std::pair<real, const char*> cases[] = {{0.039, "56.16 minutes"},
                                                  {0.041, "0.984 hours"},
                                                  {0.99, "23.76 hours"},
                                                  {1.01, "1.01 days"},
                                                  {370, "1.013 years"}};
    for (const auto& [days, text] : cases) {
        // Kepler's third law for three solar masses.
        const real a = std::cbrt(square(days * cgs::day) * 3 * cgs::G * cgs::m_sun /
                                 square(2 * std::numbers::pi)) /
                       cgs::r_sun;
        binary->set_semi_major_axis(a);
        // The captured text grows with each pass, so only its end belongs to this case.
        binary->print_star_state();
        EXPECT_THAT(errors.text(), testing::EndsWith(concat("   Porb = ", text))) << days;
    }
}

TEST_F(double_star_test, counts_as_low_or_high_mass_by_its_total_mass)
{
    // Both limits are tested on either side: a total of 1.5 still counts as low and 15 not yet as
    // high, which leaves a middle range that is neither.
    const struct {
        real m1, m2;
        bool low, high;
    } cases[] = {{1, 0.5, true, false},
                 {1, 0.51, false, false},
                 {10, 5, false, false},
                 {10, 5.01, false, true}};
    for (const auto [m1, m2, low, high] : cases) {
        const isolated_binary binary({m1, m2, 1000, 0});
        EXPECT_EQ(binary->is_low_mass(), low) << m1 + m2;
        EXPECT_EQ(binary->is_high_mass(), high) << m1 + m2;
    }
}

TEST_F(double_star_test, evolves_both_stars_when_the_primary_becomes_the_lighter_one)
{
    const isolated_binary binary({20, 19.9, 1e6, 0});
    // The two names stay bound to the same stars, whatever their order by mass becomes later.
    const auto [first, second] = binary->by_mass();
    first->set_m_env(second->get_m_env() + 0.001);
    binary->set_t_cur(7);
    binary->refresh_components();

    // Shows that the masses did cross. Otherwise the two times below would say nothing about a
    // change of roles during refresh_components.
    ASSERT_LT(first.mass(), second.mass());
    EXPECT_EQ(first->get_t_cur(), 7);
    EXPECT_EQ(second->get_t_cur(), 7);
}

TEST_F(double_star_test, in_a_cluster_a_merger_only_marks_the_binary)
{
    const isolated_binary binary({2, 1, 10, 0});
    // Turned on only after the binary is built, so that it governs the merger alone. The axis and
    // the secondary's mass must then stay as they were.
    starbase::set_dynamics_present(true);
    binary->merge_components(binary->get_primary_star(), binary->get_secondary_star());
    EXPECT_TRUE(binary->is_merged());
    EXPECT_EQ(binary->get_semi_major_axis(), 10);
    EXPECT_EQ(binary->get_secondary_star().get_total_mass(), 1);
}

TEST_F(double_star_test, as_an_accretor_shares_the_mass_and_shrinks)
{
    const isolated_binary binary({2, 1, 100, 0});
    EXPECT_NEAR(binary->add_mass_to_accretor(0.3), 0.3, 1e-12);
    EXPECT_NEAR(binary->get_total_mass(), 3.3, 1e-12);
    // The total grows by 3.3 / 3 = 1.1, and the axis falls with its seventh power, from 100 to
    // about 51.3.
    EXPECT_NEAR(binary->get_semi_major_axis(), 100 / std::pow(1.1, 7), 1e-9);

    // Zero is refused like a negative amount, with the same words. The two overloads word their
    // messages differently, so each is checked for its own.
    for (const real dm : {-1, 0}) {
        EXPECT_EQ(binary->add_mass_to_accretor(dm, 2), 0);
        EXPECT_THAT(errors.text(),
                    HasSubstr(concat("mdot (mdot=", dm, ", dt=2): mdot smaller than zero!\n")));
        EXPECT_EQ(binary->add_mass_to_accretor(dm), 0);
        EXPECT_THAT(errors.text(), HasSubstr(concat("mdot (", dm, ") smaller than zero!\n")));
    }
    EXPECT_NEAR(binary->get_total_mass(), 3.3, 1e-12);

    // A binary that has come apart takes nothing.
    binary->set_binary_type(binary_type::disrupted);
    EXPECT_EQ(binary->accrete_from_wind(0.1, 1), 0);
    EXPECT_EQ(binary->add_mass_to_accretor(0.1, 1), 0);
    EXPECT_EQ(binary->add_mass_to_accretor(0.1), 0);
    EXPECT_NEAR(binary->get_total_mass(), 3.3, 1e-12);
}

TEST_F(double_star_test, carries_the_angular_momentum_of_its_orbit)
{
    // (a Rsun)^2 (2 pi / P) mu (1 - e^2) in cgs, P from Kepler's third law for two solar masses.
    const isolated_binary binary({1, 1, 100, 0});
    const std::pair<real, real> cases[] = {{0, 4.2737067e52}, {0.6, 2.7351723e52}};
    for (const auto& [e, momentum] : cases) {
        binary->set_orbital_eccentricity(e);
        EXPECT_NEAR(binary->angular_momentum() / momentum, 1, 1e-7) << e;
    }
}

TEST_F(double_star_test, writes_its_records)
{
    // At equal masses the second daughter comes first, and a Roche lobe is 0.37892 a.
    const isolated_binary binary({1, 1, 214.912, 0.1}, 0, 12);
    // One text serves both stars, since equal masses have equal lobes and radii: 81.4346 less the
    // radius.
    const std::string room = concat(0.3789205 * 214.912 - binary->get_primary_star().get_r_eff());
    std::ostringstream brief, full;
    binary->write_record(brief, true);
    binary->write_record(full, false);
    EXPECT_EQ(brief.str(), "12 0 214.912 0.1    1b 3 1 " + room + "    1a 3 1 " + room + "\n");
    EXPECT_THAT(full.str(),
                testing::MatchesRegex("2\n 12 0 2 0.1 258.27[0-9]* 214.912 0\n"
                                      " 1 1 214.912 0.1\n(  1\n 3 [^\n]*\n[^\n]*\n){2}"));

    // A pair torn apart keeps no axis, and its period reads as 1 day.
    binary->set_binary_type(binary_type::disrupted);
    binary->set_orbital_eccentricity(1);
    binary->set_semi_major_axis(0);
    std::ostringstream apart;
    binary->write_record(apart, false);
    EXPECT_THAT(apart.str(), testing::StartsWith("2\n 12 0 7 1 1 0 0\n"));
}

}  // namespace
}  // namespace quillon
