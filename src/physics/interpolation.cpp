#include "physics/interpolation.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <vector>

namespace quillon {

interpolated_value polin(std::span<const real> xs, std::span<const real> ys, real x)
{
    const auto nearest =
        std::ranges::min_element(xs, {}, [x](real point) { return std::abs(point - x); });
    // The estimate rests on a run of points that starts at `first` and grows by one at a time.
    auto first = static_cast<std::size_t>(nearest - xs.begin());
    interpolated_value estimate{.value = ys[first]};

    // What the run starting at each point gained from its last point and from its first.
    std::vector<real> from_last(ys.begin(), ys.end());
    std::vector<real> from_first = from_last;
    for (std::size_t degree = 1; degree < xs.size(); ++degree) {
        const std::size_t runs = xs.size() - degree;
        for (std::size_t i = 0; i < runs; ++i) {
            const real width = xs[i] - xs[i + degree];
            if (width == 0) std::cerr << "Error in routine polin t";
            const real slope = (from_last[i + 1] - from_first[i]) / width;
            from_last[i] = (xs[i] - x) * slope;
            from_first[i] = (xs[i + degree] - x) * slope;
        }
        estimate.error = 2 * first < runs ? from_last[first] : from_first[--first];
        estimate.value += estimate.error;
    }
    return estimate;
}

}  // namespace quillon
