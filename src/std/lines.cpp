/*
 * Reads lines by two routes. When the stream's buffer already holds a whole line within the limit,
 * read_line returns a view into that buffer and copies nothing; otherwise it collects the line
 * character by character, which lets the buffer refill. The two callers with a fixed limit detect
 * an overlong line by its size and end the program.
 */
#include "std/lines.h"

#include <string>

#include "std/errors.h"
#include "std/text.h"

namespace quillon {

namespace {

/// Reaches the characters that a stream buffer already holds, so that lines need no copying.
struct buffer_access : std::streambuf {
    static std::string_view unread(std::streambuf& buffer)
    {
        // The buffer's pointers are protected; member pointers formed through the derived class
        // reach them on a plain streambuf.
        return {(buffer.*&buffer_access::gptr)(), (buffer.*&buffer_access::egptr)()};
    }
    static void consume(std::streambuf& buffer, std::size_t count)
    {
        (buffer.*&buffer_access::gbump)(static_cast<int>(count));
    }
};

std::optional<std::string_view> read_line_across_refills(std::istream& in, std::size_t limit)
{
    // Static, because the returned view must outlive the call.
    static std::string line;
    line.clear();
    // One character past the limit is kept as the sign of excess: with 254, a line of 254 passes
    // and one of 255 is refused.
    while (line.size() <= limit) {
        const int c = in.rdbuf()->sbumpc();
        if (c == '\n') break;
        if (c == std::istream::traits_type::eof()) {
            in.setstate(std::ios::eofbit);
            if (line.empty()) return std::nullopt;
            break;
        }
        line += static_cast<char>(c);
    }
    return line;
}

[[noreturn]] void refuse_long_line(std::string_view reader, std::string_view line)
{
    exit_with_message(
        concat(reader, " : input line too long :'", line.substr(0, max_line_length), "'"));
}

}  // namespace

std::optional<std::string_view> read_line(std::istream& in, std::size_t limit)
{
    if (in.eof()) return std::nullopt;
    const std::string_view unread = buffer_access::unread(*in.rdbuf());
    const std::size_t size = unread.find('\n');
    if (size == std::string_view::npos || size > limit) return read_line_across_refills(in, limit);
    buffer_access::consume(*in.rdbuf(), size + 1);
    return unread.substr(0, size);
}

std::optional<std::string_view> get_story_line(std::istream& in)
{
    const auto line = read_line(in, max_line_length);
    if (line && line->size() > max_line_length) refuse_long_line("get_story_line", *line);
    return line;
}

std::string_view get_line(std::istream& in)
{
    const std::string_view line = read_line(in, max_line_length).value_or("");
    if (line.size() > max_line_length) refuse_long_line("get_line", line);
    return line;
}

}  // namespace quillon
