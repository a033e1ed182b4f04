#pragma once

#include <string_view>

#include "node/dyn/dyn.h"

namespace quillon {

/// The root's stored density centre; if that is out of date, its stored centre of mass; and failing
/// these the origin. `reader` names who passes over the density centre, for the warning.
vec3 current_recorded_center(const dyn& root, std::string_view reader);

}  // namespace quillon
