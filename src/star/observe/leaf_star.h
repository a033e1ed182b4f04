#pragma once

#include <optional>

#include "node/node.h"
#include "star/observe/photometry.h"
#include "star/star_chapter.h"
#include "star/star_profile.h"

// What is known of the star on a leaf: from its star object where `use_sstar` is set and it has
// one, else from the text of its Star chapter.

namespace quillon {

struct observed_star {
    stellar_type type = stellar_type::not_a_star;
    photosphere surface;
};

/// The leaf's star object, or null if that is not the place to look.
const star* evolving_star_of(const node& leaf);

/// The node's Star chapter, or null if it has no lines.
const story* kept_star_chapter(const node& n);

/// What that chapter says; no type, mass or light where there is none.
star_chapter_values kept_star_values(const node& n);

/// Nothing for a leaf with neither a star nor a temperature in its chapter.
std::optional<observed_star> observe_star(const node& leaf);

/// Tells the error stream that nothing is known of this leaf.
void report_missing_star(const node& leaf);

/// A clear profile for a node with daughters, and for a leaf of which nothing is known; the label
/// of such a leaf goes to the error stream.
star_profile get_leaf_star_profile(const node& leaf);

}  // namespace quillon
