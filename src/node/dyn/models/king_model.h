#pragma once

#include "node/dyn/dyn.h"
#include "node/dyn/models/king_profile.h"

// N-body realisations of a King model. The reports go to the error stream.

namespace quillon {

/// Gives each top-level node in turn a position (three draws) and a velocity (three more), and
/// records the model in the root. `mass` is the sum of their masses. Unscaled, the core radius is 1
/// and the speeds are those of a total mass of 1.
void build_king_model(dyn& root, const king_profile& profile, real mass, bool unscaled);

void print_king_summary(const king_profile& profile);

/// A line for each shell: its number; log10 of radius, density, depth and mean square speed; those
/// four themselves; and the enclosed mass. With `scaled`, the total mass and virial radius are 1.
void dump_king_profile(const king_profile& profile, bool scaled);

/// Compares the speeds drawn at some fifteen radii with those of the model.
void print_king_speed_test(const king_profile& profile);

}  // namespace quillon
