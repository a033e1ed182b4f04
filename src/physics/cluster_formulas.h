#pragma once

#include "std/real.h"

// Global quantities of a star cluster, in N-body units (G = 1).

namespace quillon {

/// M^2 / 2|U|, from the total mass and the potential energy, which must be negative.
real virial_radius(real mass, real potential_energy);

/// The half-mass relaxation time of `star_count` stars, with the virial radius standing in for the
/// half-mass radius and log10(0.4 N) for the Coulomb logarithm. Negative below three stars.
real relaxation_time(real star_count, real mass, real virial_radius);

}  // namespace quillon
