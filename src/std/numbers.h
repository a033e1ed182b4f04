#pragma once

#include <optional>
#include <string_view>

#include "std/real.h"

// Numbers from text. The values are those of strtod and strtol, at several times their speed.

namespace quillon {

/// Removes a leading number, and the white space before it, from the text and returns its value.
/// Where no number starts, the text stays as it is. A real may come back infinite or NaN; an
/// integer out of range comes back as the nearest limit.
std::optional<real> take_real(std::string_view& text);
std::optional<long> take_integer(std::string_view& text);

/// The leading number of the text, or 0 without one (atof and atoi).
real leading_real(std::string_view text);
int leading_int(std::string_view text);

/// The value of a word that is a finite number of the kind asked for, and nothing else.
std::optional<real> parse_real(std::string_view word);
std::optional<int> parse_int(std::string_view word);

}  // namespace quillon
