#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "std/vec3.h"

// Exact nearest-neighbour searches in N log N. Points are known by their place in the given list.

namespace quillon {

struct neighbour {
    std::size_t index = 0;
    real distance_sq = very_large;
};

/// What a search makes of the points at distance 0.
enum class coincident_points { counted, skipped };

/// A k-d tree. Any number of points may share a place or a coordinate.
class kd_tree {
public:
    explicit kd_tree(std::span<const vec3> points);

    /// Fills `found` with the `count` nearest points, or all if there are fewer: the nearest first,
    /// and of equal distances the lowest index first.
    void find_nearest(const vec3& place, std::size_t count, coincident_points coincident,
                      std::vector<neighbour>& found) const;

    struct indexed_point {
        vec3 pos;
        std::size_t index;
    };

    /// Every point, near ones together: the fastest order in which to search around them all.
    std::span<const indexed_point> points() const { return sorted; }

private:
    /// A run of the sorted points, with their bounding box.
    struct cell {
        vec3 low, high;
        std::size_t first, last;
        /// Where its two halves are among the cells; 0 if it is not divided.
        std::size_t halves = 0;
    };
    class search;

    cell enclose(std::size_t first, std::size_t last) const;
    void divide(std::size_t cell_number);

    std::vector<indexed_point> sorted;
    std::vector<cell> cells;
};

/// The nearest other point of each; the first wins a tie. A lone point gets itself, at very_large.
std::vector<neighbour> nearest_neighbours(std::span<const vec3> points);

/// The neighbour from which a density is estimated.
struct ranked_neighbour : neighbour {
    /// Below the rank asked for when there are too few neighbours; 0 when there is none.
    int rank = 0;
};

/// The k-th nearest of the candidates, k >= 1, leaving out those at distance 0. Ties go by the order
/// given: a candidate enters the k best so far only if it is nearer than the last of them, and then
/// stands before its equals.
ranked_neighbour kth_nearest_of(std::span<const neighbour> candidates, int k);

/// For each point, kth_nearest_of all the points.
std::vector<ranked_neighbour> kth_neighbours(std::span<const vec3> points, int k);

}  // namespace quillon
