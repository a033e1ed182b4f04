#pragma once

#include "node/dyn/dyn.h"

// Plummer spheres with a quiet start: each particle in turn takes its radius from the next slice of
// the mass. Its draws are the enclosed mass, a direction, the speed and another direction.

namespace quillon {

inline constexpr real default_plummer_mass_cut = 0.999;

/// Where the model is cut off: at whichever of the two lies further in.
struct plummer_cut {
    real mass = default_plummer_mass_cut;  ///< as a fraction of the whole
    real radius = very_large;              ///< in virial radii
};

/// Places the daughters of the root, which have equal masses that add up to 1, from the inside out.
/// Unscaled, the model is in standard units but for the cut and the sampling noise.
void make_plummer(dyn& root, const plummer_cut& cut, bool unscaled);

/// Exchanges the masses, positions and velocities of the top-level nodes at random.
void shuffle_particles(dyn& root);

/// Places the top-level nodes, with slices in proportion to their masses, in a model whose scale
/// length and total mass are 1.
void assign_plummer_phase_space(dyn& root, real mass_cut = default_plummer_mass_cut);

}  // namespace quillon
