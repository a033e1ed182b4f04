/*
 * Reads, builds and writes stories: trees in which a chapter has a title and an ordered list of
 * children, which are text lines or further chapters. In a file a chapter opens with "(" and its
 * title and closes with ")" and the same title, and both reading and writing recurse into nested
 * chapters. A wrong or missing closing line ends the program with a message. Children lie by value
 * in a vector, so adding or removing one can invalidate pointers to its siblings.
 */
#include "std/story.h"

#include <algorithm>
#include <iostream>

#include "std/errors.h"
#include "std/lines.h"
#include "std/text.h"

namespace quillon {

namespace {

// The title must match exactly: ")Log" closes "Log", but ")Log " does not. append_wrapped relies
// on this when it adds a blank at the end.
bool closes(std::string_view line, const story& chapter)
{
    return is_chapter_end_line(line) && line.substr(1) == chapter.get_text();
}

/// Whether the input ends in a closing line cut after its first letter.
bool is_cut_closing(const std::istream& in, std::string_view line, const story& chapter)
{
    // At the end of input, ")L" is a cut closing line for the title "Log". For the title "L" it
    // would be complete, hence the test for more than one letter.
    const std::string_view title = chapter.get_text();
    return in.eof() && line.size() == 2 && title.size() > 1 && line[1] == title[0];
}

story read_chapter(std::istream& in, std::string_view first_line, bool allow_indent, int depth)
{
    if (!is_chapter_begin_line(first_line))
        exit_with_message("get_chapter: first line not chapter_begin_line");
    // Each level of nesting is one more recursive call, so this limit also bounds the stack in
    // use.
    check_nesting_depth(depth);

    story chapter = create_chapter(first_line.substr(1));
    while (const auto line = get_story_line(in)) {
        // Indentation is skipped only for this test. An indented line that does not close the
        // chapter is kept as plain text, and nested chapters are read without the allowance.
        if (closes(allow_indent ? skip_indent(*line) : *line, chapter)) return chapter;
        if (is_chapter_end_line(*line)) {
            // Leaves the loop so that the message is about the missing end, not about a title that
            // differs.
            if (is_cut_closing(in, *line, chapter)) break;
            exit_with_message(concat("get_chapter: closing title ``", line->substr(1),
                                     "'' differs from opening title ``", chapter.get_text(), "''"));
        }
        if (is_chapter_begin_line(*line))
            add_daughter_story(&chapter, read_chapter(in, *line, false, depth + 1));
        else
            append_line(&chapter, *line);
    }
    exit_with_message("get_chapter: new_line == NULL before end of chapter");
}

/// How much of the text goes on a line of at most `room` characters: whole words if possible.
std::size_t fitting_length(std::string_view text, std::size_t room)
{
    if (text.size() <= room) return text.size();
    // The search includes position `room`, so a word that ends exactly there still fits: with room
    // 10, "hello wide world" is cut after "hello wide". A blank in the first half is passed over
    // and the text is cut at `room`, so that lines do not get too short.
    const std::size_t blank = text.rfind(' ', room);
    return blank != std::string_view::npos && blank > room / 2 ? blank : room;
}

void append_wrapped(story* chapter, std::string_view text)
{
    // The test comes last so that empty text still adds one empty line.
    do {
        // Text that starts like an opening or closing line gets a blank in front, or it would be
        // read back as structure. The blank takes one character of the room.
        std::string line = is_chapter_begin_line(text) || is_chapter_end_line(text) ? " " : "";
        const std::size_t size = fitting_length(text, max_line_length - line.size());
        line += text.substr(0, size);
        text.remove_prefix(size);
        // Even indented, the chapter's own closing line would end it.
        if (closes(skip_indent(line), *chapter)) line = concat(' ', skip_indent(line), ' ');
        append_line(chapter, line);
    } while (!text.empty());
}

/// Bypasses the formatting layer of the stream, which would cost more than the copy.
void put_line(std::ostream& out, std::string_view text)
{
    out.rdbuf()->sputn(text.data(), std::ssize(text));
    out.rdbuf()->sputc('\n');
}

void print_structure(const story& s, const story* next, int indent)
{
    const std::vector<story>& children = s.children();
    const story* const first = children.empty() ? nullptr : &children.front();
    const story* const last = children.empty() ? nullptr : &children.back();
    const std::string margin(std::max(indent, 0), ' ');

    if (indent == 0) std::cerr << '\n';
    std::cerr << margin << "story s = " << &s << '\n'
              << margin << "flag = " << is_chapter(&s) << '\n'
              << margin << "text:  \"" << s.get_text() << "\"\n"
              << margin << "next = " << next << '\n'
              << margin << "first = " << first << '\n'
              << margin << "last = " << last << '\n';
    // A negative indent prints this node alone, without its children.
    if (indent < 0) return;
    for (const story& child : children)
        print_structure(child, &child == last ? nullptr : &child + 1, indent + 4);
}

}  // namespace

story create_chapter(std::string_view title)
{
    story created(title);
    // The flag, not the presence of children, makes a chapter, so an empty one is still written
    // with both its title lines.
    created.chapter = true;
    return created;
}

void check_nesting_depth(int depth)
{
    if (depth > max_nesting_depth)
        fatal_error(concat("chapters are nested more than ", max_nesting_depth, " deep"));
}

story* add_daughter_story(story* chapter, story child)
{
    // The returned pointer leads to the stored child and holds only until the next child is added.
    // With a null chapter the child is dropped.
    return chapter ? &chapter->children().emplace_back(std::move(child)) : nullptr;
}

void append_line(story* chapter, std::string_view text)
{
    if (chapter) chapter->children().emplace_back(text);
}

void remove_daughter_story(story* chapter, const story* child)
{
    if (!chapter || !child) return;
    std::vector<story>& children = chapter->children();
    // The child must be an element of this very chapter, because its index comes from the distance
    // to the first one. Later siblings move down by one.
    children.erase(children.begin() + (child - children.data()));
}

void append_free_text(story* chapter, std::string_view text)
{
    if (!chapter) return;
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
        append_wrapped(chapter, text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What follows the last newline is a line too, even if empty: "a\n" adds "a" and an empty
    // line.
    append_wrapped(chapter, text);
}

story get_chapter(std::istream& in, std::string_view first_line)
{
    return read_chapter(in, first_line, false, 0);
}

story get_indented_chapter(std::istream& in, std::string_view first_line)
{
    // The opening line is stripped here, since read_chapter expects its bracket in front.
    return read_chapter(in, skip_indent(first_line), true, 0);
}

std::optional<story> get_story(std::istream& in)
{
    const auto line = get_story_line(in);
    // The end of input before a story is a normal result, unlike a line that opens no chapter.
    if (!line) return std::nullopt;
    if (!is_chapter_begin_line(*line))
        exit_with_message("get_story: first line not chapter_begin_line");
    return get_chapter(in, *line);
}

void put_chapter(std::ostream& out, const story& chapter)
{
    if (!is_chapter(&chapter)) exit_with_message("put_chapter: not a story");
    out.rdbuf()->sputc('(');
    put_line(out, chapter.get_text());
    // Calls back into put_chapter for children that are chapters, so the whole subtree lands
    // between the two title lines.
    put_story_contents(out, chapter);
    out.rdbuf()->sputc(')');
    put_line(out, chapter.get_text());
}

void put_story(std::ostream& out, const story& chapter)
{
    put_chapter(out, chapter);
}

void put_story_contents(std::ostream& out, const story& chapter)
{
    if (!is_chapter(&chapter)) exit_with_message("put_story_contents: not a story");
    for (const story& child : chapter.children()) {
        if (is_chapter(&child))
            put_chapter(out, child);
        else
            put_line(out, child.get_text());
    }
}

void print_story_debug(const story& s, int indent)
{
    print_structure(s, nullptr, indent);
}

}  // namespace quillon
