#pragma once

#include <optional>
#include <string_view>

namespace quillon::stream {

/// A line of a snapshot stream, taken apart. All parts but the key include the line's newline.
struct line {
    explicit line(std::string_view whole_line);

    /// The text without its newline.
    std::string_view content() const;

    std::string_view whole;
    /// What follows the indent.
    std::string_view text;
    /// The first word of the text, which also ends at an "=".
    std::string_view key;
    /// Only a line of one name, blanks and "=" has a value.
    std::optional<std::string_view> value;
};

/// The text without its leading blanks and tabs.
std::string_view skip_blanks(std::string_view text);

/// Removes a leading number from the text and returns it, as strtod reads it.
std::optional<double> take_number(std::string_view& text);

}  // namespace quillon::stream
