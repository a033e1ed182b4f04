#pragma once

#include <charconv>

#include "std/real.h"

namespace quillon {

/// As to_chars in the general format ("%g"), but much faster for the few digits of a report.
std::to_chars_result real_to_chars(char* first, char* last, real x, int digits);

}  // namespace quillon
