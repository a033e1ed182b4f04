#pragma once

#include <optional>

#include "node/dyn/dyn.h"

// The tide of a parent galaxy, as the root's Log describes it. With `verbose` these report on the
// error stream.

namespace quillon {

/// The galaxy: a point mass, an isothermal sphere, the disk near the Sun, or a disk with the Oort
/// constants and the local density of the Log.
enum class tidal_field_type { none, point_mass, isothermal, disk, custom };

bool ratio_near_one(real a, real b);
void report_forced_tidal_type(tidal_field_type type, real alpha3_over_alpha1);

/// Sets dyn's tidal field so that a cluster of this mass has this Jacobi radius. A type that the
/// Log names or implies overrides the one given. Returns the type used, and records it in the Log.
tidal_field_type setup_tidal_field(dyn& root, bool verbose, real r_jacobi, real mass,
                                   tidal_field_type type = tidal_field_type::none);

/// Sets or clears dyn's tidal field, with the initial mass and Jacobi radius of the Log.
tidal_field_type setup_tidal_from_story(dyn& root, bool verbose);

struct tidal_request {
    /// Clamped to the numbers of the types; a point mass if not given.
    std::optional<int> type;
    /// Multiplies the stored ratio of tidal to virial radius or, without one, is that ratio.
    std::optional<real> jacobi_radius;
};

/// Describes a tidal field in the Log, unless it describes one already.
void attach_tidal_field(dyn& root, const tidal_request& wanted);

/// Prints the model's radii beside those of a real cluster of its mass near the Sun.
void compare_disk_tidal_parameters(real r_jacobi, real r_virial, real mass);

}  // namespace quillon
