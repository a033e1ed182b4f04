#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string_view>

// Lines are returned without their newline, as views that last until the next line is read.

namespace quillon {

/// The longest line of a story or a snapshot.
inline constexpr std::size_t max_line_length = 254;

/// The next line, or nothing at the end of input. A line that is too long is a fatal error.
std::optional<std::string_view> get_story_line(std::istream& in);

/// As get_story_line, but the end of input gives an empty line; `in.eof()` tells them apart.
std::string_view get_line(std::istream& in);

/// The next line, cut after `limit` + 1 characters, or nothing at the end of input.
/// A last line without a newline leaves `in.eof()` set.
std::optional<std::string_view> read_line(std::istream& in, std::size_t limit);

}  // namespace quillon
