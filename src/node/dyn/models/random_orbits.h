#pragma once

#include "node/dyn/dyn.h"

// Random orbits for the top-level pairs of a snapshot. Each try draws a thermal eccentricity and
// then the limited quantity, evenly in its logarithm. Limits that no try meets are a fatal error.

namespace quillon {

enum class limit_type { angular_momentum = 1, semi_major_axis, binding_energy };

/// Stars and planets differ in how close a pair may come, and in how they keep to that.
enum class companion_kind { star, planet };

struct orbit_limits {
    real lower = 1;
    real upper = 1;
    limit_type type = limit_type::binding_energy;
    /// How the limits are read; the help of gen_binaries and gen_planets has the table.
    int kind = 1;
    real max_eccentricity = 1;
};

/// A Roche lobe's radius over the separation, for this ratio of own mass to the companion's.
real roche_lobe_fraction(real mass_ratio);

/// The separation at which one of two zero-age stars fills its Roche lobe [Rsun].
real minimum_binary_separation(const dyn& first, const dyn& second);

/// The Roche limit of two bodies that measure a solar radius for each solar mass, in N-body units.
real planet_minimum_separation(const dyn& first, const dyn& second);

bool has_phase_space(const dyn& n);

/// Gives an orbit to each top-level pair but those whose members both have phase space already.
/// Semi-major axes of kind 1 are in solar radii if the length scale is set; all other limits are in
/// N-body units.
void build_binaries(dyn& root, const orbit_limits& limits);

/// Gives each top-level leaf a planet, and then every top-level pair an orbit with eight times the
/// binding energy drawn. The limits are in N-body units.
void build_planetary_orbits(dyn& root, const orbit_limits& limits);

}  // namespace quillon
