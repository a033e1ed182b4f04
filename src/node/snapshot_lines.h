#pragma once

#include <iosfwd>
#include <string_view>

#include "std/lines.h"
#include "std/text.h"
#include "std/vec3.h"

// The lines with which each class reads and writes its own chapter of a snapshot.
// Every format error is fatal.

namespace quillon {

enum class output_mode {
    full,
    /// The short form: names, and the classes' own Dynamics lines.
    brief,
    /// The short form, with predicted positions and velocities.
    predicted,
    /// As `predicted`, marking the nodes as gone.
    defunct,
    /// The full form with the short form's extra Dynamics lines, but without the Star lines.
    complete,
};

constexpr bool is_full_form(output_mode mode)
{
    return mode == output_mode::full || mode == output_mode::complete;
}

/// A line "keyword = value". The views last until the next line is read.
struct keyword_line {
    std::string_view text;
    std::string_view keyword;
    std::string_view value;

    // The value must start with a finite number of the kind asked for.
    real as_real() const;
    int as_int() const;
    vec3 as_vec3() const;

    std::string_view first_word() const;
};

keyword_line split_keyword_line(std::string_view line);

/// The real after the first "="; 0 if the line has none.
real parse_real_value(std::string_view line);

/// Reads the three reals after the first "="; leaves `value` alone if the line has none.
void parse_vector_value(std::string_view line, vec3& value);

/// Whether the line is the pattern, such as "(Star", or its first two characters, after any indent.
constexpr bool chapter_line_matches(std::string_view pattern, std::string_view line)
{
    line = skip_indent(line);
    return line == pattern || line == pattern.substr(0, 2);
}

/// Ends the program: the input ends before `closing_line`.
[[noreturn]] void refuse_end_of_input(std::string_view closing_line);

/// Whether the line closes a chapter that opened with a line of `opening_size` characters, after
/// its indent. A shorter closing line that ends the input is a full one cut short: fatal.
inline bool closes_chapter(const std::istream& in, std::string_view closing_line,
                           std::string_view line, std::size_t opening_size)
{
    if (!chapter_line_matches(closing_line, line)) return false;
    if (in.eof() && skip_indent(line).size() < opening_size) refuse_end_of_input(closing_line);
    return true;
}

/// Hands each line before `closing_line` to `use`, as a keyword_line. The chapter's opening line
/// is taken to be as long as `closing_line`.
template <class Use>
void read_keyword_lines(std::istream& in, std::string_view closing_line, Use use)
{
    for (auto line = get_line(in); !closes_chapter(in, closing_line, line, closing_line.size());
         line = get_line(in))
        use(split_keyword_line(line));
}

/// The next line of a chapter that is being skipped, where the input must not end.
std::string_view get_skipped_line(std::istream& in, std::string_view closing_line);

/// Discards the lines up to and including `closing_line`.
void skip_chapter(std::istream& in, std::string_view closing_line);

/// False for an empty line, true for one that matches the pattern; any other is fatal.
bool expect_line(std::string_view pattern, std::string_view line);

/// expect_line for the next line; false at the end of input.
bool expect_input_line(std::istream& in, std::string_view pattern);

/// Whether the next line matches the pattern; the end of input is fatal.
bool check_input_line(std::istream& in, std::string_view pattern);

/// Whether the next line is exactly ")".
bool next_line_is_bare_closing(std::istream& in);

/// Makes chapter lines carry only the first letter of their title (off at the start of a program).
/// Returns the previous setting.
bool set_abbreviated_headers(bool abbreviated);

void write_chapter_open(std::ostream& out, std::string_view title);
void write_chapter_close(std::ostream& out, std::string_view title);

// The label carries the indent and the "=". Reals are written at the output precision.
void write_real_line(std::ostream& out, std::string_view label, real x);
void write_vector_line(std::ostream& out, std::string_view label, const vec3& v);
void write_int_line(std::ostream& out, std::string_view label, long n);
void write_string_line(std::ostream& out, std::string_view label, std::string_view text);

}  // namespace quillon
