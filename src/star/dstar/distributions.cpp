/*
 * Draws mass ratios, separations and eccentricities for binaries, and translates the kinds of
 * distribution to and from their names. A name becomes a kind, which travels with its limits in a
 * distribution struct, and the get_random functions choose the sampler by that kind. The Hogeveen
 * and Duquennoy-Mayor samplers repeat a draw until it fits the limits, while the Eggleton one maps
 * the limits into its uniform variable and draws once. The Kepler conversions link separations to
 * periods for the last two.
 */
#include "star/dstar/distributions.h"

#include <algorithm>
#include <cmath>

#include "physics/orbits.h"
#include "physics/speeds.h"
#include "star/name_table.h"
#include "std/errors.h"
#include "std/mass_function.h"
#include "std/random.h"
#include "std/text.h"

namespace quillon {

namespace {

// Entries keep the order of the enumerators, starting from the kind given first: Unknown_qf is -1,
// so Flat_q, which is 1, has the third entry.
constexpr long_and_short_name mass_ratio_entries[] = {
    {"Unknown_qf"}, {"Equal_q"}, {"Flat_q"}, {"Power_Law"}, {"Hogeveen"}};
constexpr name_table<mass_ratio_distribution> mass_ratio_names{
    mass_ratio_distribution::Unknown_qf, mass_ratio_entries, mass_ratio_entries[0]};

constexpr long_and_short_name axis_entries[] = {
    {"Unknown_smaf"}, {"Equal_sma"}, {"Power_Law"}, {"Duquennoy_Mayor"}, {"Eggleton"}};
constexpr name_table<semimajor_axis_distribution> axis_names{
    semimajor_axis_distribution::Unknown_smaf, axis_entries, axis_entries[0]};

constexpr long_and_short_name eccentricity_entries[] = {
    {"Unknown_eccf"}, {"Equal_ecc"}, {"Power_Law"}, {"Thermal_Distribution"}};
constexpr name_table<eccentricity_distribution> eccentricity_names{
    eccentricity_distribution::Unknown_eccf, eccentricity_entries, eccentricity_entries[0]};

[[noreturn]] void refuse_kind(std::string_view function)
{
    exit_with_message(concat("WARNING: \n        real ", function,
                             ":\n        parameters not properly defined."));
}

/// Draws until a value lies within the limits.
template <class Draw>
real draw_within(real lower, real upper, std::string_view quantity, Draw draw)
{
    // Limits adapted to a binary can all but meet. Every smooth law is flat between them then.
    constexpr real narrow = 1e-4;
    // Spares the loop limits that it would hardly ever hit: 100 and 100.005 qualify, since 100.005
    // is below 100.01.
    if (upper <= lower * (1 + narrow)) return random_between(lower, upper);

    constexpr int max_draws = 30'000'000;
    for (int count = 0; count < max_draws; ++count)
        if (const real value = draw(); lower <= value && value < upper) return value;
    fatal_error(concat("the distribution gives no ", quantity, " between ", lower, " and ", upper));
}

real power_law_eccentricity(real e_min, real e_max, real exponent)
{
    if (e_min > 0) return draw_power_law(e_min, e_max, exponent);
    // From an exponent of -1 down, all the weight lies at 0.
    const real u = random_between(0, 1);
    // Solves (e / e_max)^(exponent + 1) = u, which holds for a lower limit of 0. With exponent 1
    // and u = 0.25, e is half of e_max.
    return exponent > -1 ? e_max * std::pow(u, 1 / (exponent + 1)) : 0;
}

}  // namespace

std::string_view mass_ratio_type_string(mass_ratio_distribution kind)
{
    return mass_ratio_names[kind].name;
}

std::string_view semimajor_axis_type_string(semimajor_axis_distribution kind)
{
    return axis_names[kind].name;
}

std::string_view eccentricity_type_string(eccentricity_distribution kind)
{
    return eccentricity_names[kind].name;
}

mass_ratio_distribution extract_mass_ratio_type_string(std::string_view name)
{
    if (const auto kind = mass_ratio_names.find(name)) return *kind;
    fatal_error("No proper mass-ratio distribution indicated");
}

semimajor_axis_distribution extract_semimajor_axis_type_string(std::string_view name)
{
    if (const auto kind = axis_names.find(name)) return *kind;
    exit_with_message(
        "No proper semimajor axis distribution indicated in extract_semimajor_axis_type_string.");
}

eccentricity_distribution extract_eccentricity_type_string(std::string_view name)
{
    if (const auto kind = eccentricity_names.find(name)) return *kind;
    exit_with_message(
        "No proper eccentricity distribution indicated in extract_eccentricity_type_string.");
}

real get_random_mass_ratio(const distribution<mass_ratio_distribution>& law)
{
    using enum mass_ratio_distribution;
    switch (law.kind) {
    case Equal_q:
        // A lower limit of 0 is the struct's default and counts as no ratio given.
        if (law.lower == 0)
            exit_with_message(
                "get_random_mass_ratio:\nunambiguous choise of Equal_q.\n"
                "Use -q option to set fixed mass ratio.");
        return law.lower;
    case Flat_q: return random_between(law.lower, law.upper);
    case Power_Law: return draw_power_law(law.lower, law.upper, law.exponent);
    case Hogeveen: return hogeveen_mass_ratio(law.lower, law.upper);
    default: refuse_kind("get_random_mass_ratio");
    }
}

real get_random_semimajor_axis(const distribution<semimajor_axis_distribution>& law, real m1,
                               real m2)
{
    using enum semimajor_axis_distribution;
    switch (law.kind) {
    case Equal_sma:
        if (law.upper != law.lower)
            exit_with_message("get_random_semimajor_axis:\nunambiguous choise of Equal_sma.");
        return law.lower;
    case Power_Law: return draw_power_law(law.lower, law.upper, law.exponent);
    case Duquennoy_Mayor: return duquennoy_mayor_semimajor_axis(law.lower, law.upper, m1 + m2);
    case Eggleton: return eggleton_semimajor_axis(law.lower, law.upper, m1, m2);
    default: refuse_kind("get_random_semi_major_axis");
    }
}

real get_random_eccentricity(const distribution<eccentricity_distribution>& law)
{
    using enum eccentricity_distribution;
    // The random kinds treat negative limits as 0, so -1 and 0.5 draw between 0 and 0.5. Equal_ecc
    // tests the raw lower limit instead, because 0 is a valid circular orbit and a negative value
    // means that none was given.
    const real e_min = std::max(law.lower, 0.0);
    const real e_max = std::max(law.upper, 0.0);
    switch (law.kind) {
    case Equal_ecc:
        if (law.lower < 0)
            exit_with_message(
                "get_random_eccentricity:\nunambiguous choise of Equal_ecc.\n"
                "Use -e option to set fixed eccentricity.");
        return law.lower;
    case Power_Law: return power_law_eccentricity(e_min, e_max, law.exponent);
    case Thermal_Distribution: return thermal_eccentricity(e_min, e_max);
    default: refuse_kind("get_random_eccentricity");
    }
}

real hogeveen_mass_ratio(real q_min, real q_max)
{
    // Must come before the cut to 1, or draw_within would get an upper limit below the lower one
    // and return a value between them.
    if (q_min > 1) fatal_error("the Hogeveen distribution gives no mass ratio above 1");
    // Under this law (1 + q)^-3 is uniform, from 0.125 at q = 1 to 1 at q = 0. A draw of 0.512 has
    // the cube root 0.8 and gives q = 0.25.
    return draw_within(q_min, std::min(q_max, 1.0), "mass ratio",
                       [] { return 1 / std::cbrt(random_between(0.125, 1)) - 1; });
}

real duquennoy_mayor_semimajor_axis(real a_min, real a_max, real total_mass)
{
    return draw_within(a_min, a_max, "semi-major axis", [=] {
        // The logarithm of the period in days has mean 4.8 and spread 2.3, so a deviate of 0 gives
        // about 63,000 days.
        const real log_period = 4.8 + 2.3 * gaussian_deviate();
        return period_to_semimajor_axis(std::pow(10.0, log_period), total_mass, 0);
    });
}

real eggleton_semimajor_axis(real a_min, real a_max, real m1, real m2)
{
    constexpr real exponent = 3.3;
    const real median_period = 50000 / std::pow(m1, 2.5);
    // Solves the period law for u, with y = u / (1 - u): at the median period y is 1 and u is 0.5.
    // An infinite y would give inf / inf, hence the explicit 1.
    const auto deviate_of = [=](real a) {
        const real y = std::pow(semimajor_axis_to_period(a, m1, m2) / median_period, 1 / exponent);
        return std::isinf(y) ? 1 : y / (1 + y);
    };
    // u grows with the separation, so drawing it between the images of the two limits keeps the
    // law's shape without rejecting values.
    const real u = random_between(deviate_of(a_max), deviate_of(a_min));
    // Far out in the tail, u rounds to 1.
    return std::min(
        a_max, period_to_semimajor_axis(median_period * std::pow(u / (1 - u), exponent), m1, m2));
}

real period_to_semimajor_axis(real period, real m1, real m2)
{
    // At a fixed mass the period grows as a^1.5. A period 8 times that at separation 1 has the
    // cube root 2 and gives a = 4.
    return square(std::cbrt(period / orbital_period_in_days(1, m1 + m2)));
}

real semimajor_axis_to_period(real a, real m1, real m2)
{
    return orbital_period_in_days(a, m1 + m2);
}

}  // namespace quillon
