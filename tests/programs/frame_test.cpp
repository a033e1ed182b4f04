#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <limits>
#include <string>

#include "support/reports.h"
#include "support/shell.h"

namespace quillon {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool has_address_sanitizer = true;
#elif defined(__has_feature)
constexpr bool has_address_sanitizer = __has_feature(address_sanitizer);
#else
constexpr bool has_address_sanitizer = false;
#endif

using testing::ContainsRegex;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

TEST(frame, parses_options)
{
    const struct {
        const char* arguments;
        const char* report;
        int status;
    } cases[] = {
        {"-af", "option a: no arguments\noption f: no arguments\n", 0},
        {"-b -5 -z - -:", "option b: argument: -5 = -5\n", 0},
        {"-d 1 2 3", "option d: arguments: 1  2  3\n", 0},
        {"-g -g x", "option g: no optional argument\noption g: optional argument: x = x\n", 0},
        {"x", "pgetopt: warning: command line argument \"x\" does not begin with \"-\"\n", 0},
        {"--version -b", "Quillon version 4.0\n", 0},
        {"-b5", "pgetopt: option \"-b\" not followed by a space and argument\n", 1},
        {"-c 1", "pgetopt: option \"-c\" requires space-separated argument(s)\n", 1},
    };
    for (const auto& c : cases) {
        const outcome result = run(concat("option_test ", c.arguments));
        EXPECT_EQ(result.err, c.report);
        EXPECT_EQ(result.status, c.status) << c.arguments;
    }
}

TEST(frame, a_mistyped_command_fails)
{
    expect_refusal("gen_nodes -z", "Usage: gen_nodes [-m #] [-n #]\n\n    Quillon version 4.0\n");
    expect_refusal("gen_nodes 5", "Example:");
    expect_refusal("gen_nodes -n 2.5", "error: option -n needs an integer, not \"2.5\"");
    expect_refusal("gen_nodes -m nan", "error: option -m needs a number");
    expect_refusal("gen_nodes -n 2000000000", "not enough memory");
}

TEST(frame, asks_for_no_more_memory_than_is_left)
{
    if (has_address_sanitizer)
        GTEST_SKIP() << "the address sanitizer holds more address space than the limit";
    // Each request fits in the machine's memory, but not in what a limit of 1 GB leaves.
    const long long total = sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE);
    const long long bins = std::min<long long>(total / 12 - 1, std::numeric_limits<int>::max());
    const long long nodes = total / 600 - 1;
    const std::pair<std::string, std::string> cases[] = {
        {concat("gen_nodes -n 3 | mass_histogram -b ", bins), concat(bins, " items")},
        {concat("gen_nodes -n ", nodes), concat(nodes, " items")},
        // gen_text asks for room for as many particles again, of 600 bytes, as the count doubles.
        {"head -c 3000000 /dev/zero | tr '\\0' x | gen_text", "1048576 items"},
    };
    for (const auto& [command, count] : cases)
        expect_refusal("ulimit -v 1000000; " + command, "error: not enough memory for " + count);
    // Below 64 MiB a request is not weighed against what is left; from there on it is. A bin
    // takes 12 bytes, and a limit of 70 MB leaves less than either request.
    const std::pair<const char*, const char*> near_the_small_limit[] = {
        {"5500000", "error: not enough memory\n"},
        {"5600000", "error: not enough memory for 5600000 items\n"},
    };
    for (const auto& [asked, message] : near_the_small_limit)
        EXPECT_EQ(run(concat("ulimit -v 70000; gen_nodes -n 3 | mass_histogram -b ", asked)).err,
                  message);
    // A Lagrangian zone takes 128 bytes, so 524288 of them make the first weighed request.
    const std::pair<const char*, const char*> zones_near_the_small_limit[] = {
        {"524287",
         "warning: too many Lagrangian radii for one line; the snapshot will not hold them\n"},
        {"524288", "error: not enough memory for 524288 items\n"},
    };
    for (const auto& [zones, message] : zones_near_the_small_limit)
        EXPECT_EQ(run(concat("ulimit -v 70000; gen_plummer -n 4 -s 1 | shell_radii -n ", zones,
                             " 2>&1 >/dev/null | grep -v r_lagr"))
                      .out,
                  message);
}

TEST(frame, help_has_two_levels_and_follows_the_search_path)
{
    EXPECT_THAT(run("help_check -helpme").err, HasSubstr("\n    help_check: test the help"));
    EXPECT_THAT(run("help_check -help").err, Not(HasSubstr("    +  This line")));
    EXPECT_THAT(run("help_check -help -help").err, HasSubstr("    +  This line"));
    EXPECT_THAT(run("QUILLON_PATH=x help_check -HELP").err, HasSubstr("source file unavailable\n"));
    EXPECT_THAT(run("mkdir -p x/src/std; echo '////own' >x/src/std/help_check.cpp\n"
                    "QUILLON_PATH=x help_check -help")
                    .err,
                HasSubstr("source file     x/src/std/help_check.cpp\n\n   own\n\n"));
}

TEST(frame, records_history_and_comments_that_can_be_read_back)
{
    EXPECT_THAT(output_of("USER=me history_line 'a b' c"),
                ContainsRegex("^ ===>  ... ... .. ..:..:.. ....\n"
                              "       Quillon 4.0 \\(user me\\) : history_line \"a b\" c\n$"));
    EXPECT_THAT(output_of(concat("gen_single_node -c '(", std::string(600, 'x'),
                                 "' | thin_snapshots -c ')Log' | tree_io_check")),
                HasSubstr("\n )Log \n"));
}

TEST(frame, follows_the_precision_setting)
{
    // The mass 1/3 in %.*g form; a setting that is not a positive integer gives 18 digits.
    const std::pair<const char*, const char*> cases[] = {
        {"1", "0.3"},
        {"5", "0.33333"},
        {"7th", "0.3333333"},
        {"0", "0.333333333333333315"},
        {"-4", "0.333333333333333315"},
        {"abc", "0.333333333333333315"},
        {"''", "0.333333333333333315"},
    };
    for (const auto& [setting, mass] : cases)
        EXPECT_THAT(output_of(concat("QUILLON_PRECISION=", setting, " gen_nodes -n 3")),
                    HasSubstr(concat("m  =  ", mass, "\n")))
            << setting;

    // No more than 64 digits are written, however many are asked for: 1e-20 has 100 in full.
    const std::string tiny = "(Particle\n(Dynamics\n  m = 1e-20\n)Dynamics\n)Particle\n";
    const std::string cut = "9.999999999999999451532714542095716517295037027873924471077157761e-21";
    for (const char* setting : {"64", "65", "200"})
        EXPECT_THAT(output_of(concat("QUILLON_PRECISION=", setting, " tree_io_check"), tiny),
                    HasSubstr(concat("m  =  ", cut, "\n")))
            << setting;
}

TEST(frame, keeps_both_streams_in_order_and_notices_lost_output)
{
    EXPECT_THAT(output_of("gen_nodes | tree_io_check 2>&1"),
                testing::EndsWith(")Particle\n?\n  1\nNormal exit\n"));
    expect_refusal("gen_nodes -n 5000 >/dev/full", "error: cannot write standard output");
    expect_refusal("tree_print <.", "error: cannot read standard input");
    EXPECT_EQ(run("gen_nodes | tree_print 2>/dev/full").status, 1);
    // A closed error stream asks for no reports, and so loses none.
    EXPECT_EQ(run("gen_nodes | tree_print 2>&-").status, 0);
}

/// import_table reports its column order, then waits on the file it reads from, a pipe that stays
/// empty until a line has gone to the same place as the reports.
std::string reports_and_a_line_meanwhile(std::string_view place)
{
    return concat("mkfifo rows\n", "import_table -mrv -F rows >/dev/null 2>>", place, " &\n",
                  "exec 3>rows\n", "echo waiting >>", place, "\n",
                  "printf '1\\n1 1 2 3 4 5 6\\n' >&3\n", "exec 3>&-\n", "wait $!\n");
}

TEST(frame, holds_reports_back_unless_they_go_to_a_terminal)
{
    const std::string order = "Selected order: \norder = 3,  ";
    const scratch_folder folder;
    // A file gets the reports only as the program ends, after the line.
    folder.output_of(reports_and_a_line_meanwhile("log"));
    EXPECT_THAT(folder.read("log"), StartsWith("waiting\n" + order));

    // A terminal shows each report at once, before the line.
    const int terminal = posix_openpt(O_RDWR | O_NOCTTY);
    if (terminal < 0 || grantpt(terminal) != 0 || unlockpt(terminal) != 0)
        GTEST_SKIP() << "no terminal to write to";
    const std::string name = ptsname(terminal);
    const int kept_open = open(name.c_str(), O_RDWR | O_NOCTTY);  // Keeps what is shown readable.
    output_of(reports_and_a_line_meanwhile(name));
    std::string shown;
    pollfd ready{terminal, POLLIN, 0};
    std::array<char, 4096> piece;
    // The script has ended, so that all it showed waits to be read.
    while (poll(&ready, 1, 1000) > 0) {
        const ssize_t size = ::read(terminal, piece.data(), piece.size());
        if (size <= 0) break;
        shown.append(piece.data(), size);
    }
    close(kept_open);
    close(terminal);
    std::erase(shown, '\r');
    EXPECT_THAT(shown, StartsWith(order));
    // Each piece of a report shows as it is written, so the line may come amid one.
    EXPECT_THAT(shown, HasSubstr("waiting\n"));
}

TEST(frame, small_programs_print_what_they_should)
{
    EXPECT_THAT(output_of("random_between 7 7"),
                ContainsRegex("^0.88851294 0.59642562 0.98809463 [0-9. ]+\n([0-9.]+ ){2}\n$"));
    // Without a seed the clock gives one.
    EXPECT_THAT(output_of("random_between 3"), ContainsRegex("^([0-9.]+ ){3}\n$"));
    for (const char* wrong : {"random_between", "random_between 3 7 1", "random_between x"})
        expect_refusal(wrong, "random_between N [S] (for N throws of dice, from seed S)");
    EXPECT_EQ(run("hello_test").err, "Hello\n");
    EXPECT_EQ(run("hello_test 2>/dev/full").status, 1);
}

}  // namespace
}  // namespace quillon
