#pragma once

#include "std/real.h"

// The decay of an orbit by gravitational radiation (Peters 1964), in solar units and Myr.

namespace quillon {

struct orbit_shape {
    real semi_major_axis = 0;
    real eccentricity = 0;
};

/// Wider orbits are taken not to decay.
bool radiates_gravitational_waves(real semi_major_axis, real total_mass);

/// (dJ/dt) / J per Myr of a circular orbit; not positive.
real gravitational_wave_loss_rate(real m1, real m2, real semi_major_axis);

/// de/dt per Myr; not positive.
real eccentricity_decay_rate(real m1, real m2, orbit_shape orbit);

/// The semi-major axis that an eccentric orbit has when it has decayed to this eccentricity.
real semi_major_axis_after_decay(orbit_shape orbit, real eccentricity);

/// The radius of a circular orbit after dt; 0 if the stars have met by then.
real circular_orbit_after_decay(real m1, real m2, real radius, real dt);

}  // namespace quillon
