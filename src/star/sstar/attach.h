#pragma once

#include "node/dyn/dyn.h"
#include "star/star.h"

namespace quillon {

/// Gives every leaf of the subtree that has no star one. A leaf whose Star chapter names a type gets
/// the star described there. Any other gets a new star of its own mass, by the program's mass scale,
/// with its clock at `time` [Myr]: a black hole if its Log says so, a brown dwarf if it is too light
/// for a star, else one of the default type. Node masses stay as they are.
void attach_stars(node& top, real time, stellar_type default_type);

/// The same for stars that move in an N-body tree; top-level nodes also get their star's radius.
void attach_stars_to_tree(dyn& root, real time, stellar_type default_type);

inline bool leaf_has_star(const node& n)
{
    return n.is_leaf_in_tree() && has_star(n);
}

/// The type that a user has named; an unknown name is a fatal error.
stellar_type require_stellar_type(std::string_view name);

}  // namespace quillon
