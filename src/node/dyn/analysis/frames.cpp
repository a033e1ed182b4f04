#include "node/dyn/analysis/frames.h"

#include "node/dyn/centers.h"

namespace quillon {

void shift_frame_to_density_center(dyn& root)
{
    shift_frame(root, -find_max_density_center(root));
    // The stored centre had six digits, so shifting it does not give exactly zero.
    store_center(root, "density_center", {});
}

void reverse_top_level_velocities(dyn& root)
{
    root.multiply_vel(-1);
    for (dyn& body : daughters(root)) body.multiply_vel(-1);
    reverse_stored_center_velocities(root);
}

}  // namespace quillon
