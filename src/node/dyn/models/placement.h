#pragma once

#include "node/dyn/dyn.h"

namespace quillon {

/// Puts the centre of mass at a position [pc] and a velocity [km/s], and reports on the error
/// stream. Both are in N-body units if `nbody_units` is set or the snapshot has no unit scales.
/// Where the Log describes an external field, the velocity is in units of the circular speed at the
/// position.
void place_on_orbit(dyn& root, vec3 pos, vec3 vel, bool nbody_units);

}  // namespace quillon
