#pragma once

#include <span>

#include "std/real.h"

// The King (1966) model that has a given ratio of two radii, from a table for W0 = 0 to 15.

namespace quillon {

enum class king_ratio {
    core_over_virial,
    r10_over_r90,  ///< of the radii that hold 10% and 90% of the light
    projected_r10_over_r90,
};

/// The value at x, by straight lines through a table whose abscissae fall from its second row on.
/// It is -1 unless x lies strictly between the abscissae of that row and the last.
real interpolate_king_table(real x, std::span<const real> abscissae, std::span<const real> values);

/// Prints the central potential W0 and the concentration c to the error stream; -1 for both outside
/// the table. The r10/r90 ratios rise again beyond W0 = 10, so they only reach to about W0 = 8.
void fitted_king_model(real ratio, king_ratio kind);

}  // namespace quillon
