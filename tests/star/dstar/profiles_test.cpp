/*
 * Checks how binaries are printed, read, counted and drawn at random. sample_binary supplies a
 * pair whose stars differ in type and feature, so a mix-up of the two shows in the text or in the
 * tables. Output to std::cout is caught by standard_output_of, while the printers that take a
 * stream write to one directly. The later tests go from single draws to run_random_population,
 * which fills a cluster_profile whose counts must add up to the number of binaries.
 */
#include <algorithm>
#include <numeric>

#include "physics/stellar_formulas.h"
#include "star/dstar/binary_chapter.h"
#include "star/dstar/isolated_binary.h"
#include "star/dstar/random_population.h"
#include "star/dstar/time_printers.h"
#include "std/random.h"
#include "support/reports.h"
#include "support/shell.h"

namespace quillon {
namespace {

using testing::StartsWith;

// Puts a string buffer under std::cout while print runs. The old buffer must be back before
// collected is destroyed, or std::cout would go on writing to memory that is gone; print has to
// return normally for that.
template <class Print>
std::string standard_output_of(Print print)
{
    std::ostringstream collected;
    std::streambuf* const previous = std::cout.rdbuf(collected.rdbuf());
    print();
    std::cout.rdbuf(previous);
    return collected.str();
}

int sum_of(const type_counts::row& row)
{
    return std::accumulate(row.begin(), row.end(), 0);
}

/// A white dwarf whose solar companion fills its Roche lobe, a year apart.
binary_profile sample_binary(binary_type type)
{
    // The primary's mass stays at its default. An axis of 215 solar radii gives a period of one
    // year for one solar mass in all, which is what the secondary alone brings.
    binary_profile binary;
    binary.binary_type = type;
    binary.semi_major_axis = 215;
    binary.primary.stellar_type = stellar_type::carbon_dwarf;
    binary.primary.spectral_type = spectral_type::white_dwarf;
    binary.secondary.stellar_type = stellar_type::main_sequence;
    binary.secondary.spectral_type = spectral_type::G2;
    binary.secondary.lum_class = lum_class::V;
    binary.secondary.total_mass = 1;
    binary.secondary.feature.set(special_feature::roche_lobe_filling);
    return binary;
}

TEST(time_printers, choose_their_unit)
{
    const std::pair<real, const char*> cases[] = {{0.5 / 86400, "0.5 seconds"},
                                                  {0.01, "14.4 minutes"},
                                                  {0.5, "12 hours"},
                                                  {30, "30 days"},
                                                  {365.25 * 500, "500 yr"},
                                                  {365.25e4, "10 kyr"},
                                                  {365.25 * 2.5e9, "2.5 Gyr"}};
    for (const auto& [days, text] : cases) {
        // The same time goes through both printers, once in days and once in Myr, and must give
        // the same text. For example, 365.25 x 2.5e9 days are 2500 Myr, and both read 2.5 Gyr.
        std::ostringstream from_days, from_myr;
        print_time_days(days, from_days, "t");
        print_time_myr(days / 365.25e6, from_myr, "t");
        EXPECT_EQ(from_days.str(), concat("   t = ", text));
        EXPECT_EQ(from_myr.str(), from_days.str());
    }
}

TEST(time_printers, take_the_larger_unit_from_its_first_value_on)
{
    // Minutes begin slightly early, at 0.99936. Years are the exception to the rule: exactly 1000
    // of them still read "1000 yr" here, and kyr starts just above. print_time_myr writes the same
    // span, 0.001 Myr, as "1 kyr".
    const std::pair<real, const char*> days[] = {
        {0.000694, "0.99936 minutes"}, {0.0417, "1.0008 hours"}, {1, "1 days"}, {365.25, "1 yr"},
        {365250, "1000 yr"},           {365250.1, "1 kyr"}};
    for (const auto& [time, text] : days) {
        std::ostringstream out;
        print_time_days(time, out, "t");
        EXPECT_EQ(out.str(), concat("   t = ", text));
    }
    const std::pair<real, const char*> myr[] = {{0.001, "1 kyr"}, {1, "1 Myr"},   {1e3, "1 Gyr"},
                                                {1e6, "1 Tyr"},   {1e9, "1 Pyr"}, {1e12, "1 Eyr"}};
    for (const auto& [time, text] : myr) {
        std::ostringstream out;
        print_time_myr(time, out, "t");
        EXPECT_EQ(out.str(), concat("   t = ", text));
    }
}

TEST(binary_profile, shows_its_state_in_its_brackets)
{
    // A square bracket marks a star that fills its lobe and a round one a star that does not. A
    // merger shows its primary alone in braces. After a disruption the brackets turn outwards and
    // stay round, although the feature is still set and printed.
    const std::pair<binary_type, const char*> cases[] = {
        {binary_type::semi_detached, "(wd, G2Vms-Rlof]   Porb = 1.000"},
        {binary_type::merged, "{wd}\n"},
        {binary_type::disrupted, ")wd, G2Vms-Rlof(\n"}};
    for (const auto& [type, text] : cases) {
        std::ostringstream out;
        print_binary_profile(sample_binary(type), out);
        EXPECT_THAT(out.str(), StartsWith(text));
    }
}

TEST(double_star, prints_its_status_in_brackets_that_mirror_a_disruption)
{
    const working_folder folder;
    const isolated_binary binary({2, 1, 100, 0});
    const std::string primary = concat("M = 2\t R = ", binary->get_primary_star().get_r_eff());
    const std::string secondary = concat("m = 1\t r = ", binary->get_secondary_star().get_r_eff());
    const std::string head = "status at time = 0\n";
    const std::string bound_orbit = "a = 100\t e = 0\t v = 0\n";

    // Capital letters belong to the primary and small ones to the secondary. While the pair is
    // bound, a single line for the orbit follows.
    EXPECT_EQ(standard_output_of([&] { binary->print_short_status(); }),
              head + "detached (main_sequence, main_sequence)\n" + primary + '\n' + secondary +
                  '\n' + bound_orbit);

    // Only the feature is set by hand; the type stays detached, so the bracket follows the star
    // and not the type of the binary.
    binary->get_primary_star().set_special_feature(special_feature::roche_lobe_filling, true);
    EXPECT_THAT(standard_output_of([&] { binary->print_short_status(); }),
                testing::HasSubstr("detached [main_sequence, main_sequence)\n"));

    // The feature set above remains, yet the bracket is round again. The line for the orbit is
    // gone and each star shows its own speed instead.
    binary->set_binary_type(binary_type::disrupted);
    EXPECT_EQ(standard_output_of([&] { binary->print_short_status(); }),
              head + "disrupted )main_sequence, main_sequence(\n" + primary + "\t V = 0\n" +
                  secondary + "\t v = 0\n");

    // Only the primary is left to print, without a partner or an orbit.
    binary->set_binary_type(binary_type::merged);
    EXPECT_EQ(standard_output_of([&] { binary->print_short_status(); }),
              head + "merged {main_sequence}\n" + primary + "\t V = 0\n");
}

TEST(binary_chapter, is_read_from_sub_chapters_too)
{
    // The text starts behind the opening "(Star", which get_chapter is given as already read. The
    // axis stands one level down, in Orbit, and must still be found. The word "high" is no number,
    // so the eccentricity has to keep the 0.3 set beforehand.
    std::istringstream in("Type = contact\n(Orbit\n  semi = 120.5\n)Orbit\necc = high\n)Star\n");
    story chapter = get_chapter(in, "(Star");
    binary_chapter values{.eccentricity = 0.3};
    extract_story_chapter(chapter, values);
    EXPECT_EQ(values.type, binary_type::contact);
    EXPECT_EQ(values.semi_major_axis, 120.5);
    EXPECT_EQ(values.eccentricity, 0.3);

    // Without blanks, "semi=1" is a single word. The next word, which should be the sign, is then
    // empty, and that ends the program.
    append_line(&chapter, "semi=1");
    EXPECT_FATAL(extract_story_chapter(chapter, values), "Expected '=', but got ''");
}

TEST(cluster_profile, counts_and_prints_by_the_final_state)
{
    cluster_profile profile;
    // The three pairs differ only in their final type. The initial half is left at its defaults,
    // so what is counted can come only from the final half.
    for (const auto type : {binary_type::detached, binary_type::merged, binary_type::disrupted})
        enhance_all_kinds(profile, {{}, sample_binary(type)});

    // The star with the feature leads, and a merger is only its primary.
    const type_counts& filling =
        profile.by_feature[static_cast<int>(special_feature::roche_lobe_filling)];
    EXPECT_EQ(filling.binaries[static_cast<int>(spectral_type::G2)]
                              [static_cast<int>(spectral_type::white_dwarf)],
              1);
    // Of the two stars set free, only the G2 star has the feature. The merger below counts as its
    // white dwarf, which has none, so it adds nothing.
    EXPECT_EQ(sum_of(filling.runaway), 1);
    EXPECT_EQ(sum_of(filling.mergers), 0);

    const auto lines =
        lines_of(standard_output_of([&] { print_profile(profile, profile_kind::stellar); }));
    ASSERT_EQ(lines.size(), 28);
    EXPECT_THAT(lines[3], StartsWith("\tms\thy\thg\tgs\thb\tsg\tco\the\tgh\tcd\t"));
    // A column for each of the types from the main sequence to the last, 21.
    for (const int row : {3, 4, 25, 26}) EXPECT_EQ(std::ranges::count(lines[row], '\t'), 20) << row;
    // The detached pair stands in row ms under the tenth column, cd.
    EXPECT_THAT(lines[4], StartsWith("ms\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0"));
    // A disrupted pair counts both its stars, one under ms and one under cd; a merger counts only
    // cd.
    EXPECT_THAT(lines[25], StartsWith("runaway\t1\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0"));
    EXPECT_THAT(lines[26], StartsWith("mergers\t0\t0\t0\t0\t0\t0\t0\t0\t0\t1\t0"));
}

TEST(cluster_profile, counts_the_first_type_of_each_table)
{
    // A proto star of type O5 stands first in both tables.
    cluster_profile profile;
    // The printed table begins at ms and would not show a proto star, so the counts themselves are
    // checked. Both types have index 0.
    binary_profile pair = sample_binary(binary_type::detached);
    pair.primary.stellar_type = stellar_type::proto_star;
    pair.primary.spectral_type = spectral_type::O5;
    pair.secondary.stellar_type = stellar_type::proto_star;
    pair.secondary.spectral_type = spectral_type::O5;
    enhance_all_kinds(profile, {{}, pair});
    EXPECT_EQ(profile.by_stellar_type.binaries[0][0], 1);
    EXPECT_EQ(profile.by_spectral_type.binaries[0][0], 1);
}

TEST(cluster_profile, counts_and_prints_every_feature_up_to_disintegration)
{
    cluster_profile profile;
    binary_profile_pair pair{{}, sample_binary(binary_type::detached)};
    // The secondary keeps its lobe-filling feature from the sample. Its table must still stay
    // empty, since only the features passed to add_bound_special_feature are counted.
    pair.final.primary.feature.set(special_feature::disintegrated);
    for (const auto feature : {special_feature::none, special_feature::disintegrated})
        add_bound_special_feature(profile, pair, feature);
    for (int feature = 0; feature < special_feature_count; ++feature) {
        int counted = 0;
        for (const auto& row : profile.by_feature[feature].binaries) counted += sum_of(row);
        // The comparison yields 1 for the disintegrated table and 0 for the others, among them the
        // one for none: asking for that feature must count nothing.
        EXPECT_EQ(counted, feature == static_cast<int>(special_feature::disintegrated)) << feature;
    }
    EXPECT_EQ(profile.by_feature[static_cast<int>(special_feature::disintegrated)]
                  .binaries[static_cast<int>(stellar_type::carbon_dwarf)]
                           [static_cast<int>(spectral_type::G2)],
              1);

    std::vector<std::string> headings;
    for (const std::string& line :
         lines_of(standard_output_of([&] { print_all_profiles(profile); })))
        if (line.ends_with(": ")) headings.push_back(line);
    // A heading is printed for every feature but none, even where the table is empty. The size is
    // asserted first because the loop below indexes the headings.
    ASSERT_EQ(headings.size(), special_feature_count - 1);
    for (int feature = 1; feature < special_feature_count; ++feature)
        EXPECT_EQ(headings[feature - 1],
                  concat(special_feature_name(special_feature{feature}), ": "));
}

TEST(random_population, draws_a_binary_from_five_deviates_in_order)
{
    seed_random_between(5);
    real u[5];
    for (real& deviate : u) deviate = random_between(0, 1);

    seed_random_between(5);
    // Not const, because the draw writes the limits of the axis into it; a_min and a_max are read
    // back below.
    population_parameters wanted{.start_time = 100, .end_time = 300, .random_time = true};
    const binary_draw_record record = draw_random_binary_record(wanted);
    EXPECT_NEAR(record.time, 100 + 200 * u[0], 1e-9);
    // dN/dm ~ m^-2.7 between 0.08 and 100.
    EXPECT_NEAR(record.m_prim,
                std::pow(std::pow(100, -1.7) + u[1] * (std::pow(0.08, -1.7) - std::pow(100, -1.7)),
                         -1 / 1.7),
                1e-9);
    EXPECT_NEAR(record.eccentricity, std::sqrt(u[2]), 1e-12);
    // Here (1 + q)^-3 is uniform from 1/8 to 1, so the ratio falls from 1 to 0 as the deviate
    // rises.
    const real q = 1 / std::cbrt(0.125 + 0.875 * u[3]) - 1;
    EXPECT_NEAR(record.mass_ratio, q, 1e-12);

    // From twice the separation at which a lobe of the secondary's share is as large as m^0.7.
    const real lobe =
        0.49 * std::pow(q, 2.0 / 3) / (0.6 * std::pow(q, 2.0 / 3) + std::log1p(std::cbrt(q)));
    EXPECT_NEAR(wanted.a_min, 2 * std::pow(record.m_prim, 0.7) / lobe, 1e-9 * wanted.a_min);
    EXPECT_NEAR(wanted.a_max, 5000 * wanted.a_min, 1e-9 * wanted.a_max);
    // The axis is uniform in its logarithm over a factor of 5000: a deviate of 0.5 gives
    // sqrt(5000), about 71 times a_min.
    EXPECT_NEAR(std::log(record.semi_major_axis / wanted.a_min), u[4] * std::log(5000), 1e-9);
    EXPECT_EQ(record.steps, 10);
}

TEST(random_population, spaces_its_time_grid_by_equal_steps_of_the_turn_off_mass)
{
    constexpr int n = 4;
    const real first_mass = find_turn_off_mass(100);
    const real last_mass = find_turn_off_mass(10000);
    EXPECT_NEAR(turn_off_time_grid(n - 1, n, 100, 10000) / 10000, 1, 1e-6);
    // The grid starts at k = -1 with the start time, 100, and reaches the end time at k = n - 1.
    // Between them the turn-off mass drops by a quarter of its whole range per step, so the times
    // themselves are not evenly spaced.
    for (int k = -1; k < n; ++k)
        EXPECT_NEAR(find_turn_off_mass(turn_off_time_grid(k, n, 100, 10000)),
                    first_mass - (first_mass - last_mass) * (k + 1) / n, 1e-6)
            << k;
}

TEST(random_population, counts_every_binary_once)
{
    const working_folder folder;
    const captured_errors errors;
    // The run ends when a star of one solar mass leaves the main sequence, and no primary is
    // lighter than that. Many primaries have therefore become white dwarfs, which the last check
    // relies on.
    population_parameters wanted{.end_time = ms_duration_of_mass(1), .m_min = 1};
    cluster_profile profile;
    const std::string report =
        standard_output_of([&] { run_random_population(wanted, profile, profile_kind::stellar); });
    EXPECT_THAT(report, testing::MatchesRegex("Turn off mass \\(G.\\) = 1 Solar mass.\n"));

    const type_counts& counts = profile.by_stellar_type;
    // A merger leaves one star in its row, but a disrupted pair leaves two among the runaways,
    // hence the half. Bound pairs count once in the table.
    int binaries = sum_of(counts.mergers) + sum_of(counts.runaway) / 2;
    for (const auto& row : counts.binaries) binaries += sum_of(row);
    EXPECT_EQ(binaries, 100);
    EXPECT_GT(sum_of(counts.binaries[static_cast<int>(stellar_type::carbon_dwarf)]), 10);
}

}  // namespace
}  // namespace quillon
