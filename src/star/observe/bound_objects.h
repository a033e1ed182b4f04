#pragma once

#include <unordered_set>

#include "node/dyn/dyn.h"

namespace quillon {

/// Tells which top-level nodes are bound to their cluster, as it was when this was made. Making it
/// costs one sum over all pairs of leaves.
///
/// A node is bound when its energy in the field of all other leaves is not positive. Two nodes that
/// orbit each other and are each other's nearest neighbours are judged as one body. Velocities
/// count as they are stored, so a cluster that moves as a whole loses its members.
class bound_objects {
public:
    explicit bound_objects(const dyn& root);

    bool is_bound_object(const dyn& top_level_node) const
    {
        return !unbound.contains(&top_level_node);
    }

private:
    std::unordered_set<const dyn*> unbound;
};

}  // namespace quillon
