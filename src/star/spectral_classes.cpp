/*
 * Sorts stars into spectral types and luminosity classes, and gives the names of both. The two
 * classifiers work on log10 values and take the first limit that is met, so the order of bounds
 * and tests decides the result. The name tables are indexed by enum value, so their rows have to
 * stay in the enum's order.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "star/name_table.h"
#include "star/vocabulary.h"
#include "std/maths.h"

namespace quillon {
namespace {

constexpr long_and_short_name spectral_names[] = {
    {"O5"}, {"O6"}, {"O7"}, {"O8"}, {"O9"}, {"O9.5"}, {"B0"},   {"B0.5"}, {"B1"}, {"B2"},
    {"B3"}, {"B5"}, {"B6"}, {"B7"}, {"B8"}, {"B9"},   {"B9.5"}, {"A0"},   {"A1"}, {"A2"},
    {"A3"}, {"A4"}, {"A5"}, {"A7"}, {"F0"}, {"F2"},   {"F3"},   {"F5"},   {"F6"}, {"F7"},
    {"F8"}, {"G0"}, {"G1"}, {"G2"}, {"G5"}, {"K0"},   {"K5"},   {"M0"},   {"M5"}, {"M8"},
    {"he"}, {"wd"}, {"ns"}, {"bh"}, {"bd"}, {"di"},   {"bin"},
};
constexpr name_table<spectral_type> spectral_types{spectral_type::O5, spectral_names, {" "}};

/// The lowest log10 of the temperature for each type from O5 to M5. A0 has no range of its own.
constexpr std::array<real, static_cast<int>(spectral_type::M8)> coolest_of_type{
    5.574, 4.562, 4.553, 4.544, 4.535, 4.506, 4.49,  4.418, 4.354, 4.312, 4.253, 4.193, 4.164,
    4.134, 4.079, 4.029, 4.0,   4.0,   3.982, 3.969, 3.958, 3.936, 3.929, 3.914, 3.876, 3.86,
    3.845, 3.833, 3.818, 3.804, 3.793, 3.777, 3.77,  3.763, 3.748, 3.708, 3.623, 3.568, 3.477,
};

constexpr long_and_short_name lum_class_names[] = {{"I"}, {"II"}, {"III"}, {"IV"}, {"V"}};
constexpr name_table<lum_class> lum_classes{lum_class::I, lum_class_names, {"?"}};

}  // namespace

spectral_type spectral_type_from_temperature(real temperature)
{
    const real x = std::log10(temperature);
    // The bounds do not rise along the array, so the first one not above x gives the type. At 5800
    // K, x = 3.7634 first reaches 3.763, at index 33, which is G2. If no bound is met, the index
    // equals the array's size, which is M8.
    const auto* found =
        std::ranges::find_if(coolest_of_type, [x](real bound) { return x >= bound; });
    return static_cast<spectral_type>(found - coolest_of_type.begin());
}

std::string_view spectral_type_name(spectral_type type)
{
    return spectral_types[type].name;
}

std::string_view spectral_letter(spectral_type type)
{
    if (type >= spectral_type::O5 && type <= spectral_type::M8)
        return spectral_type_name(type).substr(0, 1);
    // Past M8, two letters serve for all the remaining types.
    return type == spectral_type::helium_star || type == spectral_type::white_dwarf ? "O" : "N";
}

lum_class lum_class_of(real temperature, real luminosity)
{
    const real x = std::log10(temperature);
    const real y = std::log10(luminosity);
    // Each test has a highest temperature as well as a lowest luminosity. At 40000 K, x = 4.6
    // fails all four, so the star is V however bright it is.
    if (x <= 4.5 && y >= polynomial(x, {-30.49, 24.21, -6.01, 0.532})) return lum_class::I;
    if (x <= 4.4 && y >= polynomial(x, {173.3, -112.2, 23.78, -1.591})) return lum_class::II;
    if (x <= 4.2 && y >= polynomial(x, {-251.3, 239.8, -73.16, 7.266})) return lum_class::III;
    if (x <= 4.1 && y >= polynomial(x, {-89.86, 83.6, -25.62, 2.61})) return lum_class::IV;
    return lum_class::V;
}

std::string_view lum_class_name(lum_class value)
{
    return lum_classes[value].name;
}

}  // namespace quillon
