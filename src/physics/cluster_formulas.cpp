/*
 * Computes two cluster quantities directly from their arguments, without stored state.
 */
#include "physics/cluster_formulas.h"

#include <cmath>

namespace quillon {

real virial_radius(real mass, real potential_energy)
{
    // Mass 1 and energy -0.25 give 2.
    return -0.5 * square(mass) / potential_energy;
}

real relaxation_time(real star_count, real mass, real virial_radius)
{
    // For 25 stars the logarithm is 1.
    return 0.0962 * star_count * std::sqrt(cube(virial_radius) / mass) /
           std::log10(0.4 * star_count);
}

}  // namespace quillon
