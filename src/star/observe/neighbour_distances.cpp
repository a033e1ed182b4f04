/*
 * Prints the distance from each daughter of the root to its nearest neighbour, one line each in
 * tree order. The positions and indices are filled in parallel, so a place in the one is good for
 * the other.
 */
#include "star/observe/neighbour_distances.h"

#include <ostream>
#include <vector>

#include "node/dyn/neighbours.h"
#include "std/errors.h"

namespace quillon {

void print_neighbour_distances(const dyn& root, std::ostream& out)
{
    std::vector<vec3> positions;
    std::vector<int> indices;
    for (const dyn& body : daughters(root)) {
        positions.push_back(body.get_pos());
        indices.push_back(body.get_index());
    }
    if (positions.size() == 1) fatal_error("neighbour_distances: a lone particle has no neighbour");

    const std::vector<neighbour> nearest = nearest_neighbours(positions);
    // All distances are checked before the first line goes out, so a bad one leaves no partial
    // output.
    for (const neighbour& found : nearest)
        if (!std::isfinite(found.distance_sq))
            fatal_error("neighbour_distances: a distance is out of range");

    for (std::size_t i = 0; i < nearest.size(); ++i) {
        // The first body's index decides for all: if it is -1, the lines hold distances only.
        if (indices.front() != -1) out << indices[i] << '\t' << indices[nearest[i].index] << '\t';
        out << std::sqrt(nearest[i].distance_sq) << '\n';
    }
    out.flush();
}

}  // namespace quillon
