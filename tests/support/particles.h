#pragma once

#include <gmock/gmock.h>

#include "node/dyn/dyn.h"
#include "node/tree_edit.h"
#include "std/random.h"

namespace quillon {

/// Gives the parent a youngest daughter.
inline dyn& add_body(dyn& parent, real mass, const vec3& pos = {}, const vec3& vel = {})
{
    dyn& body = daughter_appender(parent).append(make_node<dyn>());
    body.set_mass(mass);
    body.set_pos(pos);
    body.set_vel(vel);
    return body;
}

/// Uniform in a cube about the origin.
inline vec3 random_in_cube(real half_side = 1)
{
    vec3 point;
    for (int k = 0; k < 3; ++k) point[k] = random_between(-half_side, half_side);
    return point;
}

MATCHER_P2(IsNearVector, expected, tolerance, "")
{
    return length(arg - expected) <= tolerance;
}

}  // namespace quillon
