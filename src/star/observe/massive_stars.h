#pragma once

#include "node/dyn/centers.h"

// The list of a cluster's heaviest stars and of the groups that hold such stars, on the error
// stream. Distances and speeds compare the centre with a node's own position and velocity, which
// for a member of a group are relative to that group.

namespace quillon {

struct massive_star_limits {
    real mass = 10;  ///< [Msun]
    /// The most single stars to list. Models are often numbered by mass, so a group is also listed
    /// for a member whose index is at most this.
    real number = 10;
};

/// A zero `center` asks for the standard centre, which is then cached in the root.
void print_massive_stars(dyn& root, const massive_star_limits& limits, const vec3& center,
                         bool verbose);

void print_massive_star_header(bool density_center);
void print_massive_star(const dyn& leaf, const phase_point& center);

bool has_massive_leaf(const dyn& group, const massive_star_limits& limits);

/// The group and its members, if it has a massive leaf. Returns the number of groups printed.
int print_massive_multiple(const dyn& group, const phase_point& center,
                           const massive_star_limits& limits);

/// A shorter form, for a pair of leaves.
void print_massive_binary(const dyn& pair, const phase_point& center,
                          const massive_star_limits& limits);

}  // namespace quillon
