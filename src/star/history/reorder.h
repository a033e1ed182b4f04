#pragma once

#include <iosfwd>
#include <optional>

#include "std/real.h"

namespace quillon {

/// Writes the records of a history file to standard output, those with the same label of star 1
/// together and under the number of the first of them; counts go to the error stream. Only the
/// records with another label than the file's first are held in memory.
void reorder_histories(std::istream& in, std::optional<real> end_time);

}  // namespace quillon
