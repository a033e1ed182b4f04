#pragma once

#include "node/dyn/dyn.h"
#include "star/star.h"

namespace quillon {

/// Whether the stellar fits can take a star of this mass [Msun]. The range lies far outside that
/// in which they hold, but within that in which they stay finite.
constexpr bool is_star_mass_in_range(real mass)
{
    return mass >= 1e-12 && mass <= 1e6;
}

/// Gives every leaf of the subtree that has no star one. A leaf whose Star chapter names a type gets
/// the star described there. Any other gets a new star of its own mass, by the program's mass scale,
/// with its clock at `time` [Myr]: a black hole if its Log says so, a brown dwarf if it is too light
/// for a star, else one of the default type. Node masses stay as they are. A positive mass outside
/// the range of the fits is a fatal error, but a black hole may be as heavy as any finite mass.
void attach_stars(node& top, real time, stellar_type default_type);

/// The same for masses that were checked before, which the unit scale may since have moved past a
/// limit by rounding.
void attach_stars_of_checked_masses(node& top, real time, stellar_type default_type);

/// The same for stars that move in an N-body tree; top-level nodes also get their star's radius.
void attach_stars_to_tree(dyn& root, real time, stellar_type default_type);

inline bool leaf_has_star(const node& n)
{
    return n.is_leaf_in_tree() && has_star(n);
}

/// The type that a user has named; an unknown name is a fatal error.
stellar_type require_stellar_type(std::string_view name);

}  // namespace quillon
