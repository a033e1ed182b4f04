/*
 * Splits a line into indent, key and value, and reads numbers off the front of a text. The parts
 * are views, so the memory behind the line must outlive them.
 */
#include "stream/line.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace quillon::stream {

namespace {

// As a signed char, a byte from 0x80 up would be negative and end the key.
constexpr auto ends_key = [](unsigned char c) { return c <= ' ' || c == '='; };

constexpr auto is_name_character = [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
};

std::optional<double> take_unusual_number(std::string_view& text)
{
    // strtod needs a terminating null, which a view does not promise.
    const std::string terminated(text);
    char* end = nullptr;
    const double x = std::strtod(terminated.c_str(), &end);
    if (end == terminated.c_str()) return std::nullopt;
    text.remove_prefix(end - terminated.c_str());
    return x;
}

}  // namespace

line::line(std::string_view whole_line) : whole(whole_line), text(skip_blanks(whole_line))
{
    if (text.empty()) return;
    // Starting at the second character keeps the key from being empty. "m = 1.5" gives the key "m"
    // and the value "1.5".
    key = {text.begin(), std::find_if(text.begin() + 1, text.end(), ends_key)};
    const std::string_view rest = skip_blanks(text.substr(key.size()));
    if (rest.starts_with('=') && std::all_of(key.begin(), key.end(), is_name_character))
        value = skip_blanks(rest.substr(1));
}

std::string_view line::content() const
{
    return text.substr(0, text.size() - (text.ends_with('\n') ? 1 : 0));
}

std::string_view skip_blanks(std::string_view text)
{
    while (text.starts_with(' ') || text.starts_with('\t')) text.remove_prefix(1);
    return text;
}

std::optional<double> take_number(std::string_view& text)
{
    text = skip_blanks(text);
    const char* const last = text.data() + text.size();
    double x = 0;
    // For "0x10" from_chars stops at the x with 0, and strtod then gives 16; an overflowing 1e999
    // becomes infinity there.
    const auto [end, error] = std::from_chars(text.data(), last, x);
    // from_chars is several times as fast, but knows neither a plus sign nor "0x".
    if (error != std::errc{} || (end != last && (*end == 'x' || *end == 'X')))
        return take_unusual_number(text);
    text = {end, last};
    return x;
}

}  // namespace quillon::stream
