#pragma once

#include <span>

#include "node/dyn/dyn.h"

// Stars counted by the Lagrangian zones that shell_radii has recorded in the root; without that
// record, one zone holds everything. Reports go to the error stream.

namespace quillon {

/// The first zone whose radius the node lies strictly within, or the one beyond them all.
int lagrangian_zone_of(const dyn& member, const vec3& center, std::span<const real> squared_radii);

/// The top-level nodes by stellar type; every group counts as one binary.
void print_stellar_type_zones(const dyn& root);

/// Mass, light and heavy stars, over all leaves. Needs `use_sstar` and recorded zones.
void print_mass_over_light(const dyn& root);

}  // namespace quillon
