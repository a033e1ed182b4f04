// What every program promises, whatever it is given.

#include <fstream>
#include <map>
#include <set>

#include "support/reports.h"
#include "support/shell.h"
#include "support/snapshots.h"

namespace quillon {
namespace {

using testing::HasSubstr;
using testing::Not;

// The word boundaries keep words such as "info" from matching, while "-inf" and "-nan" still do.
const auto has_non_finite_number = testing::ContainsRegex("\\b(nan|inf)\\b");

// What a program reads decides three things below: which command makes its good input, whether an
// empty input is an error, and whether the broken inputs must be refused.
enum class reads {
    nothing,
    /// Any number of snapshots, so an empty input is no error.
    snapshots,
    /// At least one.
    a_snapshot,
    // Binary histories as Duet writes them to its data file, not snapshots.
    a_history,
    /// A format of its own, or one in which any text is valid.
    other_text,
};

// One row of the table below. The name is also the file name of the program, the suffix of its
// test names and the word looked up in the documentation.
struct program_entry {
    std::string name;
    reads input;
    /// What it needs to get as far as its work.
    std::string options = {};

    // Without options the command ends in a space, which the shell ignores.
    std::string command() const { return concat(name, ' ', options); }
};

// GoogleTest prints the parameter of a failing test with this operator; without it the message
// would show raw bytes. It has to stay in the namespace of program_entry to be found.
std::ostream& operator<<(std::ostream& out, const program_entry& program)
{
    return out << program.command();
}

// A new program needs a row here and a mention in the documentation, or the last test in this file
// fails. Names must be unique and made of letters, digits and underscores, because GoogleTest
// builds test names from them.
const program_entry programs[] = {
    {"Duet", reads::nothing, "-M 2 -m 1 -a 100 -T 5000"},
    {"add_power_field", reads::a_snapshot},
    {"ascii_plot", reads::snapshots, "-s 1"},
    {"assign_masses", reads::a_snapshot, "-u 5 -s 1"},
    {"assign_plummer", reads::a_snapshot, "-s 1"},
    {"attach_daughter", reads::a_snapshot},
    {"attach_stars", reads::a_snapshot, "-M 20 -R 1"},
    {"attach_tidal_field", reads::a_snapshot, "-J 5"},
    {"average_star_mass", reads::nothing, "-l 1 -u 2"},
    {"binary_census", reads::snapshots, "-o"},
    {"colour_magnitudes", reads::snapshots, "-v"},
    {"concentration_fit", reads::nothing, "-R 0.3"},
    {"dyn_io_check", reads::snapshots},
    {"encounter_rates", reads::snapshots},
    {"encounter_rates_b", reads::a_snapshot},
    {"encounter_rates_c", reads::snapshots},
    {"encounter_rates_d", reads::nothing},
    {"evolve_one_star", reads::nothing, "-M 2 -t 2000"},
    {"evolve_star_set", reads::a_snapshot, "-t 2000"},
    {"find_mass_center", reads::a_snapshot},
    {"find_max_density_center", reads::a_snapshot},
    {"find_mean_density_center", reads::a_snapshot},
    {"find_modified_center", reads::a_snapshot},
    {"find_standard_center", reads::a_snapshot},
    {"freeze_binaries", reads::snapshots},
    {"gen_binaries", reads::a_snapshot, "-s 1"},
    {"gen_king", reads::a_snapshot, "-w 5 -s 1"},
    {"gen_nodes", reads::nothing},
    {"gen_planets", reads::a_snapshot, "-s 1"},
    {"gen_plummer", reads::nothing, "-n 5"},
    {"gen_pythagorean", reads::nothing},
    {"gen_single_node", reads::nothing},
    {"gen_sphere", reads::nothing, "-n 5"},
    {"gen_text", reads::other_text},
    {"grow_central_mass", reads::a_snapshot, "-M 0.2"},
    {"heavy_stars", reads::a_snapshot},
    {"hello_test", reads::nothing},
    {"help_check", reads::nothing},
    {"hermite_run", reads::a_snapshot, "-t 0.25"},
    {"hist_birthrate", reads::a_history, "-t 100"},
    {"hist_findtype", reads::a_history},
    {"hist_population", reads::a_history, "-t 100"},
    {"hist_reduce", reads::a_history, "-v"},
    {"hist_reorder", reads::a_history},
    {"hist_scenarios", reads::a_history},
    {"hist_snapshot", reads::a_history, "-t 100"},
    {"hist_supernovae", reads::a_history},
    {"history_line", reads::nothing},
    {"import_columns", reads::other_text},
    {"import_table", reads::other_text, "-m -r -v"},
    {"insert_black_hole", reads::a_snapshot, "-M 0.1"},
    {"mark_internal_ignored", reads::a_snapshot},
    {"mass_histogram", reads::snapshots},
    {"mass_list", reads::snapshots},
    {"merge_chosen_binaries", reads::snapshots},
    {"neighbour_distances", reads::snapshots},
    {"normal_form", reads::snapshots},
    {"option_test", reads::nothing, "-a"},
    {"period_separation", reads::nothing},
    {"pick_snapshot", reads::snapshots},
    {"place_mass_center", reads::snapshots, "-r 1 0 0"},
    {"plain_dump", reads::snapshots},
    {"projected_radii", reads::snapshots},
    {"random_between", reads::nothing, "3 1"},
    {"reverse_velocities", reads::snapshots},
    {"scene_render", reads::snapshots},
    {"shell_radii", reads::snapshots},
    {"shift_to_density_center", reads::snapshots},
    {"shift_to_mass_center", reads::snapshots},
    {"show_subtrees", reads::snapshots},
    {"snap_compare", reads::a_snapshot},
    {"snapshot_times", reads::snapshots},
    {"speck_export", reads::snapshots},
    {"split_stars", reads::a_snapshot, "-s 1 -l 1"},
    {"star_census", reads::snapshots, "-o"},
    {"stream_index", reads::other_text},
    {"stream_pack", reads::other_text},
    {"take_snapshot", reads::snapshots, "-t 0"},
    {"thin_snapshots", reads::snapshots},
    {"time_check", reads::snapshots},
    {"tree_io_check", reads::snapshots},
    {"tree_print", reads::snapshots},
    {"zone_report", reads::snapshots, "-n -o"},
    {"zone_table", reads::snapshots, "-n -o"},
};

std::string file_text(const std::filesystem::path& path)
{
    // Streaming the buffer copies the whole file at once, spaces and line ends included. The
    // stream is a temporary that lasts until concat has returned.
    return concat(std::ifstream(path).rdbuf());
}

// Builds the text of one node. Daughters and star data go into rest, after the node's own
// dynamics, so nested calls make a tree: particle(at_rest, particle(at_rest)) is a root with one
// body.
std::string particle(const std::string& dynamics, const std::string& rest = "")
{
    return concat("(Particle\n(Dynamics\n", dynamics, ")Dynamics\n", rest, ")Particle\n");
}

const std::string at_rest = "m = 1\nr = 0 0 0\nv = 0 0 0\n";
const std::string scales = "(Star\nmass_scale = 1\nsize_scale = 1e-8\ntime_scale = 1\n)Star\n";
const std::string sun =
    "i = 1\n(Star\nType = main_sequence\nT_cur = 0\nM_rel = 1\nM_env = 0.99\nM_core = 0.01\n"
    "T_eff = 5770\nL_eff = 1\n)Star\n";
// Named because run_on compares its input with this text to make an exception for it.
const std::string infinite_position = particle(at_rest, particle("r = inf 0 0\n"));

/// Inputs that no reader of snapshots or histories may accept.
const std::map<std::string, std::string> broken_inputs{
    {"garbage", std::string("\x7f\x45\xff\0 what = (ever\n)\n", 20)},
    {"a cut snapshot", particle(at_rest, scales + particle(at_rest, sun)).substr(0, 170)},
    {"a mass that is no number", particle(at_rest, particle("m = nan\n"))},
    {"an infinite mass", particle("m = inf\n")},
    {"a history that is not finite", "0 0 inf 0    1a 3 nan 1    1b 3 1 1\n"},
};

/// Inputs that a program may refuse or handle, as long as it does either properly.
const std::map<std::string, std::string> awkward_inputs{
    {"a root without daughters", particle(at_rest, scales)},
    {"a single particle", particle(at_rest, particle(at_rest))},
    {"a single star", particle(at_rest, scales + particle(at_rest, sun))},
    {"coincident stars",
     particle(at_rest, scales + particle(at_rest, sun) + particle(at_rest, sun))},
    {"a binary of no size",
     particle(at_rest,
              scales + particle(at_rest, particle(at_rest, sun) + particle(at_rest, sun)))},
    {"a group of one", particle(at_rest, scales + particle(at_rest, particle(at_rest, sun)))},
    {"massless particles",
     particle("m = 0\n", scales + particle("m = 0\nr = 1 0 0\n") + particle("m = 0\n"))},
    {"a position that is not finite", infinite_position},
    {"huge values", particle(at_rest, scales + particle("m = 1e308\nr = 1e308 0 0\n", sun) +
                                          particle("m = 1e308\nv = 0 -1e308 0\n", sun))},
};

/// A command that makes good input for the program.
std::string source_for(const program_entry& program)
{
    // The command true succeeds and prints nothing, so these programs get an empty input.
    if (program.input == reads::nothing) return "true";
    // Duet leaves the history in a file in the current folder, and what it prints is dropped so
    // that only the history becomes the input.
    if (program.input == reads::a_history)
        return "Duet -R -n 10 -m 9 -T 100 -s 1 >/dev/null; cat Duet.data";
    if (program.name == "import_columns") return "echo 1 3 0  1  0 0 0  0 0 0";
    if (program.name == "import_table") return "echo 1 1 0 0 0 0 0 0";
    // Star 3 becomes a binary so that programs meet a hierarchy, except for hermite_run, which
    // gets single stars only. The sed command adds a name line right after the first line, so the
    // root is named as well.
    const std::string stars = concat("gen_plummer -n 40 -i -s 1 | ",
                                     program.name == "hermite_run" ? "" : "split_stars -l 3 | ",
                                     "attach_stars -M 40 -R 1 | sed '1a name = root'");
    // The input holds the same snapshot twice, so that programs which read any number of them have
    // to go round their loop more than once.
    return concat(stars, " | zone_report -n -o >one; cat one one");
}

// GoogleTest makes a new object for each test and each program, so every run has a scratch folder
// of its own and files written by one cannot disturb another.
class every_program : public testing::TestWithParam<program_entry> {
protected:
    const program_entry& program = GetParam();
    scratch_folder folder;

    /// Runs the program and checks what must hold for any input.
    outcome run_on(const std::string& input) const
    {
        // A hang is cut off after 60 seconds, and timeout then reports 124. A shell reports death
        // by a signal as 128 plus its number, such as 139 for a segmentation fault. Neither is in
        // the list of accepted statuses; 255 is what exit(-1) gives.
        outcome result = folder.run("timeout 60 " + program.command(), input);
        EXPECT_THAT(result.status, testing::AnyOf(0, 1, 2, 255)) << "a signal or a hang";
        if (result.out.starts_with("(Particle") && program.name != "stream_pack") {
            // Output that begins like a snapshot must also be readable as one by another program.
            EXPECT_EQ(run("tree_print", result.out).status, 0) << result.out;
            // A program that does not read positions passes them on, whatever they are.
            if (input != infinite_position) {
                EXPECT_THAT(result.out, Not(has_non_finite_number));
            }
        }
        return result;
    }
};

TEST_P(every_program, has_help_with_an_example_that_works)
{
    // The one is a test of having no frame; the others have no help but their usage.
    if (program.name == "hello_test" || program.name.starts_with("stream_")) return;
    const outcome help = folder.run(program.name + " -help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.err, HasSubstr(program.name + ": "));

    const std::string label = "Example:";
    const std::size_t start = help.err.find(label);
    ASSERT_NE(start, std::string::npos);
    // Everything after the label up to the end of the help text is run as a script, so nothing but
    // the example may follow it.
    const std::string example = help.err.substr(start + label.size());
    EXPECT_THAT(example, HasSubstr(program.name));
    // An example may span several commands. With set -e the first one that fails ends the script;
    // otherwise only the status of the last would count.
    folder.output_of("set -e\n" + example);
}

TEST_P(every_program, ends_properly_on_bad_input)
{
    if (program.input == reads::nothing) return;
    const bool has_own_format = program.input == reads::other_text;

    const outcome on_nothing = run_on("");
    if (!has_own_format) {
        // Compares two truth values: a program that takes any number of snapshots must succeed on
        // none, and one that needs a snapshot or a history must fail.
        EXPECT_EQ(on_nothing.status == 0, program.input == reads::snapshots) << on_nothing.err;
    }
    for (const auto& [what, input] : broken_inputs) {
        SCOPED_TRACE(what);
        const outcome result = run_on(input);
        // Programs for which any text may be valid have met their duty once run_on has checked
        // them. The two import programs do have a format to enforce, so they go on to the stricter
        // checks.
        if (has_own_format && !program.name.starts_with("import")) continue;
        // It starts with a 0, which is a whole table of no rows for import_table.
        if (program.name == "import_table" && what == "a history that is not finite") continue;
        // A refusal takes all three: a failing status, a message, and no part of a snapshot on
        // standard output that the next program in a pipe could take for a result.
        EXPECT_NE(result.status, 0);
        EXPECT_NE(result.err, "");
        EXPECT_THAT(result.out, Not(HasSubstr("(Particle")));
    }
    for (const auto& [what, input] : awkward_inputs) {
        SCOPED_TRACE(what);
        const outcome result = run_on(input);
        // Success is fine here, since run_on has already checked the output. A failure has to
        // explain itself and leave no snapshot behind. take_snapshot is left out because it ends
        // with 1 even on good input, as the next test expects.
        if (result.status != 0 && program.name != "take_snapshot") {
            EXPECT_NE(result.err, "");
            EXPECT_THAT(result.out, Not(HasSubstr("(Particle")));
        }
    }
}

TEST_P(every_program, works_on_real_input_and_notices_a_full_disk)
{
    const std::string input = folder.output_of(source_for(program));
    const outcome normal = run_on(input);
    EXPECT_EQ(normal.status, program.name == "take_snapshot" ? 1 : 0) << normal.err;
    EXPECT_THAT(normal.out + normal.err, Not(has_non_finite_number));

    if (!normal.out.empty()) {
        // Each write to /dev/full fails for lack of space. Short output may sit in a buffer until
        // the program ends, so a program passes only if it also checks its stream after the last
        // flush.
        const outcome lost = folder.run(program.command() + " >/dev/full", input);
        EXPECT_EQ(lost.status, 1);
        EXPECT_THAT(lost.err, HasSubstr("No space left on device"));
    } else if (!normal.err.empty()) {
        // For a program that writes only to standard error, that stream is the full one, so there
        // is no message to look for and the status alone must tell.
        EXPECT_EQ(folder.run(program.command() + " 2>/dev/full", input).status, 1);
    } else {
        EXPECT_EQ(program.name, "help_check") << "it wrote nothing at all";
    }
}

// Names each test after its program, as in
// toolkit/every_program.has_help_with_an_example_that_works/gen_king, so that one program can be
// picked with a filter.
INSTANTIATE_TEST_SUITE_P(toolkit, every_program, testing::ValuesIn(programs),
                         [](const auto& test) { return test.param.name; });

TEST(toolkit, every_built_program_is_tested_here_and_documented)
{
    std::set<std::string> built, listed;
    // Each entry of the folder counts as a program, so a stray file there fails the comparison
    // below.
    for (const auto& file : std::filesystem::directory_iterator(bin_folder()))
        built.insert(file.path().filename());
    const std::string documented = file_text(source_tree() / "docs/programs.md");
    for (const program_entry& program : programs) {
        listed.insert(program.name);
        // The backquotes keep a name from being found inside a longer one: encounter_rates is also
        // the beginning of encounter_rates_b.
        EXPECT_NE(documented.find(concat('`', program.name, '`')), std::string::npos)
            << program.name;
    }
    // Equality works both ways: it catches a program that was built but not listed and one that is
    // listed but was not built.
    EXPECT_EQ(built, listed);
}

}  // namespace
}  // namespace quillon
