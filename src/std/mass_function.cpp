#include "std/mass_function.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "std/errors.h"
#include "std/random.h"
#include "std/text.h"

namespace quillon {

namespace {

constexpr std::array<std::string_view, 6> names{"Equal_Mass", "Power_Law", "Miller_Scalo",
                                                "Scalo",      "Kroupa",    "GdeMarchi"};

// Generating functions: the mass [Msun] that belongs to a uniform deviate u.

real miller_scalo_mass(real u)
{
    return 0.19 * u / (std::pow(1 - u, 0.75) + 0.032 * std::pow(1 - u, 0.25));
}

real scalo_mass(real u)
{
    return 0.3 * u / std::pow(1 - u, 0.55);
}

real kroupa_mass(real u)
{
    return 0.08 + (0.19 * std::pow(u, 1.55) + 0.05 * std::pow(u, 0.6)) / std::pow(1 - u, 0.58);
}

real de_marchi_mass(real u)
{
    return 0.15 * (1 / (0.03 * std::pow(u, 0.25) + std::pow(u, 0.75)) - std::pow(u, 8) / 1.03);
}

real draw_within(real lower, real upper, real (*mass_of_deviate)(real))
{
    if (lower == upper) return lower;
    // About a second's work, and ample for a range that holds one star in a million.
    constexpr int max_draws = 30'000'000;
    for (int draw = 0; draw < max_draws; ++draw) {
        const real mass = mass_of_deviate(random_between(0, 1));
        if (lower <= mass && mass <= upper) return mass;
    }
    fatal_error(concat("the mass function gives no masses between ", lower, " and ", upper));
}

/// The integral of x^power over a range of ln x, in units of the largest x^power in that range.
/// Unlike the integral itself, it cannot overflow.
real scaled_power_integral(real power, real log_range)
{
    if (power == 0) return log_range;
    const real steepness = std::abs(power);
    return -std::expm1(-steepness * log_range) / steepness;
}

}  // namespace

std::string_view mass_function_name(mass_function_kind kind)
{
    const auto number = static_cast<std::size_t>(kind);
    return number < names.size() ? names[number] : "Unknown";
}

mass_function_kind mass_function_from_name(std::string_view name)
{
    for (int number = -1; number < std::ssize(names); ++number)
        if (const mass_function_kind kind{number}; name == mass_function_name(kind)) return kind;
    exit_with_message("No proper mass function indicated in assign_masses.", -1);
}

real get_random_stellar_mass(real lower, real upper, mass_function_kind kind, real exponent)
{
    using enum mass_function_kind;
    switch (kind) {
    case Equal_Mass:
        if (lower == 0)
            exit_with_message(
                "get_random_stellar_mass:\nunambiguous choise of Equal_Mass.\n"
                "Use -m option to set fixed stellar mass.");
        return lower;
    case Power_Law: return draw_power_law(lower, upper, exponent);
    case Miller_Scalo: return draw_within(lower, upper, miller_scalo_mass);
    case Scalo: return draw_within(lower, upper, scalo_mass);
    case Kroupa: return draw_within(lower, upper, kroupa_mass);
    case GdeMarchi: return draw_within(lower, upper, de_marchi_mass);
    default:
        exit_with_message(
            "WARNING: \n        real get_random_stellar_mass:\n"
            "        Mass function parameters not properly defined.");
    }
}

real draw_power_law(real lower, real upper, real exponent)
{
    const real ratio = upper / lower;
    const real u = random_between(0, 1);
    if (exponent == -1) return lower * std::exp(u * std::log(ratio));
    const real power = exponent + 1;
    const real rise = std::pow(ratio, power);
    // A law this steep does not feel its lower limit.
    if (std::isinf(rise) && lower > 0) return upper * std::pow(u, 1 / power);
    return lower * std::pow(1 + u * (rise - 1), 1 / power);
}

real power_law_mean(real lower, real upper, real exponent)
{
    const real log_range = std::log(upper) - std::log(lower);
    if (log_range == 0) return lower;
    // The units of the two integrals differ by a mass: one of the limits, or a mean of the two.
    const real weight = std::clamp(exponent + 2, 0.0, 1.0);
    const real unit_ratio = std::pow(lower, 1 - weight) * std::pow(upper, weight);
    return unit_ratio * (scaled_power_integral(exponent + 2, log_range) /
                         scaled_power_integral(exponent + 1, log_range));
}

}  // namespace quillon
