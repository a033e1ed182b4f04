#pragma once

#include <sstream>
#include <string>
#include <string_view>

namespace quillon {

/// The arguments as a stream prints them, joined. For messages; too slow for inner loops.
template <class... Parts>
std::string concat(const Parts&... parts)
{
    std::ostringstream text;
    (text << ... << parts);
    return text.str();
}

/// What printf would print.
[[gnu::format(printf, 1, 2)]] std::string formatted(const char* format, ...);

std::string copy_replacing_char(std::string_view text, char from, char to);

constexpr bool is_white_space(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr std::string_view skip_white_space(std::string_view text)
{
    while (!text.empty() && is_white_space(text.front())) text.remove_prefix(1);
    return text;
}

/// The text without its leading blanks and tabs.
constexpr std::string_view skip_indent(std::string_view text)
{
    while (text.starts_with(' ') || text.starts_with('\t')) text.remove_prefix(1);
    return text;
}

/// Removes the first word from the text and returns it; empty when no word is left.
constexpr std::string_view take_word(std::string_view& text)
{
    text = skip_white_space(text);
    std::size_t size = 0;
    while (size < text.size() && !is_white_space(text[size])) ++size;
    const std::string_view word = text.substr(0, size);
    text.remove_prefix(size);
    return word;
}

}  // namespace quillon
