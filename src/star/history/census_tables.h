#pragma once

#include <iosfwd>

#include "star/history/census.h"

// The tables have a column for each type from proto_star to disintegrated.

namespace quillon {

/// The list of unordered pairs that follows each matrix.
enum class pair_summary {
    none,  ///< and no empty lines between the tables
    by_type,
    by_type_summary,
};

/// The detached binaries, those in contact and the single stars. In a matrix the first star
/// gives the column and the second the row; empty rows are left out.
void print_populations(std::ostream& out, const census& counts, pair_summary summary);

void print_blue_stragglers(std::ostream& out, const census& counts);

}  // namespace quillon
