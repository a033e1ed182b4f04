#pragma once

#include "node/dyn/dyn.h"

// Lists of stars that stand out, on the error stream. Without `use_sstar` they print nothing.

namespace quillon {

/// Blue stragglers, barium and emission stars, mergers, accreting remnants and disintegrated stars.
void print_special_stars(const dyn& root);

/// Counts the remnants, and lists the pulsars, the bare helium giants, the remnants that accrete
/// and the Thorne-Zytkow objects.
void print_compact_stars(const dyn& root);

}  // namespace quillon
