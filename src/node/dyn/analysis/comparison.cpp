/*
 * Compares two snapshots by walking their daughter lists in step and summing squared differences
 * of position and, if wanted, velocity. The equal counts, tested first, keep the partner pointer
 * valid throughout the walk.
 */
#include "node/dyn/analysis/comparison.h"

#include "node/tree_search.h"
#include "std/errors.h"
#include "std/text.h"

namespace quillon {

real phase_space_difference(const dyn& first, const dyn& second, bool positions_only)
{
    const int count = count_daughters(first), other_count = count_daughters(second);
    if (count != other_count)
        exit_with_message(concat("snap_compare: N1 = ", count, " != N2 = ", other_count));
    // Two empty snapshots pass the test above, but would divide by zero in the mean.
    if (count == 0) fatal_error("snap_compare: the snapshots hold no particles");

    real sum = 0;
    const dyn* partner = second.get_first_daughter();
    for (const dyn& body : daughters(first)) {
        sum += square(body.get_pos() - partner->get_pos());
        if (!positions_only) sum += square(body.get_vel() - partner->get_vel());
        partner = partner->get_next_sister();
    }
    const real coordinates_each = positions_only ? 3 : 6;
    return std::sqrt(sum / (coordinates_each * count));
}

}  // namespace quillon
