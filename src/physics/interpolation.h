#pragma once

#include <span>

#include "std/maths.h"

namespace quillon {

/// The line through (x0, y0) and (x1, y1), at x.
constexpr real interpolate_linearly(real x, real x0, real x1, real y0, real y1)
{
    return y0 + (x - x0) * (y1 - y0) / (x1 - x0);
}

struct interpolated_value {
    real value = 0;
    real error = 0;  ///< the last correction
};

/// The polynomial through one or more points, at x, by Neville's method. Two equal abscissae are
/// reported on the error stream and give a value that is not finite.
interpolated_value polin(std::span<const real> xs, std::span<const real> ys, real x);

}  // namespace quillon
