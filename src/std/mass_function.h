#pragma once

#include <string_view>

#include "std/real.h"

namespace quillon {

enum class mass_function_kind {
    Unknown = -1,
    Equal_Mass,
    Power_Law,
    Miller_Scalo,
    Scalo,
    Kroupa,
    GdeMarchi,
};

std::string_view mass_function_name(mass_function_kind kind);

/// Any other text than a kind's exact name ends the program with status -1.
mass_function_kind mass_function_from_name(std::string_view name);

/// Draws one mass [Msun] between the limits; only Power_Law uses the exponent. The fitted functions
/// draw until a mass lies within the limits, and a range that they do not reach is a fatal error.
real get_random_stellar_mass(real lower, real upper, mass_function_kind kind, real exponent);

/// One draw from dN/dx ~ x^exponent between positive limits.
real draw_power_law(real lower, real upper, real exponent);

/// The mean of that distribution.
real power_law_mean(real lower, real upper, real exponent);

}  // namespace quillon
