/*
 * Checks the nested text format of stories and the named quantities kept in them. A chapter opens
 * with "(" and its title, closes with ")" and the same title, and holds lines and further chapters
 * between. Most tests go from text to a story and back and compare the texts, or expect malformed
 * input to stop the run with a message. The quantity tests read and write lines of the form name =
 * value in a chapter.
 */
#include "std/story.h"

#include <vector>

#include "std/lines.h"
#include "std/quantities.h"
#include "support/reports.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

story story_from(const std::string& text)
{
    std::istringstream in(text);
    // An input without a story would throw here, so a test cannot go on with nothing.
    return get_story(in).value();
}

std::string text_of(const story& chapter)
{
    std::ostringstream out;
    put_story(out, chapter);
    return out.str();
}

TEST(story, survives_a_round_trip)
{
    // The text gathers awkward content: an empty line, a title with a blank, a line of the
    // greatest length, and a bracket that opens no chapter because a blank stands before it.
    const std::string text = "(P\n  a = 1\n\n(Inner one\n" + std::string(254, 'x') +
                             "\n)Inner one\n (not a chapter\n)P\n";
    EXPECT_EQ(text_of(story_from(text)), text);
    EXPECT_EQ(text_of(story_from("(A\n)A")), "(A\n)A\n");
}

TEST(story, refuses_malformed_text)
{
    // One character more than the round trip allows. The message quotes the first 254.
    EXPECT_FATAL(story_from("(A\n" + std::string(255, 'x') + "\n)A\n"),
                 "get_story_line : input line too long :'" + std::string(254, 'x') + "'\n");
    // Titles are compared to the last character, so a trailing blank makes them differ.
    EXPECT_FATAL(story_from("(Log\n)Log \n"),
                 "closing title ``Log '' differs from opening title ``Log''");
    EXPECT_FATAL(story_from("(Log\nx\n"), "new_line == NULL before end of chapter");
    EXPECT_FATAL(story_from("x\n"), "get_story: first line not chapter_begin_line");

    std::string nested;
    for (int i = 0; i < 100000; ++i) nested += "(A\n";
    EXPECT_FATAL(story_from(nested), "nested more than");
}

TEST(story, takes_chapters_nested_to_the_deepest_allowed_and_no_deeper)
{
    const auto nested = [](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) text += "(A\n";
        for (int i = 0; i < count; ++i) text += ")A\n";
        return text;
    };
    // The outermost chapter lies at depth 0.
    EXPECT_EQ(text_of(story_from(nested(max_nesting_depth + 1))), nested(max_nesting_depth + 1));
    EXPECT_FATAL(story_from(nested(max_nesting_depth + 2)), "nested more than");
}

TEST(story, input_that_ends_amid_a_closing_line_ends_before_the_chapter)
{
    // Only a closing line cut after the title's first letter, as the last of the input, is taken
    // for the end of the input; any other closing line must match.
    for (const char* text : {"(Log\n)L", "(Log\nx\n)L"})
        EXPECT_FATAL(story_from(text), "new_line == NULL before end of chapter") << text;
    for (const char* text : {"(Log\n)L\n", "(Log\n)X", "(Log\n)Lo"})
        EXPECT_FATAL(story_from(text), "differs from opening title") << text;
}

TEST(story, free_text_can_always_be_read_back)
{
    std::string words;
    for (int i = 0; i < 200; ++i) words += "word ";
    for (const std::string& text : {words, std::string(1000, '('), std::string("a\n)b\n(c"),
                                    std::string(")Log"), std::string("\t)Log")}) {
        story log = create_chapter("Log");
        append_free_text(&log, text);

        std::istringstream in(text_of(log));
        // The opening line is read first and handed over, and the rest of the chapter is then
        // taken from the stream.
        const story again = get_indented_chapter(in, get_line(in));
        EXPECT_EQ(text_of(again), text_of(log));

        std::string kept, wanted = text;
        for (const story& line : again.children()) kept += line.get_text();
        // Wrapping and indenting may change the white space, so it is left out on both sides. The
        // other characters must all come back, in order.
        std::erase_if(kept, is_white_space);
        std::erase_if(wanted, is_white_space);
        EXPECT_EQ(kept, wanted);
    }
}

TEST(story, free_text_wraps_only_past_a_full_line_and_then_at_its_last_blank)
{
    const std::string words = std::string(200, 'a') + ' ' + std::string(53, 'b');
    // 200 + 1 + 53 makes a full line of 254. If the limit changes, the cases below no longer sit
    // on the edge, and the test stops here.
    ASSERT_EQ(words.size(), max_line_length);
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {words, {words}},
        {words + 'c', {std::string(200, 'a'), ' ' + std::string(53, 'b') + 'c'}},
    };
    for (const auto& c : cases) {
        story log = create_chapter("Log");
        append_free_text(&log, c.text);
        std::vector<std::string> lines;
        for (const story& line : log.children()) lines.push_back(line.get_text());
        EXPECT_EQ(lines, c.lines) << c.text.size();
    }
}

TEST(quantities, getters_match_whole_names_and_convert_leniently)
{
    const story s =
        story_from("(S\n  mass = 5\nm=2\nm =3\n   m   =  12abc\n  v = 1 2\n  k = none\n)S\n");
    // Blanks around a name do not count, in the request or in the line, and "mass" is not taken
    // for "m". Of the text "12abc" the leading number is used, and "none" counts as 0.
    EXPECT_EQ(getiq(&s, " m"), 12);
    EXPECT_EQ(getiq(&s, "k"), 0);
    EXPECT_EQ(getulq(&s, "mass"), 5u);
    EXPECT_STREQ(get_string_quantity(&s, "m"), "12abc");
    EXPECT_EQ(get_vector_quantity(&s, "v"), (vec3{1, 2, 0}));

    std::vector<real> values{7, 7, 7};
    getra(&s, "v", values);
    // The line holds two numbers, so the third element keeps its 7. When the name is missing, the
    // first element alone is set, to -1e300.
    EXPECT_THAT(values, ElementsAre(1, 2, 7));
    getra(&s, "x", values);
    EXPECT_THAT(values, ElementsAre(-1e300, 2, 7));

    const captured_errors errors;
    EXPECT_EQ(getiq(&s, "x"), -1073741824);
    EXPECT_EQ(getrq(&s, "x", true), -1e300);
    EXPECT_EQ(getrq(nullptr, "x", true), 0);
    // Three lookups found nothing, but one message was written: the first did not ask for a
    // report, and a null story yields 0 in silence.
    EXPECT_EQ(errors.text(), "getrq: no quantity found with name \"x\"\n");
}

TEST(quantities, setters_keep_their_place)
{
    story s = create_chapter("S");
    putrq(&s, "x", 0.1, 3);
    put_real_array(&s, "a", std::vector{1.0, 2.5});
    put_int_quantity(&s, "gone", 1);
    put_vector_quantity(&s, "v", {1.0 / 3, 1e-7, 1234567});
    put_int_array(&s, "n", std::vector{3, -4});
    // Setting x again rewrites its line where it stands, so x stays first in the text below. The 3
    // is the number of digits: 2/3 becomes 0.667.
    putrq(&s, "x", 2.0 / 3, 3);
    EXPECT_TRUE(remove_quantity(&s, "gone"));
    // The second removal finds nothing and says so by its result.
    EXPECT_FALSE(remove_quantity(&s, "gone"));
    EXPECT_EQ(text_of(s),
              "(S\n  x = 0.667\n  a = 1.000000 2.500000\n  v = 0.333333 1e-07 1.23457e+06\n"
              "  n = 3 -4\n)S\n");
    EXPECT_FATAL(putrq(&s, "x", std::nan("")), "the value of x is not finite");

    const captured_errors errors;
    // The dash is not part of the name: the value is stored under y, and what was written is also
    // reported on the error stream.
    putrq(&s, "-y", 2);
    EXPECT_EQ(getrq(&s, "y"), 2);
    EXPECT_THAT(errors.text(), HasSubstr("wrote y = 2 to story\n"));
}

}  // namespace
}  // namespace quillon
