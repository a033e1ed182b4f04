/*
 * Parses numbers at the front of a text in two stages. A quick conversion handles the usual forms,
 * and what it declines goes untouched to the C library. take_real and take_integer advance the
 * caller's view past the number; the functions built on them either fall back to 0 or demand that
 * nothing is left over.
 */
#include "std/numbers.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "std/text.h"

namespace quillon {

namespace {

/// Runs a conversion of the C library, which needs a terminated copy of the text.
template <class Number, class Convert>
std::optional<Number> take_slowly(std::string_view& text, Convert convert)
{
    const std::string copy(text);
    char* end = nullptr;
    const Number value = convert(copy.c_str(), &end);
    // An end that has not moved means that no number was found, so the text must stay as it was.
    if (end == copy.c_str()) return std::nullopt;
    text.remove_prefix(end - copy.c_str());
    return value;
}

/// Converts the common forms; leaves plus signs, hexadecimal and overflow to take_slowly.
template <class Number>
bool take_quickly(std::string_view& text, Number& value)
{
    const std::string_view rest = skip_white_space(text);
    const char* const last = rest.data() + rest.size();
    const auto [end, error] = std::from_chars(rest.data(), last, value);
    // from_chars reads 0x1F as 0 and stops at the x; refusing here lets strtod read the
    // hexadecimal value.
    if (error != std::errc() || (end != last && (*end == 'x' || *end == 'X'))) return false;
    text = std::string_view(end, last);
    return true;
}

}  // namespace

std::optional<real> take_real(std::string_view& text)
{
    if (real value = 0; take_quickly(text, value)) return value;
    return take_slowly<real>(text, [](const char* s, char** end) { return std::strtod(s, end); });
}

std::optional<long> take_integer(std::string_view& text)
{
    if (long value = 0; take_quickly(text, value)) return value;
    return take_slowly<long>(text,
                             [](const char* s, char** end) { return std::strtol(s, end, 10); });
}

real leading_real(std::string_view text)
{
    return take_real(text).value_or(0);
}

int leading_int(std::string_view text)
{
    // A long can be wider than an int, so the value is clamped before the cast: 3000000000 becomes
    // INT_MAX.
    return static_cast<int>(std::clamp<long>(take_integer(text).value_or(0), INT_MIN, INT_MAX));
}

std::optional<real> parse_real(std::string_view word)
{
    const auto value = take_real(word);
    // The number must use up the word: 12abc leaves abc and gives nothing, as do inf and nan.
    if (!value || !word.empty() || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int> parse_int(std::string_view word)
{
    const auto value = take_integer(word);
    if (!value || !word.empty() || !std::in_range<int>(*value)) return std::nullopt;
    return static_cast<int>(*value);
}

}  // namespace quillon
