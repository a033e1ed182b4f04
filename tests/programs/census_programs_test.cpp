/*
 * Runs colour_magnitudes, star_census and binary_census as shell commands and checks the reports
 * they write to standard error. A test builds a snapshot as text from cluster, particle, dwarf and
 * the binary helper below, hands it to report_of, and looks for numbers or phrases in the text
 * that comes back. Snapshots that a program passes on go to standard output, which report_of
 * requires to be empty, so tests of passing on call run or output_of instead. Expected values
 * follow from the masses, places and speeds put into the snapshots, in units where G is 1 and
 * lengths are in parsecs.
 */
#include "support/reports.h"
#include "support/shell.h"
#include "support/star_snapshots.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;

// In magnitudes: 2.5 log10(2), the gain of two equal stars over one of them. Magnitudes fall as
// light grows, so tests subtract it.
constexpr real twice_as_bright = 0.752575;

std::string report_of(std::string_view command, const std::string& snapshots)
{
    const outcome result = run(command, snapshots);
    // These checks don't end the test: the text still goes back to the caller, whose own checks
    // may then fail as well.
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.out, "");
    return result.err;
}

/// The numbers on a line of the report, counted from the line that holds the heading.
std::vector<real> row_after(const std::string& report, const std::string& heading, int offset)
{
    // A missing heading makes find return npos, on which substr throws, and at throws when the
    // report is too short, so a test fails instead of reading some other line. With an offset of
    // 0, only numbers from the heading onwards count.
    return numbers_in(lines_of(report.substr(report.find(heading))).at(offset));
}

/// Two stars at periastron, `a` solar radii apart on average.
std::string binary(const std::string& name, real a, real e, const std::string& first_star,
                   const std::string& second_star = star_lines("main_sequence", 1), vec3 place = {},
                   const std::string& component_lines = "")
{
    // The separation at periastron, a (1 - e), turned from solar radii into parsecs: a = 1000 and
    // e = 0.5 give 500 solar radii, or 1.1275e-5.
    const real distance = a * (1 - e) * 2.255e-8;
    // At periastron the relative speed obeys v^2 = G M (1 + e) / distance, here with a total mass
    // M of 2. Each star takes half the separation and half the speed, in opposite directions, so
    // the pair's centre stays at rest at `place`.
    const vec3 r{distance / 2, 0, 0}, v{0, std::sqrt(2 * (1 + e) / distance) / 2, 0};
    // Both components have a particle mass of 1, whatever masses the star lines hold. The orbit
    // depends on the particle masses alone, so a test can change a star without changing its
    // orbit.
    return particle(
        {.label = name,
         .mass = 2,
         .pos = place,
         .daughters = particle({name + "a", 1, r, v, first_star, {}, component_lines}) +
                      particle({name + "b", 1, -r, -v, second_star, {}, component_lines})});
}

const std::string sun = star_lines("main_sequence", 1);

TEST(colour_magnitudes, gives_the_magnitudes_of_given_stars)
{
    const std::string report = report_of("colour_magnitudes -L 1 -T 5770 -l 1 -t 5770 -m 1", "");
    const real single = number_after(report, "Primary star:            Mv = ");
    EXPECT_NEAR(single, 4.83, 0.03);
    EXPECT_EQ(number_after(report, "Secondary star:          Mv = "), single);
    EXPECT_NEAR(number_after(report, "binary:  Mv = "), single - twice_as_bright, 2e-5);
    // Incomplete options for the first star only earn a warning, since report_of requires a status
    // of 0; a mass of 0, below, is refused.
    EXPECT_EQ(report_of("colour_magnitudes -T 5770", ""),
              "warning: colour_magnitudes: the first star needs -L and -T\n");
    // A second star without light or without a temperature is left out.
    for (const char* second : {"-l 1", "-l 0 -t 5770"})
        EXPECT_EQ(lines_of(report_of(concat("colour_magnitudes -L 1 -T 5770 ", second), "")).size(),
                  3)
            << second;
    expect_refusal("colour_magnitudes -L 1 -T 5770 -M 0", "mass must be positive");
    expect_refusal("colour_magnitudes -L 1 -T 5770 -l 1 -t 5770 -m 0", "mass must be positive");
}

TEST(colour_magnitudes, lists_single_stars_then_groups_about_the_recorded_centre)
{
    // The inner pair lies at (0, 0, 2) from the triple's centre, so at (0, 5, 2) in the cluster.
    // Seen from the density centre at (1, 0, 0) that is (-1, 5, 2), the place expected on its
    // line.
    const std::string triple =
        particle({.label = "t",
                  .pos = {0, 5, 0},
                  .daughters = binary("p", 100, 0, sun, sun, {0, 0, 2}) + dwarf("3")});
    const std::string report = report_of(
        "colour_magnitudes", cluster(triple + dwarf("4", 1, {3, 0, 0}), 2,
                                     "  density_center_time = 1\n  density_center_pos = 1 0 0\n"));
    const auto lines = lines_of(report);
    ASSERT_EQ(lines.size(), 5) << report;
    EXPECT_EQ(lines[0], "Time = 2 (2 [Myr])");
    EXPECT_EQ(lines[1], "warning: put_ubvri: neglecting out-of-date density center");

    const std::vector<real> single = numbers_in(lines[2]);
    // Builds a whole expected row: the six leading numbers, then five magnitudes taken from the
    // single star's own line and made brighter by `gain`. Pointwise also compares lengths, so a
    // row must have exactly eleven numbers.
    const auto line_of = [&](std::vector<real> start, real gain) {
        for (int band = 0; band < 5; ++band) start.push_back(single.at(6 + band) - gain);
        return Pointwise(DoubleNear(2e-3), start);
    };
    // With no gain the magnitudes are compared with themselves, so this line tests only the
    // leading numbers: the star at x = 3 is listed at 2 from the centre.
    EXPECT_THAT(single, line_of({3, 0, 1, 2, 0, 0}, 0));
    EXPECT_THAT(numbers_in(lines[3]), line_of({21, 2, 2, -1, 5, 2}, twice_as_bright));
    // The whole triple shines like three equal stars, hence 2.5 log10(3).
    EXPECT_THAT(numbers_in(lines[4]), line_of({21, 1, 1, -1, 5, 0}, 2.5 * std::log10(3)));
}

TEST(colour_magnitudes, needs_a_mass_scale_and_passes_on_no_invented_scales)
{
    expect_refusal("gen_plummer -n 3 -s 1 | colour_magnitudes -v", "no mass scale");
    expect_refusal(
        "colour_magnitudes", "no mass scale",
        particle({.label = "root", .star_lines = "  mass_scale = 0\n", .daughters = dwarf("1")}));
    const outcome result = run("gen_plummer -n 3 -s 1 | assign_masses | colour_magnitudes -v");
    EXPECT_THAT(result.err, HasSubstr("no length scale"));
    EXPECT_THAT(result.out, HasSubstr("main_sequence"));
    // Particles without a star become stars of age 0.
    EXPECT_EQ(number_after(result.out, "T_cur  ="), 0);
    // The length unit assumed for the report stays out of the snapshot, where the scale is still
    // given as -1.
    EXPECT_EQ(number_after(result.out, "size_scale     ="), -1);

    // With a mass scale alone, or scales of 0 besides, the units are taken for 1 pc and 1 Myr.
    const std::string massive_only =
        particle({.label = "root",
                  .star_lines = "  mass_scale = 1\n  size_scale = 0\n  time_scale = 0\n",
                  .daughters = dwarf("1", 1, {2, 0, 0}),
                  .dynamics_lines = "  system_time = 3\n"});
    const std::string report = report_of("colour_magnitudes", massive_only);
    EXPECT_THAT(report, AllOf(HasSubstr("no time scale"), HasSubstr("\nTime = 3 (3 [Myr])\n")));
    EXPECT_NEAR(numbers_in(lines_of(report).back()).at(3), 2, 1e-3);
}

TEST(star_census, counts_masses_and_types_by_zone)
{
    // The radii 1 to 5 make six zones, numbered 0 to 5, the last one beyond every radius. The pair
    // and the carbon dwarf, 9 from the centre, fall into zone 5.
    const std::string members =
        binary("p", 1e4, 0, sun, sun, {9, 0, 0}) + dwarf("21", 15, {0, 0, 0.5}) +
        dwarf("22", 100, {1, 0, 0}) + dwarf("23", 0.1) +
        particle({"24", 0.6, {0, 9, 0}, {}, star_lines("carbon_dwarf", 0.6)});
    const std::string report =
        report_of("star_census",
                  cluster(members, 0, "  n_lagr = 5\n  r_lagr = 1 2 3 4 5\n  lagr_pos = 0 0 0\n"));

    // Ten bins stand between a count below and a count above the range. The mass of 0.1 is on the
    // lower edge and counts below; 0.6 gives log10(6) / 0.3 = 2.6, the third bin; the two suns
    // give 3.3, the fourth; 15 gives 7.25, the eighth; 100 is on the upper edge and stays in the
    // tenth.
    EXPECT_THAT(row_after(report, "Mass function (dlog_m = 0.3  min = 0.1  max = 100", 1),
                ElementsAre(1, 0, 0, 1, 2, 0, 0, 0, 1, 0, 1, 0));
    EXPECT_EQ(row_after(report, "Luminosity function (dlog_L = 0.8", 1).size(), 12);
    // The light runs from 0.01 to 1e6 Lsun in ten bins, and a value on an edge counts below it.
    std::string lights;
    // Each edge is tried with a value on it and one just past it: 0.01 counts below the range and
    // 0.0102 in the first bin, 1e6 in the last bin and 1.01e6 above the range. The growing length
    // of the string gives each star a different label.
    for (const real light : {0.01, 0.0102, 1e6, 1.01e6})
        lights +=
            particle({concat(lights.size()), 1, {}, {}, star_lines("main_sequence", 1, light)});
    EXPECT_THAT(row_after(report_of("star_census", cluster(lights)), "Luminosity function", 1),
                ElementsAre(1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1));

    // A star on a zone's radius lies outside it, and a component lies where its binary does.
    const auto any = testing::_;
    // Zone z is on line z + 1 after the heading. Zone 0 holds 15 + 0.1; the star of 100 at x = 1
    // is on the first radius and so goes to zone 1; zone 5 holds 1 + 1 + 0.6 in three stars.
    EXPECT_THAT(row_after(report, "M(tot)", 1), ElementsAre(0, 15.1, any, 2, 1, 1));
    EXPECT_THAT(row_after(report, "M(tot)", 2), ElementsAre(1, 100, any, 1, 1, 1));
    EXPECT_THAT(report, HasSubstr("    zone 2  no mass    no luminosity    \tno stars\n"));
    EXPECT_THAT(row_after(report, "M(tot)", 6), ElementsAre(5, 2.6, any, 3, 0, 0));
    // The two single main-sequence stars of zone 0 are in the fourth column. The suns of the pair
    // add nothing to that column in zone 5, although they are among its three stars above.
    EXPECT_THAT(report, AllOf(HasSubstr("    zone 0  0 0 0 2 0 0 0 0 0      0 0 0 0 0 0 0 0"),
                              HasSubstr("\n\n    zone 5  0 0 0 0 0 0 0 0 0"
                                        "      0 0 0 1 0 0 0 0 0 0 0 0 1\n"),
                              HasSubstr("Number of compact stars = 1\n")));

    // The heavier star comes first although the snapshot gives it second. If star 21 were missing,
    // find would return npos and this check would still pass, so the next one looks for it.
    EXPECT_LT(report.find("star#  22      100  ("), report.find("star#  21      15  ("));
    EXPECT_THAT(report, AllOf(HasSubstr("star#  21"), Not(HasSubstr("star#  23")),
                              Not(HasSubstr("(Multiple)"))));

    // A star of just the 10 Msun limit is massive; one a little lighter is not. Yet neither is
    // counted as heavier than 10 Msun in its zone.
    // A remnant adds no light.
    const std::string remnant = particle({"27", 0.6, {}, {}, star_lines("carbon_dwarf", 0.6)});
    const std::string limit =
        report_of("star_census", cluster(dwarf("25", 10) + dwarf("26", 9.99) + remnant, 0,
                                         "  n_lagr = 1\n  r_lagr = 5\n  lagr_pos = 0 0 0\n"));
    EXPECT_THAT(limit, AllOf(HasSubstr("star#  25      10  ("), Not(HasSubstr("star#  26"))));
    EXPECT_THAT(row_after(limit, "M(tot)", 1), ElementsAre(0, 20.59, 2, 3, 2, 0));
    // So is a multiple with a star of 10 Msun.
    const auto pair_with = [](real mass) {
        // The limit applies to one star, not to the sum: with its companion of 1, the pair of 9.99
        // adds up to 10.99 and is still not listed.
        return report_of("star_census",
                         cluster(binary("q", 1000, 0, star_lines("main_sequence", mass))));
    };
    EXPECT_THAT(pair_with(10), HasSubstr("(Multiple)"));
    EXPECT_THAT(pair_with(9.99), Not(HasSubstr("(Multiple)")));
}

TEST(star_census, lists_a_thorne_zytkow_object_among_the_compact_stars_without_counting_it)
{
    const std::string report = report_of(
        "star_census",
        cluster(particle({"3", 15, {}, {}, star_lines("thorne_zytkow", 15, 1e4, 4000)}) +
                    particle({"4", 1.4, {}, {}, star_lines("neutron_star", 1.4, 0.01, 1e6)}),
                10));
    // The count of 1 is the neutron star; the other object has a line of its own but doesn't raise
    // the count.
    EXPECT_THAT(report,
                testing::ContainsRegex("\n    3 is thorne_zytkow \\(M =15, Reff = [0-9.]+, "
                                       "L = 10000\\) \n        Number of compact stars = 1\n"));
}

TEST(census_programs, report_only_on_stars_and_pass_snapshots_on_when_asked)
{
    const std::string bare = cluster(particle({"1"})), lit = cluster(dwarf("1"));
    EXPECT_EQ(report_of("star_census -b -e", bare + cluster("")), "");
    EXPECT_THAT(report_of("binary_census", bare),
                AllOf(HasSubstr("No stellar evolution"), HasSubstr("---No contact binaries---")));
    EXPECT_THAT(report_of("binary_census", lit + bare + cluster("")), HasSubstr("(none)"));
    // A second -o cancels the first: report_of would fail if the snapshot reached standard output.
    EXPECT_THAT(report_of("star_census -o -o", lit), HasSubstr("---No special stars---"));

    const std::string pair = cluster(binary("p", 1000, 0.5, sun));
    // The first two reports go to files, so the error text holds only the third. The pair it
    // counts must have come through both earlier programs.
    EXPECT_THAT(
        run("binary_census -o 2> first | star_census -o 2> second | binary_census", pair).err,
        HasSubstr("\n   ms 0 0 0 1 0"));
}

TEST(census_programs, go_on_past_a_snapshot_without_stars_or_scales)
{
    const std::string lit = cluster(binary("p", 1000, 0.5, sun));
    // The negative mass scale matters: with a positive one, binary_census would go on reporting on
    // stars after the first snapshot, and its text would differ from the one for this snapshot
    // alone.
    const std::string plain = particle(
        {.label = "root", .star_lines = "  mass_scale = -1\n", .daughters = particle({"1"})});
    for (const std::string program : {"star_census", "binary_census"}) {
        SCOPED_TRACE(program);
        const std::string on_stars = report_of(program, lit);
        const std::string alone = report_of(program, plain);
        const std::string between = alone.empty() ? "" : alone + '\n';
        // A blank line separates two reports, and a snapshot without a report adds none. The
        // second report on the same stars must match the first, so no counts may carry over.
        EXPECT_EQ(report_of(program, lit + plain + lit), on_stars + '\n' + between + on_stars);
    }
}

TEST(binary_census, sorts_top_level_binaries_by_state_and_types)
{
    const std::string white_dwarf = star_lines("carbon_dwarf", 0.9, 0.01, 20000, 0);
    const std::string newborn = star_lines("main_sequence", 1, 1, 5770, 0);
    // Proto stars have the first column.
    const std::string proto = star_lines("proto_star", 1, 1, 3000, 0.5);
    // By Eggleton's formula, the lobe of a star in an equal pair is 0.38 of the separation. At 4
    // solar radii that is 1.5, with room for a sun; at 1.5 it is 0.57, so both suns overflow and
    // the pair is in contact.
    std::string members = binary("w", 1000, 0.3, white_dwarf) + binary("s", 4, 0, sun) +
                          binary("y", 1000, 0.3, proto, proto) +
                          binary("d", 2, 0, white_dwarf, newborn) + binary("c", 1.5, 0, sun) +
                          particle({.label = "t",
                                    .daughters = binary("i", 1000, 0.1, sun, sun, {1, 0, 0}) +
                                                 dwarf("7", 1, {-2, 0, 0})});
    // Among so many orbits that start exactly at periastron, some cosine rounds past 1.
    for (int k = 1; k <= 40; ++k) members += binary(concat('e', k), 1000 + k, square(k / 50.), sun);

    const std::string report = report_of("binary_census", cluster(members));
    // Cuts out the table of one state, up to the next blank line, so that a row from another
    // state's table can't satisfy a check.
    const auto census = [&](const std::string& heading) {
        const std::string rest = report.substr(report.find(heading));
        return rest.substr(0, rest.find("\n\n"));
    };
    // The 40 are the pairs e1 to e40. The pair inside the triple would make it 41, but only
    // top-level binaries count; the triple is reported as a multiple instead.
    EXPECT_THAT(census("Detached"),
                AllOf(HasSubstr("\n     ps pl bd ms "), HasSubstr("\n   ms 0 0 0 40 0"),
                      HasSubstr("\n   cd 0 0 0 1 0"), HasSubstr("\n   ps 1 0 0 0 0")));
    EXPECT_THAT(census("Synchronized"), HasSubstr("\n   ms 0 0 0 1 0"));
    EXPECT_THAT(census("Semi-detached"), HasSubstr("\n   cd 0 0 0 1 0"));
    EXPECT_THAT(census("Contact"), HasSubstr("\n   ms 0 0 0 1 0"));
    EXPECT_THAT(report, AllOf(HasSubstr("  (Multiple)"), HasSubstr("star#  7 "),
                              HasSubstr("da is accreting carbon_dwarf binary companion is db ")));
}

TEST(binary_census, takes_only_eccentricities_below_a_millionth_for_rounding_errors)
{
    // Just below the limit an orbit is made circular, with a word on it; just above it stays.
    const std::string report = report_of(
        "binary_census",
        cluster(binary("n", 1000, 0.98e-6, sun, sun) + binary("w", 1000, 1.02e-6, sun, sun)));
    const std::string circularised = " forced to be circular\n        in kepler::";
    const std::size_t first = report.find("kepler: binary with ecc = 9.8e-07" + circularised);
    ASSERT_NE(first, std::string::npos) << report;
    // Searching from one character past the first hit finds any second message, which would mean
    // that the orbit above the limit had been made circular too.
    EXPECT_EQ(report.find(circularised, report.find(circularised) + 1), std::string::npos)
        << report;
}

TEST(binary_census, starts_each_binary_at_the_time_of_its_stars)
{
    // A binary that starts at a positive time keeps its stars as they were given; one that starts
    // at 0 makes them anew. Only stars at 0 take the time of the particle.
    const struct {
        // Both cases start at a positive time, 0.5 from the stars and 2 from the particles, so
        // both must keep the given surfaces.
        real star_age, particle_time;
    } cases[] = {{0.5, 0}, {0, 2}};
    for (const auto& [age, time] : cases) {
        SCOPED_TRACE(concat(age, " Myr, t = ", time));
        const std::string star = star_lines("main_sequence", 1, 1, 5770, age);
        const std::string pair =
            cluster(binary("p", 1000, 0.5, star, star, {}, concat("  t = ", time, '\n')));
        std::vector<std::string> surfaces;
        // Lines beginning with Class are collected as well, so that one in the output would break
        // the exact match below.
        for (const std::string& line : lines_of(output_of("binary_census -o", pair)))
            if (line.starts_with("  T_") || line.starts_with("  L_") || line.starts_with("  Class"))
                surfaces.push_back(line);
        const std::string given[] = {concat("  T_cur  =  ", age), "  T_eff  =  5770",
                                     "  L_eff  =  1"};
        EXPECT_THAT(surfaces,
                    ElementsAre(given[0], given[1], given[2], given[0], given[1], given[2]));
    }
}

TEST(binary_census, goes_on_reporting_on_stars_while_the_mass_scale_is_positive)
{
    // After a snapshot with stars, one without them still gets the report on stars, if it has a
    // mass scale.
    const auto starless = [](const char* mass_scale) {
        return particle({.label = "root",
                         .star_lines = concat("  mass_scale = ", mass_scale, '\n'),
                         .daughters = particle({"1"})});
    };
    const std::string lit = cluster(dwarf("1"));
    EXPECT_THAT(report_of("binary_census", lit + starless("0.5")),
                Not(HasSubstr("No stellar evolution")));
    EXPECT_THAT(report_of("binary_census", lit + starless("0")), HasSubstr("No stellar evolution"));
    // Without an earlier snapshot with stars, the same mass scale isn't enough.
    EXPECT_THAT(report_of("binary_census", starless("0.5")), HasSubstr("No stellar evolution"));
}

TEST(binary_census, counts_no_group_without_a_bound_orbit)
{
    const auto group = [](const std::string& members) {
        return particle({.label = "g", .daughters = members});
    };
    // In order: two stars at one place, a lone member, three members, a pair at exactly escape
    // speed, a faster pair, and a pair without mass. For two masses of 1 at distance 1, escape
    // speed is sqrt(2 * 2 / 1) = 2, which makes the fourth orbit parabolic and the fifth, at 9,
    // hyperbolic.
    const std::string report = report_of(
        "binary_census",
        cluster(group(dwarf("1") + dwarf("2")) + group(dwarf("3")) +
                group(dwarf("4") + dwarf("5", 1, {1, 0, 0}) + dwarf("6", 1, {2, 0, 0})) +
                group(dwarf("7") + dwarf("8", 1, {1, 0, 0}, {0, 2, 0})) +
                group(dwarf("9") + dwarf("10", 1, {1, 0, 0}, {0, 9, 0})) +
                group(particle({"11", 0, {}, {}, sun}) + particle({"12", 0, {1, 0, 0}, {}, sun}))));
    for (const char* state : {"detached", "synchronized", "semi_detached", "contact"})
        EXPECT_THAT(report, HasSubstr(concat("---No ", state, " binaries---")));
    // A separation or total mass of 0 can turn the orbit's formulas into 0 / 0, which would show
    // up in the report as nan.
    EXPECT_THAT(report, Not(HasSubstr("nan")));
}

}  // namespace
}  // namespace quillon
