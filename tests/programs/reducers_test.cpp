#include <cmath>
#include <span>

#include "support/reports.h"
#include "support/shell.h"

namespace quillon {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Four binaries up to 1000 Myr, when the turn-off mass is near 2 Msun.
const std::string four_binaries =
    // 1: mass transfer leaves a helium dwarf beside a blue straggler.
    "1 0 100 0.5 1a 3 3 30 1b 3 1.5 20\n"
    "1 300 80 0 1a 5 3 -1 1b 3 1.5 20\n"
    "1 400 200 0 1a 13 0.4 30 1b 3 3.2 90\n"
    "1 1000 200 0 1a 13 0.4 30 1b 3 3.2 90\n"
    // 2: contact, and a merger into star 2.
    "2 0 5 0 1a 3 1.5 0.5 1b 3 1.4 0.5\n"
    "2 600 3 0 1a 3 1.5 0 1b 3 1.4 -0.1\n"
    "2 600 0 0 1a 20 0 0 1b 3 2.9 2\n"
    "2 1000 0 0 1a 20 0 0 1b 3 2.9 2\n"
    // 3: a supernova disrupts it.
    "3 0 5000 0 1a 3 12 2000 1b 3 1 900\n"
    "3 18 5000 0 1a 8 11 1000 1b 3 1 900\n"
    "3 20 5000 1.5 1a 18 1.4 1.5e-05 1b 3 1 1\n"
    "3 1000 5000 1.5 1a 18 1.4 1.5e-05 1b 3 1 1\n"
    // 4: nothing happens.
    "4 0 900 0.2 1a 3 1 340 1b 3 1 340\n"
    "4 1000 900 0.2 1a 3 1 340 1b 3 1 340\n";

const std::string header =
    "     ps pl bd ms   hy hg gs hb sg   co he gh cd hd od TZO   xp rp ns bh di\n";

std::string report_of(const std::string& command)
{
    const outcome result = run(command, four_binaries);
    EXPECT_EQ(result.status, 0) << result.err;
    return result.err;
}

/// For each second line written, the record that matched: its number, time and first label.
std::vector<std::string> matches_of(const std::string& command,
                                    const std::string& input = four_binaries)
{
    return lines_of(output_of(command + " | awk 'NR % 2 == 0 { print $1, $2, $5 }'", input));
}

TEST(hist_snapshot, counts_each_binary_at_the_time_of_its_last_record)
{
    EXPECT_EQ(report_of("hist_snapshot -t 1000"),
              "Time = 1000 [Myr]\n\nbinaries_read = 4\n     Detached population\n" + header +
                  "   ms 0 0 0 1   0 0 0 0 0   0 0 0 0 0 0 0   0 0 0 0 0\n"
                  "\n     Summary:\n (ms, ms)\t1\n\n     ---No contact Binaries---\n\n"
                  "     Single population\n" +
                  header +
                  "\n      0 0 0 2   0 0 0 0 0   0 0 0 0 0 0 0   0 0 1 0 0\n"
                  "\n     Blue straggler population (pl=merged, di=dissrupted)\n\n"
                  "      0 1 0 0   0 0 0 0 0   0 0 0 0 1 0 0   0 0 0 0 0\n"
                  "Total number of binaries read: 4\n");
    EXPECT_THAT(report_of("hist_snapshot -t 300 -N"),
                HasSubstr("contact population\n" + header + "   ms 0 0 0 0   0 25 0"));
}

TEST(hist_snapshot, takes_star_1_as_the_primary_unless_star_2_is_heavier)
{
    // Equal masses: an ms primary with a cd, a ps primary with an ms; a star of type -1 is not
    // counted.
    const std::string equal_masses =
        "6 0 100 0 1a 3 1 9 1b 12 1 9\n6 10 100 0 1a 3 1 9 1b 12 1 9\n"
        "7 0 100 0 1a 0 1 9 1b 3 1 9\n7 10 100 0 1a 0 1 9 1b 3 1 9\n"
        "8 0 100 0 1a -1 1 9 1b 3 1 9\n8 10 100 0 1a -1 1 9 1b 3 1 9\n";
    const std::string report = run("hist_snapshot -t 5", equal_masses).err;
    EXPECT_THAT(report, HasSubstr("binaries_read = 3\n     Detached population\n" + header +
                                  "   ms 1 0 0 0   0 0 0 0 0   0 0 0 0 0 0 0   0 0 0 0 0\n"
                                  "   cd 0 0 0 1   0 0 0 0 0   0 0 0 0 0 0 0   0 0 0 0 0\n"
                                  "\n     Summary:\n (ps, ms)\t1\n (ms, cd)\t1\n\n"));
}

TEST(hist_snapshot, counts_the_straggler_of_a_disrupted_binary_among_the_disrupted_too)
{
    // Both stars are single; the 3 Msun one is above the turn-off.
    const std::string disrupted =
        "9 0 100 0 1a 3 3 9 1b 3 1 9\n9 5 100 1.5 1a 3 3 9 1b 3 1 9\n"
        "9 2000 100 1.5 1a 3 3 9 1b 3 1 9\n";
    EXPECT_THAT(run("hist_snapshot -t 1000", disrupted).err,
                HasSubstr("\n      0 0 0 2   0 0 0 0 0   0 0 0 0 0 0 0   0 0 0 0 0\n"
                          "\n     Blue straggler population (pl=merged, di=dissrupted)\n\n"
                          "      0 1 0 0   0 0 0 0 0   0 0 0 0 0 0 0   0 0 0 0 1\n"));
}

TEST(hist_population, summarises_pairs_up_to_the_unspecified_group)
{
    // Two detached binaries through 10 Myr: (ms, di) and (ps, ms). By type both pairs are listed,
    // the disintegrated star last; by group ps is unspecified, the last group printed, and di is
    // undefined, beyond it. Each state lasts the 5 Myr up to the census.
    const std::string odd_pairs =
        "6 0 100 0 1a 3 1 9 1b 20 1 9\n6 10 100 0 1a 3 1 9 1b 20 1 9\n"
        "7 0 100 0 1a 0 1 9 1b 3 1 9\n7 10 100 0 1a 0 1 9 1b 3 1 9\n";
    EXPECT_THAT(run("hist_snapshot -t 5", odd_pairs).err,
                HasSubstr("\n     Summary:\n (ps, ms)\t1\n (ms, di)\t1\n\n"));
    EXPECT_THAT(run("hist_population -t 5", odd_pairs).err,
                HasSubstr("\n     Summary:\n (ms, unspecified)\t5\n\n"));
}

TEST(hist_birthrate, counts_each_change_of_state_once)
{
    // Detached: 4 (ms,ms), (hd,ms), (sg,ms). In contact: 2. Single: the merger and two stars.
    const std::string report = report_of("hist_birthrate -t 1000");
    EXPECT_EQ(number_after(report, "total_number_of_binaries ="), 11);
    EXPECT_THAT(report, HasSubstr(" (ms, ms)\t4\n (ms, sg)\t1\n (ms, hd)\t1\n"));
    EXPECT_THAT(report, HasSubstr(" (ms, ms)\t1\n (ms, hg)\t1\n"));
    EXPECT_NEAR(number_after(report_of("hist_birthrate -t 1000 -N 100"), "(ms, ms)"), 400.0 / 11,
                1e-4);
    EXPECT_THAT(report_of("hist_birthrate -t 1000 -N 100"),
                HasSubstr("total_number_of_binaries = 11\nNormalized to 100%\n"));
    // A total of 0 is no scaling at all.
    const std::string unscaled = report_of("hist_birthrate -t 1000 -N 0");
    EXPECT_THAT(unscaled, Not(HasSubstr("Normalized")));
    EXPECT_THAT(unscaled, HasSubstr(" (ms, ms)\t4\n"));
    // One binary in one state makes a total of 1, which is scaled as any other.
    EXPECT_THAT(run("hist_birthrate -N 100", "1 0 100 0.5 1a 3 3 30 1b 3 1.5 20\n").err,
                HasSubstr(" (ms, ms)\t100\n"));
    EXPECT_NEAR(number_after(report_of("hist_birthrate -t 500 -x 200 -c 3"), "(ms, hd)"),
                3 * std::exp(-0.5), 1e-5);
    // The last changes, the contact and the merger of the second binary, happen at the very time
    // asked for and count with the rest.
    const std::string at_the_merger = report_of("hist_birthrate -t 600");
    EXPECT_EQ(number_after(at_the_merger, "total_number_of_binaries ="), 11);
    EXPECT_THAT(at_the_merger, HasSubstr(" (ms, ms)\t1\n (ms, hg)\t1\n"));
}

TEST(hist_population, weights_each_state_by_how_long_it_lasted)
{
    const std::string report = report_of("hist_population -t 1000");
    EXPECT_EQ(number_after(report, "total_number_of_binaries ="), 4 * 1000 + 980);
    EXPECT_THAT(report, HasSubstr(" (ms, ms)\t1918\n (ms, gl)\t2\n (ms, dw)\t600\n"));
    EXPECT_NEAR(number_after(report_of("hist_population -t 500 -x 200 -c 3"), "(ms, ge)"),
                600 * (std::exp(-0.5) - std::exp(-1)), 1e-3);
    EXPECT_THAT(report_of("hist_population -N 1234"),
                AllOf(HasSubstr("\nNormalized to 1.23e+03\n"), Not(HasSubstr("nan"))));
    EXPECT_EQ(run("hist_population -t 1000 -x -1", four_binaries).status, 1) << "exp(1000)";
}

TEST(hist_reduce, selects_by_types_and_ranges)
{
    EXPECT_THAT(matches_of("hist_reduce"), IsEmpty());
    EXPECT_THAT(matches_of("hist_reduce -P ms -S wd"), ElementsAre("1 400 1a", "1 1000 1a"));
    EXPECT_THAT(matches_of("hist_reduce -P ms -S hd -m 3.2 -f"), ElementsAre("1 400 1a"));
    EXPECT_THAT(matches_of("hist_reduce -P ms -S hd -M 3.2"), IsEmpty());
    EXPECT_THAT(matches_of("hist_reduce -P ms -S ms -a 900 -t 1000"),
                ElementsAre("3 0 1a", "4 0 1a"));
    EXPECT_THAT(report_of("hist_reduce -P dwarf"), HasSubstr("warning: no stellar type"));
}

TEST(hist_reduce, lists_radii_and_takes_a_census)
{
    const std::string listing = report_of("hist_reduce -R");
    // Equal masses have lobes of 0.37892 times the separation.
    EXPECT_NEAR(number_after(listing, "900 0.2\t1a 3 1 "), 900 * 0.37892 - 340, 1e-3);
    // Each lobe follows from the star's own mass over its companion's: 2 and 0.5 here.
    EXPECT_NEAR(number_after(listing, "1 0\t100 0.5\t1a 3 3 "), 100 * 0.440004 - 30, 1e-3);
    EXPECT_NEAR(number_after(listing, "\t1b 3 1.5 "), 100 * 0.320788 - 20, 1e-3);
    EXPECT_THAT(listing, HasSubstr("1 300\t80 0\t1a 5 3 1e+06\t"));
    EXPECT_THAT(listing, HasSubstr("2 1000\t0 0\t1a 20 0 -0\t1b 3 2.9 -2\n"));

    EXPECT_THAT(report_of("hist_reduce -T 1000 -v"),
                HasSubstr("Number of Mergers: 1\n     Detached population\n" + header +
                          "   ms 0 0 0 1   0 0 0 0 0   0 0 0 0 0 0 0   0 0 0 0 0\n"
                          "     ---No contact Binaries---\n     Single population\n" +
                          header + "      0 0 0 2 "));
    EXPECT_THAT(report_of("hist_reduce -T 2000"), HasSubstr("---No detached binaries---"));
}

TEST(hist_findtype, writes_the_named_star_first)
{
    EXPECT_THAT(matches_of("hist_findtype"), ElementsAre("1 0 1a", "2 0 1a", "3 0 1a", "4 0 1a"));
    EXPECT_EQ(output_of("hist_findtype -P ms -S white_dwarf -q 0.1 -Q 0.2", four_binaries),
              "1 0\t100 0.5\t1b 3 1.5 20\t1a 3 3 30\n1 400\t200 0\t1b 3 3.2 90\t1a 13 0.4 30\n");
    EXPECT_THAT(matches_of("hist_findtype -P ms -S white_dwarf -q 0.2"), IsEmpty());
    EXPECT_THAT(matches_of("hist_findtype -P ns -B disrupted -f"),
                ElementsAre("3 20 1a", "3 1000 1a"));
    // Disrupted orbits count up to the eccentricity 2, without 2 itself.
    const std::string parabolic =
        "5 0 5000 0 1a 3 12 2000 1b 3 1 900\n5 20 5000 2 1a 18 1.4 1.5e-05 1b 3 1 1\n";
    EXPECT_THAT(matches_of("hist_findtype -P ns -B disrupted", four_binaries + parabolic),
                ElementsAre("3 20 1a"));
    EXPECT_EQ(lines_of(output_of("hist_findtype -B contact -R", four_binaries)).size(), 4U);
}

TEST(hist_findtype, warns_of_a_name_that_means_nothing)
{
    const std::pair<const char*, const char*> cases[] = {
        {"-P static_star -S bin -B contact", ""},
        {"-P dwarf", "warning: no stellar type is called \"dwarf\"\n"},
        {"-B touching", "warning: no binary type is called \"touching\"\n"},
    };
    for (const auto& [options, warning] : cases)
        EXPECT_EQ(run(concat("hist_findtype ", options), four_binaries).err,
                  concat(warning, "Total number of binaries read: 4\n"))
            << options;
}

TEST(hist_findtype, measures_the_window_from_the_first_star_of_the_type)
{
    const std::string double_dwarf =
        "7 0 90 0 1a 3 2 9 1b 3 3 9\n7 400 90 0 1a 3 2 9 1b 12 0.7 9\n"
        "7 900 90 0 1a 8 2 9 1b 12 0.7 9\n7 1000 9 0 1a 12 0.6 2 1b 12 0.7 2\n";
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"-P cd -S cd -t 601", {"7 1000 1b"}},
        {"-P cd -S cd -t 600", {}},
        {"-P wd -S wd -t 101", {"7 1000 1b"}},
        {"-P wd -S wd -t 100", {"7 1000 1a"}},
    };
    for (const auto& [options, expected] : cases)
        EXPECT_EQ(matches_of(concat("hist_findtype ", options), double_dwarf), expected) << options;

    // Without -t the window is 10000 Myr, and a record just that long after is outside it.
    const std::string long_lived =
        "8 0 90 0 1a 3 2 9 1b 12 0.7 9\n8 9999 90 0 1a 12 0.6 9 1b 12 0.7 9\n"
        "8 10000 90 0 1a 12 0.6 9 1b 12 0.7 9\n";
    for (const char* command : {"hist_findtype", "hist_reduce"})
        EXPECT_THAT(matches_of(concat(command, " -P cd -S cd"), long_lived),
                    ElementsAre("8 9999 1b"))
            << command;
}

TEST(hist_scenarios, lists_the_states_of_each_scenario)
{
    EXPECT_EQ(run("hist_scenarios -T 5", four_binaries + "5 0 70 0 1a 3 1 9 1b 3 1 9\n").err,
              "End time = 5 [Myr]\n\nScn. # \t freq.\n"
              "0\t1:  (ms,ms);[hg,ms);(hd,ms);(hd,ms);\n"
              "1\t1:  (ms,ms);[ms,ms];{ms};{ms};\n"
              "2\t1:  (ms,ms);(sg,ms);)ns,ms(;)ns,ms(;\n"
              "3\t2:  (ms,ms);(ms,ms);\n"
              "Binaries read = 5\nTotal number of scenarios recognized: 4\n");
}

TEST(hist_scenarios, tells_pairs_apart_by_the_second_type_unless_they_have_merged)
{
    // Two binaries whose last states differ only in the second star's type: two scenarios while
    // the pair is detached, one once it has merged, where the second star no longer counts.
    const std::string start = " 0 100 0.1 1a 3 1 50 1b 3 0.8 50\n";
    const struct {
        std::string second_state;
        std::vector<std::string> types;
        std::string scenarios;
    } cases[] = {
        {" 10 100 0.1 1a 5 1 50 1b ",
         {"3", "5"},
         "0\t1:  (ms,ms);(hg,ms);\n1\t1:  (ms,ms);(hg,hg);\n"
         "Binaries read = 2\nTotal number of scenarios recognized: 2\n"},
        {" 10 0 0 1a 3 1.8 0 1b ",
         {"13", "20"},
         "0\t2:  (ms,ms);{ms};\nBinaries read = 2\nTotal number of scenarios recognized: 1\n"},
    };
    for (const auto& c : cases) {
        std::string input;
        for (int binary = 0; binary < 2; ++binary)
            input +=
                concat(binary + 1, start, binary + 1, c.second_state, c.types[binary], " 0.8 50\n");
        EXPECT_EQ(run("hist_scenarios", input).err, "Scn. # \t freq.\n" + c.scenarios) << input;
    }
}

TEST(hist_reorder, joins_records_by_the_first_label_without_a_limit)
{
    constexpr int labels = 6000;
    std::string input;
    for (const int time : {0, 1})
        for (int k = 0; k < labels; ++k)
            input +=
                concat(k == 2 ? -1 : 10 * k + time, ' ', time, " 9 0 s", k, " 3 1 1 b 3 1 1\n");
    const outcome result = run("hist_reorder | cut -f 1", input);
    const auto lines = lines_of(result.out);
    ASSERT_EQ(lines.size(), 2U * labels);
    EXPECT_THAT(std::span(lines).first(6), ElementsAre("0 0", "0 1", "10 0", "10 1", "2 0", "2 1"));
    EXPECT_EQ(number_after(result.err, "Binaries read ="), 2 * labels - 1);
    EXPECT_EQ(number_after(result.err, "binaries found:"), labels);
}

TEST(hist_supernovae, counts_by_the_progenitor)
{
    const std::string collapse =
        "5 0 1 0 1a 18 1.4 1 1b 14 1.3 1\n5 9 1 0 1a 18 1.4 1 1b 17 1.3 1\n";
    EXPECT_EQ(run("hist_supernovae -N", four_binaries + collapse).err,
              "n_sn = 2\nNormalized to 100%\n     Supernova population 0.02\n"
              "nat\tIa\tIb\tIc\tII\tIIL\tIIP\tIV\t\n0\t50\t0\t0\t50\t0\t0\t0\t\n"
              "Total number of binaries read: 5\n");
}

TEST(reducers, read_what_duet_writes)
{
    const scratch_folder folder;
    folder.output_of("Duet -R -n 60 -m 5 -A 3000 -T 200 -s 3");
    for (const char* command :
         {"hist_birthrate -t 200", "hist_population -t 200", "hist_snapshot -t 200",
          "hist_reduce -R", "hist_findtype", "hist_supernovae"}) {
        const outcome result = folder.run(concat(command, " < Duet.data"));
        EXPECT_EQ(number_after(result.err, "binaries read:"), 60) << command;
        EXPECT_THAT(result.err, Not(testing::ContainsRegex("nan|inf|warning"))) << command;
    }

    const std::string mergers =
        folder.output_of("awk '$3 == 0 && $4 < 1 { print $1 }' Duet.data | uniq");
    EXPECT_EQ(number_after(folder.run("hist_findtype -v < Duet.data").err, "Mergers:"),
              lines_of(mergers).size());
    EXPECT_EQ(folder.output_of("hist_findtype -B merged -R < Duet.data | cut -d ' ' -f 1 | uniq"),
              mergers);
}

TEST(reducers, end_with_255_when_the_input_lacks_what_they_need)
{
    const struct {
        const char* command;
        std::string input;
        const char* message;
    } cases[] = {
        {"hist_reduce", "", "no history record"},
        {"hist_scenarios", "(Particle\n", "line 1 "},
        {"hist_population -t 1001", four_binaries, "ERROR: snap_time not reached"},
        {"head -8 | hist_supernovae", four_binaries, "---No supernovae---"},
        // A line without end is refused long before it could fill the memory.
        {"head -c 100000000 /dev/zero | tr '\\0' 7 | hist_supernovae", "", "line 1 is too long"},
        // A line of exactly 64 MiB is still read: these blanks leave the input without a record.
        {"{ head -c 67108864 /dev/zero | tr '\\0' ' '; echo; } | hist_supernovae", "",
         "no history record"},
    };
    for (const auto& c : cases) {
        const outcome result = run(c.command, c.input);
        EXPECT_EQ(result.status, 255) << c.command;
        EXPECT_THAT(result.err, HasSubstr(c.message));
    }
}

}  // namespace
}  // namespace quillon
