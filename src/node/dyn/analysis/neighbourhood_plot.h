#pragma once

#include <vector>

#include "node/dyn/dyn.h"

namespace quillon {

struct nearby_node {
    const dyn* body = nullptr;
    real distance_sq = 0;
};

/// Fills the table with the `size` top-level nodes nearest to a top-level star, which counts as one
/// of them: nearest first, and the younger first among equals. Returns the distance of the last.
real find_nearest_neighbours(const dyn& star, std::vector<nearby_node>& table, std::size_t size);

/// Draws a star and its n nearest top-level neighbours in characters on the error stream, with a
/// legend and, for a few of them, their mutual distances. The view is along x for `axes` 1, along y
/// for 2, and otherwise along z. A member of a binary stands for its top-level node.
void plot_neighbourhood(const dyn& star, int n, int axes);

/// The same for a top-level node chosen with one random draw.
void plot_random_neighbourhood(const dyn& root, int n, int axes);

}  // namespace quillon
