#pragma once

#include <functional>

#include "node/dyn/dyn.h"
#include "star/star.h"

// Between the stars, in solar units and Myr, and the N-body tree that carries them.

namespace quillon {

/// Turns km/s into Rsun/Myr, and that into units in which Rsun and Myr have these sizes.
vec3 star_vector_to_dyn(const vec3& velocity, real solar_radius, real myr);

real star_radius_in_dyn_units(const node& holder);
real star_mass_in_dyn_units(const node& holder);
stellar_type star_type_of_node(const node& holder);

// Each hands its quantity over once.
vec3 take_kick_velocity_in_dyn_units(const node& holder);
real sudden_mass_loss_in_dyn_units(const node& holder);

/// Evolves the node's star to `end_time`, stopping at the end of each phase on the way; there
/// `report` gets the star as it has just entered the next. A star that is older stays as it is.
void evolve_the_stars(node& holder, real end_time, const std::function<void(star&)>& report = {});

/// Evolves the single stars to the system time and gives their nodes the new radii. Returns whether
/// any star's mass now differs noticeably from its node's.
bool update_dyn_from_stars(dyn& root);

/// Which of two colliding stars lives on: 1 for the first, 0 for the second.
int merge_two_stars(const star& a, const star& b);

}  // namespace quillon
