#pragma once

#include <span>
#include <vector>

#include "node/dyn/centers.h"
#include "node/dyn/dyn.h"
#include "node/dyn/energies.h"

// Statistics of the top-level nodes whose masses lie in a range, in N-body units unless noted.

namespace quillon {

/// Both ends are included.
struct mass_range {
    real m_cut = 0;
    real M_cut = very_large;

    bool holds(const node& n) const { return m_cut <= n.get_mass() && n.get_mass() <= M_cut; }
};

std::vector<const dyn*> stars_in(const dyn& root, mass_range range);

/// By the program's unit scales.
real nbody_velocity_to_kms(real speed);

/// The number density at each star of the range, from its k-th nearest neighbour in the range; 0
/// where it has fewer. A k that is below 2, or not below `n`, is reported on the error stream.
std::vector<real> compute_density(const dyn& root, int k, int n, mass_range range);

/// Weighted by the square of each star's density; the origin if all are 0.
phase_point mass_range_density_center(const dyn& root, std::span<const real> densities,
                                      mass_range range);

struct range_core {
    vec3 center;
    real r_core = 0;
    int n_core = 0;
    real m_core = 0;  ///< the mean mass
    real v_core = 0;  ///< the rms speed
};

/// The stars within a given radius of a given centre.
range_core mass_range_core_about(const dyn& root, const vec3& center, real r_core,
                                 mass_range range);

/// The stars within the density-weighted rms distance of the density centre. Without densities the
/// core is empty. See compute_density for `k` and `n`.
range_core mass_range_core(const dyn& root, int k, int n, mass_range range);

system_energies mass_range_top_level_energies(const dyn& root, real eps_sq, mass_range range);

/// The leaves, at any level, whose own masses lie in the range.
std::vector<const dyn*> leaves_in(const dyn& root, mass_range range);

/// Their total energy, without softening.
real mass_range_leaf_energy(const dyn& root, mass_range range);

/// All 0 for an empty range.
struct stellar_means {
    int n = 0;
    real mass = 0;    ///< [Msun]
    real radius = 0;  ///< [Rsun]
    real speed = 0;   ///< rms [km/s]
};

/// Radii follow from T_eff and L_eff in the Star chapters. None counts as less than 0.32 Rsun,
/// which is also the radius of a node without them.
stellar_means mean_stellar_properties(const dyn& root, mass_range range);

}  // namespace quillon
