#include "node/snapshot_lines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <ostream>
#include <utility>

#include "std/errors.h"
#include "std/numbers.h"
#include "std/precision.h"

namespace quillon {

namespace {

/// With more digits than this, a vector would not fit on a line that the reader accepts.
constexpr int max_digits = 64;
constexpr int max_real_length = max_digits + 8;

bool abbreviated_headers = false;

constexpr bool is_keyword_character(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

[[noreturn]] void refuse_value(std::string_view expected, std::string_view got)
{
    exit_with_message(concat("Expected ", expected, ", got: ", got));
}

char* format_real(char* at, real x)
{
    const int digits = std::min(settled_output_precision(), max_digits);
    return std::to_chars(at, at + max_real_length, x, std::chars_format::general, digits).ptr;
}

}  // namespace

real keyword_line::as_real() const
{
    std::string_view rest = value;
    const auto x = take_real(rest);
    if (!x || !std::isfinite(*x)) refuse_value("a finite real", text);
    return *x;
}

int keyword_line::as_int() const
{
    std::string_view rest = value;
    const auto n = take_integer(rest);
    if (!n || !std::in_range<int>(*n)) refuse_value("an integer", text);
    return static_cast<int>(*n);
}

vec3 keyword_line::as_vec3() const
{
    std::string_view rest = value;
    const auto x = take_real(rest);
    const auto y = take_real(rest);
    const auto z = take_real(rest);
    if (!x || !y || !z) refuse_value("three reals", text.substr(text.find('=') + 1));
    const vec3 v{*x, *y, *z};
    if (!is_finite(v)) refuse_value("three finite reals", text);
    return v;
}

std::string_view keyword_line::first_word() const
{
    std::string_view rest = value;
    return take_word(rest);
}

keyword_line split_keyword_line(std::string_view line)
{
    const std::string_view rest = skip_white_space(line);
    const auto keyword_end = std::find_if_not(rest.begin(), rest.end(), is_keyword_character);
    const auto sign = std::find(keyword_end, rest.end(), '=');
    if (sign == rest.end())
        exit_with_message(concat("Expected keyword = value, but got '", line, "'"));
    return {line, {rest.begin(), keyword_end}, skip_white_space({sign + 1, rest.end()})};
}

real parse_real_value(std::string_view line)
{
    return line.find('=') == std::string_view::npos ? 0 : split_keyword_line(line).as_real();
}

void parse_vector_value(std::string_view line, vec3& value)
{
    if (line.find('=') != std::string_view::npos) value = split_keyword_line(line).as_vec3();
}

void refuse_end_of_input(std::string_view closing_line)
{
    fatal_error(concat("unexpected end of input, expected '", closing_line, "'"));
}

std::string_view get_skipped_line(std::istream& in, std::string_view closing_line)
{
    const std::string_view line = get_line(in);
    if (line.empty() && in.eof()) refuse_end_of_input(closing_line);
    return line;
}

void skip_chapter(std::istream& in, std::string_view closing_line)
{
    const std::size_t opening_size = closing_line.size();
    while (!closes_chapter(in, closing_line, get_skipped_line(in, closing_line), opening_size))
        continue;
}

bool expect_line(std::string_view pattern, std::string_view line)
{
    if (line.empty()) return false;
    if (chapter_line_matches(pattern, line)) return true;
    exit_with_message(concat("Input line must be '", pattern, "', I got '", line, "'"));
}

bool expect_input_line(std::istream& in, std::string_view pattern)
{
    return expect_line(pattern, get_line(in));
}

bool check_input_line(std::istream& in, std::string_view pattern)
{
    const std::string_view line = get_line(in);
    if (line.empty() && in.eof())
        exit_with_message(concat("check_input_line : unexpected EOF, expected '", pattern, "'"));
    return chapter_line_matches(pattern, line);
}

bool next_line_is_bare_closing(std::istream& in)
{
    return get_line(in) == ")";
}

bool set_abbreviated_headers(bool abbreviated)
{
    return std::exchange(abbreviated_headers, abbreviated);
}

void write_chapter_open(std::ostream& out, std::string_view title)
{
    write_string_line(out, "(", abbreviated_headers ? title.substr(0, 1) : title);
}

void write_chapter_close(std::ostream& out, std::string_view title)
{
    write_string_line(out, ")", abbreviated_headers ? title.substr(0, 1) : title);
}

void write_real_line(std::ostream& out, std::string_view label, real x)
{
    std::array<char, max_real_length> text;
    write_string_line(out, label, {text.data(), format_real(text.data(), x)});
}

void write_vector_line(std::ostream& out, std::string_view label, const vec3& v)
{
    std::array<char, 3 * max_real_length + 4> text;
    char* end = format_real(text.data(), v.x);
    end = format_real(std::fill_n(end, 2, ' '), v.y);
    end = format_real(std::fill_n(end, 2, ' '), v.z);
    write_string_line(out, label, {text.data(), end});
}

void write_int_line(std::ostream& out, std::string_view label, long n)
{
    std::array<char, 20> text;
    write_string_line(out, label, {text.data(), std::to_chars(text.begin(), text.end(), n).ptr});
}

void write_string_line(std::ostream& out, std::string_view label, std::string_view text)
{
    // Straight to the buffer: the stream's formatting layer would cost more than the copy.
    std::streambuf& buffer = *out.rdbuf();
    buffer.sputn(label.data(), std::ssize(label));
    buffer.sputn(text.data(), std::ssize(text));
    buffer.sputc('\n');
}

}  // namespace quillon
