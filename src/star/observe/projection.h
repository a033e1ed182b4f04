#pragma once

#include "std/errors.h"
#include "std/options.h"

// A line of sight is an axis: 0 for x, 1 for y, 2 for z, and negative for no projection.

namespace quillon {

inline constexpr int no_projection = -1;

constexpr bool is_axis(int axis)
{
    return axis >= 0 && axis <= 2;
}

constexpr char axis_letter(int axis)
{
    return static_cast<char>('x' + axis);
}

/// The vector without its component along the line of sight.
constexpr vec3 projected(vec3 v, int axis)
{
    if (is_axis(axis)) v[axis] = 0;
    return v;
}

/// The line of sight that an option gives by number.
inline int as_line_of_sight(const option& given)
{
    const int axis = given.as_int();
    if (axis > 2) fatal_error("the axis must be 0 (x), 1 (y) or 2 (z)");
    return axis;
}

}  // namespace quillon
