#pragma once

#include "node/dyn/dyn.h"

// A proto star that fragments, in N-body units.

namespace quillon {

/// The first daughter gets the leaf's mass and the second q times that.
void split_into_binary(dyn& leaf, real q);

enum class proto_orbit { radial, circular };

/// Gives the two daughters a random phase and orientation, and reports the orbit on the error
/// stream. `binding_energy` is per unit of reduced mass.
void set_binary_orbit(dyn& pair, proto_orbit shape, real binding_energy);

}  // namespace quillon
