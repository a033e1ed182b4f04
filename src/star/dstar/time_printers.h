#pragma once

#include <iosfwd>
#include <string_view>

#include "std/real.h"

namespace quillon {

inline constexpr real hours_per_day = 24;
inline constexpr real minutes_per_day = 1440;
inline constexpr real days_per_year = 365.25;

// Each prints "   label = value unit", in the unit that suits the value, without a line end.
std::ostream& print_time_myr(real time, std::ostream& out, std::string_view label);
std::ostream& print_time_days(real time, std::ostream& out, std::string_view label);

}  // namespace quillon
