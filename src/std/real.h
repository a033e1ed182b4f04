#pragma once

#include <numbers>

namespace quillon {

/// The floating scalar of all computation.
using real = double;

inline constexpr real pi = std::numbers::pi;
inline constexpr real two_pi = 2 * pi;

/// Stands for "no limit" or "never". Unlike infinity, it can be written to a snapshot.
inline constexpr real very_large = 1e300;

constexpr real square(real x)
{
    return x * x;
}

constexpr real cube(real x)
{
    return x * x * x;
}

}  // namespace quillon
