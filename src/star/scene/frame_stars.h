#pragma once

#include <iosfwd>

#include "node/dyn/dyn.h"
#include "star/scene/settings.h"

// The stars of a scene, each at its position relative to the root.

namespace quillon {

/// Stars where `use_sstar` is set, else plain particles.
void print_frame_stars(std::ostream& out, dyn& root, const frame_settings& frame);

/// The single stars, then the members of each group.
void print_povray_stars(std::ostream& out, dyn& root, const frame_settings& frame);
void print_povray_multiple(std::ostream& out, dyn& group, const frame_settings& frame);

/// A star with its nebula, accretion disc and collision flash, where it has them. The values come
/// from the leaf's Star chapter, or failing that from its star.
void print_povray_star(std::ostream& out, dyn& leaf, const frame_settings& frame);

void print_simple_stars(std::ostream& out, const dyn& root, real size_scale);
void print_simple_star(std::ostream& out, const dyn& leaf, real size_scale);

void print_planetary_nebula(std::ostream& out, const vec3& position, real scale);

/// A fading flash, if a fixed table holds a collision of this name shortly before this time [Myr].
void print_collision_flash(std::ostream& out, const node& leaf, const vec3& position, real time,
                           real size_scale);

}  // namespace quillon
