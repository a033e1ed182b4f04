#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

/// The universal text record: a line, or a chapter that runs from "(Title" to ")Title" and holds
/// lines and further chapters. An empty chapter with a short title allocates nothing.
class story {
public:
    /// A line.
    explicit story(std::string_view line = {}) : text(line) {}

    friend story create_chapter(std::string_view title);
    friend bool is_chapter(const story* s) { return s && s->chapter; }

    /// The whole text of a line, or the title of a chapter.
    const std::string& get_text() const { return text; }
    void set_text(std::string new_text) { text = std::move(new_text); }

    /// Adding or removing a child invalidates pointers to the others.
    std::vector<story>& children() { return contents; }
    const std::vector<story>& children() const { return contents; }

private:
    std::string text;
    std::vector<story> contents;
    bool chapter = false;
};

story create_chapter(std::string_view title = {});

/// Chapters and particles nested deeper than this are refused: they would overflow the stack.
inline constexpr int max_nesting_depth = 2000;

/// A fatal error if `depth` exceeds max_nesting_depth.
void check_nesting_depth(int depth);

inline bool is_chapter_begin_line(std::string_view line)
{
    return line.starts_with('(');
}

inline bool is_chapter_end_line(std::string_view line)
{
    return line.starts_with(')');
}

// A node need not keep chapters, so editing a null chapter is allowed and does nothing.

/// Returns the child in its new place.
story* add_daughter_story(story* chapter, story child);
void append_line(story* chapter, std::string_view text);
void remove_daughter_story(story* chapter, const story* child);

/// Appends any text so that it can be read back: as several lines if it is long or holds newlines,
/// and with a blank before a line that would open or close a chapter.
void append_free_text(story* chapter, std::string_view text);

/// Reads the rest of the chapter that `first_line` opened. Any format error is fatal.
story get_chapter(std::istream& in, std::string_view first_line);

/// As get_chapter, but the chapter's own opening and closing lines may be indented.
story get_indented_chapter(std::istream& in, std::string_view first_line);

/// The next whole chapter, or nothing at the end of input.
std::optional<story> get_story(std::istream& in);

void put_chapter(std::ostream& out, const story& chapter);
void put_story(std::ostream& out, const story& chapter);

/// The chapter without its own opening and closing lines.
void put_story_contents(std::ostream& out, const story& chapter);

/// Dumps the structure to the error stream; a negative indent leaves out the children.
void print_story_debug(const story& s, int indent = 0);

}  // namespace quillon
