#pragma once

#include "node/dyn/dyn.h"
#include "node/dyn/energies.h"

// Bringing a system to chosen units. Only the top-level nodes move; each takes its subtree along,
// and the root's stored centres follow.

namespace quillon {

/// Multiplies the mass of the node and of every node below it.
void rescale_masses(node& top, real factor);

// Each multiplies the offsets from a centre.
void rescale_positions(dyn& root, real factor, const vec3& center = {});
void rescale_velocities(dyn& root, real factor, const vec3& center = {});

/// With each binary as a point mass; `eps_sq` is the square of the softening length.
system_energies top_level_energies(const dyn& root, real eps_sq);

/// Scales the velocities about `com_vel` so that kinetic over potential energy is -|q|. The kinetic
/// energy given is that about `com_vel`; the new one is returned.
real impose_virial_ratio(dyn& root, real q, const system_energies& present,
                         const vec3& com_vel = {});

/// Takes a bound system from its present energy to -|e| at the same virial ratio, and returns the
/// factor by which it grew. An unbound system is left alone, and the factor is 1.
real impose_total_energy(dyn& root, real e, real present, const vec3& com_pos = {},
                         const vec3& com_vel = {});

/// Puts the centre of mass at a position and velocity.
void place_center_of_mass(dyn& root, const vec3& pos, const vec3& vel);
void move_to_center_of_mass_frame(dyn& root);

inline constexpr real standard_virial_ratio = 0.5;
inline constexpr real standard_energy = -0.25;

/// Gives a system in its centre-of-mass frame the standard virial ratio and energy. The masses
/// stay, so the virial radius becomes the square of their sum.
void scale_to_standard_energies(dyn& root);

}  // namespace quillon
