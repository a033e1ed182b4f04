/*
 * Reads particle trees from snapshot text, writes them back and compares the two, or expects a
 * fatal message where the text is malformed. One sample serves most tests: a root with one
 * daughter, whole, cut short, altered or followed by further snapshots. Reading goes through a
 * node recipe, so the same text is also given to nodes without stars and gas, which pass over
 * those chapters. The unit scales in star_scales are shared state that reading a Star chapter can
 * change, so several tests check them after a read.
 */
#include "node/snapshot.h"

#include <cstdlib>

#include "node/tree_search.h"
#include "support/reports.h"
#include "support/snapshots.h"

namespace quillon {
namespace {

using testing::HasSubstr;
using testing::Not;

// The layout is part of the test: the empty line, the indented header inside the log and the
// uneven spacing must all come back unchanged. The root has all three unit scales but the daughter
// has only mass_scale, which must not replace the root's.
const std::string sample = R"((Particle
  name = root
  N = 1
(Log
free text

(Nested
)Nested
 (Particle
)Log
(Dynamics
  m  =  0.100000000000000006
 odd   spacing=kept  as it is
)Dynamics
(Hydro
  h = 1
)Hydro
(Star
  mass_scale     =  0.5
  size_scale     =  -1
  time_scale     =  -1
  other = 2
)Star
(Particle
  i = 7
  N = 1
(Log
)Log
(Dynamics
  m  =  2
)Dynamics
(Hydro
)Hydro
(Star
  mass_scale = 9
)Star
)Particle
)Particle
)";

TEST(snapshot, survives_a_round_trip_byte_for_byte)
{
    const auto root = tree_from(sample);
    EXPECT_EQ(text_of(*root), sample);
    // The daughter is read after the root and says 9, but her chapter lacks the other two scales,
    // so 0.5 stays.
    EXPECT_EQ(star_scales.mass_scale, 0.5);
    EXPECT_EQ(node::get_root(), root.get());
}

TEST(snapshot, every_truncation_is_refused_whether_read_or_skipped)
{
    // Without its last newline the snapshot is still whole.
    for (std::size_t size = 1; size < sample.size() - 1; ++size) {
        // Sizes start at 1 because an empty input is simply the end of a stream. The longest
        // prefix lacks the final newline and the letter before it.
        std::istringstream in(sample.substr(0, size));
        EXPECT_FATAL(get_particle_tree<node>(in), "\n") << size;
        // Sizes divisible by 3 go on to the skipping check: 6 is tried both ways, 7 by reading
        // alone.
        if (size % 3 != 0) continue;
        EXPECT_FATAL(skip_particle_tree(in), "\n") << size;
    }
}

TEST(snapshot, says_so_when_the_input_ends_in_what_looks_like_a_short_closing_line)
{
    const std::pair<std::string, std::string> closings[] = {
        {")Log", "get_chapter: new_line == NULL before end of chapter"},
        {")Dynamics", "error: unexpected end of input, expected ')Dynamics'"},
        {")Hydro", "error: unexpected end of input, expected ')Hydro'"},
        {")Star", "error: unexpected end of input, expected ')Star'"},
        {")Particle", "error: unexpected end of input, expected ')Particle'"},
    };
    // Read, or skipped by nodes without stars and gas, for the root and for its daughter.
    const node_recipe recipes[] = {{create_node}, {create_node, nullptr, nullptr, false}};
    for (const auto& [closing, message] : closings) {
        // The first and the last match belong to different particles. For )Log the root's comes
        // first, while for )Particle the daughter's does, as she closes before her parent.
        for (const std::size_t at : {sample.find('\n' + closing), sample.rfind('\n' + closing)}) {
            for (const node_recipe& recipe : recipes) {
                // Keeps the newline, the parenthesis and one letter, so )Log is cut to )L, which
                // has the look of an abbreviated closing line.
                std::istringstream in(sample.substr(0, at + 3));
                EXPECT_FATAL(get_particle_tree(in, recipe), message) << closing << at;
            }
        }
    }
}

TEST(snapshot, accepts_abbreviated_and_indented_chapters_in_any_order)
{
    const auto root = tree_from(
        " (P\n(P\nname=two words\nN = x\n\t(D\nm=3kg\n )D\n)P\n  (L\nhello\n  )L\n(S\n)S\n)P");
    // A name ends at its first space and a number at its unit, so 3kg is read as 3. The value of N
    // is not checked, as x passes.
    EXPECT_EQ(root->get_first_daughter()->get_name(), "two");
    EXPECT_EQ(root->get_first_daughter()->get_mass(), 3);
    // The log keeps the short title it was read with, while the Dynamics chapter that the root's
    // input lacked is written under its full name.
    EXPECT_THAT(text_of(*root), HasSubstr("(L\nhello\n)L\n(Dynamics\n"));
}

TEST(snapshot, refuses_malformed_input)
{
    std::string nested;
    // None of these is ever closed, so the depth limit has to stop the reading before the end of
    // the input is reached.
    for (int i = 0; i < 100000; ++i) nested += "(P\n";
    const std::pair<std::string, std::string> cases[] = {
        {"(Particle \n", "Input line must be '(Particle', I got '(Particle '"},
        {"(P\n\n)P\n", "Expected keyword = value, but got ''"},
        {"(P\nx = 1\n)P\n", "x = 1 unexpected"},
        {"(P\ni = seven\n)P\n", "Expected an integer, got: i = seven"},
        {"(P\n(D\nm = heavy\n)D\n)P\n", "Expected a finite real, got: m = heavy"},
        {"(P\n(D\nm = nan\n)D\n)P\n", "Expected a finite real"},
        {"(P\n" + std::string(255, 'x'), "get_line : input line too long"},
        {nested, "nested more than"},
    };
    for (const auto& c : cases) EXPECT_FATAL(tree_from(c.first), c.second);
}

TEST(snapshot, reads_particles_nested_as_deep_as_the_limit_and_no_deeper)
{
    // Builds depth + 1 particles, one inside the other. The root is at depth 0, so the innermost
    // is at the given depth: chain(2) opens three.
    const auto chain = [](int depth) {
        std::string text;
        for (int level = 0; level <= depth; ++level) text += "(P\n";
        for (int level = 0; level <= depth; ++level) text += ")P\n";
        return text;
    };
    // Run apart, as a refusal would end the process.
    EXPECT_EXIT(
        {
            const auto root = tree_from(chain(max_nesting_depth));
            const node* deepest = root.get();
            while (deepest->get_first_daughter()) deepest = deepest->get_first_daughter();
            std::exit(node_depth(*deepest) == max_nesting_depth ? 0 : 2);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_FATAL(tree_from(chain(max_nesting_depth + 1)),
                 "chapters are nested more than 2000 deep");
}

TEST(snapshot, a_stream_ends_at_a_blank_line_and_can_be_skipped_through)
{
    std::istringstream in(sample + "(P\ni = 2\n)P\n\n" + sample);
    EXPECT_TRUE(skip_particle_tree(in));
    // The first snapshot was skipped, so this reads the small one in the middle.
    EXPECT_EQ(get_particle_tree<node>(in)->get_index(), 2);
    // The blank line ends the stream here although a whole snapshot follows it.
    EXPECT_FALSE(get_particle_tree<node>(in));
}

TEST(snapshot, skips_blank_lines_and_a_last_line_without_its_newline)
{
    // The blank lines go into the Hydro and Star chapters of the root, which both the skipping and
    // the bare nodes pass over.
    std::string blank_lines = sample;
    for (const std::string after : {"  h = 1\n", "  other = 2\n"})
        blank_lines.insert(blank_lines.find(after) + after.size(), "\n");
    for (const std::string& text : {blank_lines, sample.substr(0, sample.size() - 1)}) {
        std::istringstream skipped(text);
        EXPECT_TRUE(skip_particle_tree(skipped));
        // A second skip finds nothing, so the first one used up the whole snapshot, its last line
        // included.
        EXPECT_FALSE(skip_particle_tree(skipped));
        // Nodes without stars and gas pass over those chapters.
        std::istringstream read(text);
        const auto root = get_particle_tree(read, {create_node, nullptr, nullptr, false});
        EXPECT_EQ(root->get_first_daughter()->get_index(), 7);
    }
}

TEST(snapshot, refuses_to_write_a_line_longer_than_it_can_read)
{
    const std::string long_line(255, 'x');
    for (const bool in_log : {true, false}) {
        for (const bool nested : {false, true}) {
            const auto root = tree_from("(P\n(L\n)L\n(D\n)D\n)P\n");
            story* chapter = in_log ? root->get_log_chapter() : root->get_dyn_chapter();
            if (nested) chapter = add_daughter_story(chapter, create_chapter("Inner"));
            // 254 characters still fit. This has to come before the line of 255, after which the
            // tree can't be written any more.
            append_line(chapter, long_line.substr(1));
            EXPECT_THAT(text_of(*root), HasSubstr(long_line.substr(1)));
            append_line(chapter, long_line);
            EXPECT_FATAL(text_of(*root), "particle ? has a line too long for a snapshot")
                << in_log << nested;
        }
    }
}

TEST(snapshot, bare_nodes_drop_what_they_cannot_keep)
{
    std::istringstream in(sample);
    const auto root = get_particle_tree(in, {create_node, nullptr, nullptr, false});
    for (const char* dropped : {"spacing", "(Hydro", "(Star"})
        EXPECT_THAT(text_of(*root), Not(HasSubstr(dropped)));
    // The sample's Star chapter says 0.5, so -1 shows that its scales were not taken.
    EXPECT_EQ(star_scales.mass_scale, -1);
}

TEST(snapshot, the_short_form_carries_the_log_once)
{
    const auto root = tree_from("(P\n(L\nx\n)L\n(D\ny = 1\n)D\n(P\ni = 4\n)P\n)P\n");
    set_abbreviated_headers(true);
    const std::string rest = "(D\n  m  =  1\n)D\n(P\n  name = 4\n(D\n  m  =  1\n)D\n)P\n)P\n";
    EXPECT_EQ(text_of(*root, output_mode::brief), "(P\n  name = ?\n(L\nx\n)L\n" + rest);
    // Writing the brief form once marks the log as written, so a second writing differs by just
    // those three lines. The line y = 1 is in neither.
    EXPECT_EQ(text_of(*root, output_mode::brief), "(P\n  name = ?\n" + rest);
}

TEST(snapshot, a_new_star_inherits_the_chapter_and_scales_convert_both_ways)
{
    const auto root = tree_from(sample);
    node& leaf = *root->get_first_daughter();
    leaf.replace_starbase(create_starbase());
    EXPECT_EQ(text_of(*root), sample);
    // The leaf's chapter holds a mass_scale alone, so the set is incomplete.
    EXPECT_FALSE(read_unit_scales(leaf.get_starbase()->get_star_chapter()));

    set_star_scales(1000, 2, 4);
    EXPECT_DOUBLE_EQ(mass_nbody_to_solar(0.5), 500);
    // One solar radius is 2.255e-8 pc, so this length is 2 pc, which is one N-body unit at a size
    // scale of 2.
    EXPECT_DOUBLE_EQ(length_solar_to_nbody(2 / 2.255e-8), 1);
    const captured_errors errors;
    print_unit_scales();
    EXPECT_EQ(errors.text(), "    [m]: 1000 M_sun\n    [R]: 2 pc\n    [T]: 4 Myr\n");

    // Scales that a chapter keeps are taken only when all three are there.
    star_scales = {};
    story chapter;
    for (const char* line : {"mass_scale = 2", "size_scale = 3"}) append_line(&chapter, line);
    EXPECT_FALSE(read_unit_scales(&chapter));
    append_line(&chapter, "time_scale = 5");
    EXPECT_TRUE(read_unit_scales(&chapter));
    EXPECT_EQ(star_scales.mass_scale, 2);
    EXPECT_EQ(star_scales.time_scale, 5);
}

}  // namespace
}  // namespace quillon
