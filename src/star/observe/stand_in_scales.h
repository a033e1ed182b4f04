#pragma once

#include "node/unit_scales.h"

namespace quillon {

/// Lets a report go ahead on a snapshot that has no length or no time scale: until the end of the
/// scope, and after a warning, the missing unit is 1 pc or 1 Myr. No mass scale is a fatal error.
class stand_in_scales {
public:
    stand_in_scales();
    stand_in_scales(const stand_in_scales&) = delete;
    stand_in_scales& operator=(const stand_in_scales&) = delete;
    ~stand_in_scales() { star_scales = given; }

private:
    unit_scales given = star_scales;
};

}  // namespace quillon
