/*
 * Runs stream_pack and stream_index as shell commands and compares their output, error text and
 * exit status with expected bytes. The small tests feed hand-written streams and share the packed
 * samples below, so a change to those constants shifts several tests at once. The large test makes
 * a stream with hermite_run, converts it there and back in a scratch folder, and uses the listed
 * offsets to cut it into snapshots. The last tests feed truncated data, failing files and bad
 * arguments.
 */
#include "node/dyn/dyn.h"
#include "node/tree_edit.h"
#include "std/quantities.h"
#include "std/random.h"
#include "support/reports.h"
#include "support/shell.h"
#include "support/snapshots.h"

namespace quillon {
namespace {

using namespace std::string_literals;

/// The big-endian double that starts with these two bytes.
std::string short_double(char first, char second)
{
    // Six zero bytes fill up the eight, so only numbers with a short mantissa can be built: 3f f0
    // gives 1 and c0 00 gives -2.
    return std::string{first, second} + std::string(6, '\0');
}

const std::string one = short_double('\x3f', '\xf0');
const std::string minus_two = short_double('\xc0', '\x00');
// The order is t, m, r, v, which reads as t = -2, m = 1, r = 1 1 -2, v = 1 -2 1: eight doubles, 64
// bytes.
const std::string state_bytes = minus_two + one + one + one + minus_two + one + minus_two + one;
// Two big-endian floats, T = 1 and L = -2. The s suffix keeps the zero bytes, at the first of
// which a plain C string would end.
const std::string light_bytes = "\x3f\x80\0\0\xc0\0\0\0"s;

/// Lines that would mean something anywhere but in a Log.
const std::string free_text =
    "       random number generator seed = 7\n"
    " ===>  a date\n"
    "TLDR\n"
    "TL is short\n"
    "\ttmpv\n"
    " (Particle\n"
    " (a=b\n"
    "(Log\n)Log\n"
    "(D\n)D\n";

TEST(stream_pack, packs_whole_runs_of_lines_and_leaves_the_rest_as_text)
{
    const std::string long_value(200'000, 'x');
    // Each pair is input and expected output. A complete t, m, r, v run becomes 64 bytes and a T,
    // L pair becomes 8. A run that starts with m, has only two numbers in r or carries a unit
    // stays text. So does T = 1e300, which overflows a float, while the largest float,
    // 3.4028234663852886e38, still packs as 7f 7f ff ff. Inside a Log even T and L stay text.
    const std::pair<std::string, std::string> cases[] = {
        {"  t  =  -2 # note\n m = +1\nr=1  1  -2\n\tv = 1 -0x2 1\n", "tmpv=\n" + state_bytes},
        {"T = 1\nL = -2\n", "TL=\n" + light_bytes},
        {"tmpv =\n" + state_bytes + "  )D\n", "tmpv=\n" + state_bytes + ")Dynamics\n"},
        {" t64mpv32 =\n" + std::string(36, ' '), " t64mpv32 =\n" + std::string(36, ' ')},
        {"m = 1\nt = 0.1\nr = 1  2  3\n", "m =1\nt=0.10000000000000001\nr =1  2  3\n"},
        {"t = 1\nm = 2\nr = 1 2\n", "t=1\nm=2\nr =1 2\n"},
        {"t = 1 s\nT = 1e300\n", "t =1 s\nT =1e300\n"},
        {"T = 3.4028234663852886e38\nL = 1\n", "TL=\n\x7f\x7f\xff\xff\x3f\x80\0\0"s},
        {"t = 1\nm = 2", "t=1\nm=2\n"},
        {"TLDR = 1\n  two words = 2\n", "TLDR=1\ntwo words = 2\n"},
        {"az_AZ09 = 1\n", "az_AZ09=1\n"},
        {"a` = 1\na{ = 1\na@ = 1\na[ = 1\na/ = 1\na: = 1\n",
         "a` = 1\na{ = 1\na@ = 1\na[ = 1\na/ = 1\na: = 1\n"},
        {"  key  =  " + long_value + "\n", "key=" + long_value + "\n"},
        {"(Log\n T = 1\n L = 2\n" + free_text + " )Log\n",
         "(Log\nT=1\nL=2\n" + free_text + ")Log\n"},
    };
    for (const auto& [text, packed] : cases) EXPECT_EQ(output_of("stream_pack", text), packed);
}

TEST(stream_pack, unpacks_to_indented_text)
{
    const std::string packed = "(Particle\n(Particle\ntmpv=\n" + state_bytes +
                               "(Particle\n(Star\nTL=\n" + light_bytes +
                               ")Star\n)Particle\n)Particle\nN=1\n)Particle\n";
    // T and L stand at the same tab as their (S, whereas t, m, r and v go one space deeper than
    // their (P.
    const std::string text =
        "(P\n (P\n  t = -2\n  m = 1\n  r = 1 1 -2\n  v = 1 -2 1\n"
        "  (P\n\t(S\n\tT = 1\n\tL = -2\n\t)S\n  )P\n )P\n N = 1\n)P\n";
    EXPECT_EQ(output_of("stream_pack -a -", packed), text);
    EXPECT_EQ(output_of("stream_pack", text), packed);
}

TEST(stream_pack, indents_deep_trees_by_at_most_two_tabs)
{
    // Brackets gain a space per level, with a tab in place of every three spaces; levels six and
    // seven both get two tabs.
    std::string packed;
    for (int depth = 0; depth < 8; ++depth) packed += "(Particle\n";
    packed += "N=1\n";
    for (int depth = 0; depth < 8; ++depth) packed += ")Particle\n";
    const std::string text =
        "(P\n (P\n  (P\n\t(P\n\t (P\n\t  (P\n\t\t(P\n\t\t(P\n\t\tN = 1\n"
        "\t\t)P\n\t\t)P\n\t  )P\n\t )P\n\t)P\n  )P\n )P\n)P\n";
    EXPECT_EQ(output_of("stream_pack -a", packed), text);
    EXPECT_EQ(output_of("stream_pack", text), packed);
}

TEST(stream_converters, pass_over_a_stray_closing_line_and_an_empty_one)
{
    // The stray line is 10 bytes long in both forms of the stream, and 3 as text.
    const std::string stream = ")Particle\n\n(P\nname = root\n)P\n(P\nname = root\n)P\n";
    // The stray line and the empty one take 10 + 1 bytes, and each snapshot 3 + 12 + 3 = 18, hence
    // 11, 29 and 47. Neither snapshot states a time; they are listed as -1 and 0.
    EXPECT_EQ(output_of("stream_index", stream), "-1 11 29\n0 29 47\n");

    const outcome packed = run("stream_pack", stream);
    EXPECT_EQ(packed.out,
              ")Particle\n\n(Particle\nname=root\n)Particle\n"
              "(Particle\nname=root\n)Particle\n");
    // Offsets count bytes of the output, not the input: a packed snapshot takes 10 + 10 + 10 = 30,
    // so 11, 41, 71.
    EXPECT_EQ(packed.err, "-1 11 41\n0 41 71\n");

    const outcome text = run("stream_pack -a", stream);
    EXPECT_EQ(text.out, ")P\n\n(P\n name = root\n)P\n(P\n name = root\n)P\n");
    EXPECT_EQ(text.err, "-1 4 23\n0 23 42\n");
}

TEST(stream_pack, keeps_the_quantities_of_nested_particles_readable)
{
    const std::string nested = "(P\n(P\n(P\n(Log\nage = 3\n)Log\n)P\n)P\n)P\n";
    const tree<node> root = tree_from(output_of("stream_pack -a", nested));
    EXPECT_EQ(getrq(leaves(*root).begin().current->get_log_chapter(), "age"), 3);
}

/// Three snapshots of a real run, whose Log holds the free text.
std::string integrated_stream()
{
    const tree<dyn> root = build_flat_tree<dyn>(150);
    // stream_index passes over snapshots whose root has another name, so the offsets checked later
    // depend on this.
    root->set_name("root");
    for (const std::string& line : lines_of(free_text)) append_line(root->get_log_chapter(), line);
    for (dyn& star : daughters(*root)) {
        star.set_mass(random_between(0, 0.01));
        star.set_pos({random_between(-1, 1), random_between(-1, 1), random_between(-1, 1)});
    }
    return output_of("hermite_run -t 0.1875 -D 0.0625 -d 0.0625", text_of(*root));
}

TEST(stream_converters, round_trip_and_index_a_real_run)
{
    const scratch_folder folder;
    const std::string original = integrated_stream();
    folder.write("run", original);
    // Each conversion writes its index to stderr, which is kept apart from the stream so that it
    // can be compared with what stream_index finds.
    folder.output_of(
        "stream_pack run >packed 2>packed.index && stream_pack -a packed >text 2>text.index");

    EXPECT_EQ(folder.output_of("stream_pack text"), folder.read("packed"));
    EXPECT_EQ(folder.output_of("time_check <text"), original);
    EXPECT_EQ(folder.output_of("stream_index <packed"), folder.read("packed.index"));
    // Given a file name instead of standard input, stream_index puts a "# text" line first.
    EXPECT_EQ(folder.output_of("stream_index text"), "# text\n" + folder.read("text.index"));

    for (const std::string name : {"run", "packed", "text"}) {
        const std::vector<real> index = numbers_in(folder.output_of("stream_index <" + name));
        // Three snapshots with time, start and end each. The loop reads up to k + 2, so a wrong
        // count has to stop the test here.
        ASSERT_EQ(index.size(), 9);
        std::string joined;
        for (std::size_t k = 0; k < index.size(); k += 3) {
            const std::string cut =
                folder.read(name).substr(index[k + 1], index[k + 2] - index[k + 1]);
            // Unpacking first lets one reader serve all three forms; the cut must hold exactly one
            // tree.
            EXPECT_EQ(trees_from<dyn>(output_of("stream_pack -a", cut)).size(), 1);
            // The system time is static in dyn and was set by the tree just read, so this check
            // has to follow the parsing.
            EXPECT_EQ(dyn::get_system_time(), index[k]);
            joined += cut;
        }
        // The cuts must meet end to end, with no byte left out or taken twice.
        EXPECT_EQ(joined, folder.read(name));
    }
}

TEST(stream_index, lists_only_snapshots_whose_root_is_named_root)
{
    // The name appears here only in the Log and in a child, and neither counts. The snapshot is 46
    // bytes long, so the next one spans 46 to 64, and it still gets -1 as the first one listed.
    const std::string unnamed = "(P\n(Log\nname = root\n)Log\n(P\nname = root\n)P\n)P\n";
    EXPECT_EQ(output_of("stream_index", unnamed + "(P\nname = root\n)P\n"),
              concat("-1 ", unnamed.size(), ' ', unnamed.size() + 18, '\n'));
}

TEST(stream_pack, delivers_the_whole_snapshots_of_a_cut_stream)
{
    // Only 4 of the 64 bytes follow tmpv=, so the second snapshot fails, but the first must
    // already be delivered.
    const outcome result = run("stream_pack -a", "(P\n)P\n(P\ntmpv=\n1234");
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "(P\n)P\n");
}

TEST(stream_converters, report_every_failure)
{
    for (const std::string command : {"stream_pack", "stream_pack -a", "stream_index"}) {
        // Each of these blocks is one byte short: 63 of 64, 7 of 8 and 35 of 36.
        expect_refusal(command, "Error reading double!", "tmpv=\n" + state_bytes.substr(1));
        expect_refusal(command, "Error reading float!", "TL=\n1234567");
        expect_refusal(command, "Error reading float!", "t64mpv32=\n" + std::string(35, 'x'));
        // Writes to /dev/full fail as on a full disk, and below, a directory as standard input
        // opens but cannot be read.
        expect_refusal(command + " >/dev/full", "cannot write", "(P\nname = root\n)P\n");
        expect_refusal(command + " <.", "cannot read");
        expect_refusal(command + " lost",
                       "lost: cannot open input: No such file or directory\nRun");
        expect_refusal(command + " one two", "Usage: stream_");
    }
    // They have no help but their usage.
    for (const std::string program : {"stream_pack", "stream_index"})
        for (const char* option : {" -help", " --help", " -HELP"})
            expect_refusal(program + option, "Usage: " + program + " [");
    // A lone dash is refused here, although "-a -" is accepted above.
    expect_refusal("stream_pack -",
                   "Usage: stream_pack [-a] [file.rova] > outfile.rova\n"
                   "Converts an ASCII rova (tdyn) output stream to binary (tmpv, TL) form.\n"
                   "With -a option, converts to (indented) ASCII form instead.\n"
                   "In any case, for each root-level synchronizing snapshot, reports (to stderr)\n"
                   "the time, and starting and ending byte offsets in the output stream,\n"
                   "for easy indexing.\n");
    expect_refusal("stream_index -x",
                   "Usage: stream_index [file.rova] > indexfile\n"
                   "Scans an ASCII or binary rova file and emits an index listing\n"
                   "time, and starting and ending byte offsets for its synchronizing snapshot.\n");
}

}  // namespace
}  // namespace quillon
