/*
 * Turns a measured ratio of two radii into the King model that has it. fitted_king_model picks the
 * column of ratios for the kind asked, and print_fit inverts that column twice, once against
 * central_potential and once against concentration. The five columns are parallel: the same row of
 * each belongs to one model, so an edit has to keep them aligned.
 */
#include "star/observe/king_fit.h"

#include <array>
#include <iostream>
#include <string_view>

#include "physics/interpolation.h"

namespace quillon {

namespace {

using king_column = std::array<real, 16>;

// clang-format off
constexpr king_column central_potential{
    0,      1,       2,      3,       4,       5,        6,        7,
    8,      9,       10,     11,      12,      13,       14,       15};
constexpr king_column concentration{
    0,      0.2956,  0.5054, 0.6739,  0.8405,  1.03059,  1.256,    1.5284,
    1.8341, 2.1202,  2.3516, 2.5495,  2.7396,  2.9346,   3.1414,   3.357};
constexpr king_column core_over_virial{
    1,      0.5078,  0.4711, 0.4274,  0.3718,  0.3136,   0.2479,   0.1744,
    0.1087, 0.05839, 0.0324, 0.01895, 0.01335, 0.009796, 0.007413, 0.006709};
constexpr king_column r10_over_r90{
    0,      0.2738,  0.2542, 0.2298,  0.2001,  0.1651,   0.1258,   0.0863,
    0.0554, 0.0402,  0.0390, 0.0473,  0.0581,  0.0650,   0.0668,   0.0648};
constexpr king_column projected_r10_over_r90{
    0,      0.1960,  0.1845, 0.1698,  0.1511,  0.1279,   0.1005,   0.0712,
    0.0471, 0.0346,  0.0332, 0.0388,  0.0465,  0.0517,   0.0533,   0.0522};
// clang-format on

void print_fit(real ratio, const king_column& ratios, std::string_view note)
{
    std::cerr << "     (" << note << ")\n"
              << "    King model Wo = " << interpolate_king_table(ratio, ratios, central_potential)
              << "   concentration c = " << interpolate_king_table(ratio, ratios, concentration)
              << '\n';
}

}  // namespace

real interpolate_king_table(real x, std::span<const real> abscissae, std::span<const real> values)
{
    // The negated form also sends a NaN to -1. A ratio that passes lies above the last abscissa,
    // which is what stops the scan below before the end of the table.
    if (!(x < abscissae[1] && x > abscissae.back())) return -1;
    // For core_over_virial and x = 0.3 the scan passes 0.3136 and stops at 0.2479 in row 6, so W0
    // comes out between 5 and 6, at about 5.21.
    std::size_t row = 1;
    while (abscissae[row] > x) ++row;
    return interpolate_linearly(x, abscissae[row - 1], abscissae[row], values[row - 1],
                                values[row]);
}

void fitted_king_model(real ratio, king_ratio kind)
{
    switch (kind) {
    case king_ratio::core_over_virial:
        return print_fit(ratio, core_over_virial, "non projected rcore/rvir");
    case king_ratio::r10_over_r90:
        return print_fit(ratio, r10_over_r90, "non projected r at 10% / 90% light ");
    case king_ratio::projected_r10_over_r90:
        return print_fit(ratio, projected_r10_over_r90, "projected r at 10% / 90% light ");
    }
    std::cerr << "    Unknown option in fitted_king_model().\n";
}

}  // namespace quillon
