#pragma once

#include "star/star.h"

// What neutron stars and black holes share: the explosion that makes them, and how they accrete.

namespace quillon {

struct supernova_kick {
    real speed = 0;  ///< [km/s]
    real theta = 0;
    real phi = 0;

    /// Draws the speed, theta and phi, in this order.
    static supernova_kick draw();
};

/// Throws off the envelope of a new remnant and kicks it. In an N-body tree the kick waits in the
/// star; outside one the star must be a component, and the orbit changes. Returns whether the new
/// orbit passes through the companion.
bool supernova(star& remnant, const supernova_kick& kick);

/// Merges the pair after such a supernova. It may replace the companion, but not the remnant.
void hit_companion(star& remnant);

/// Ends any mass transfer in the binary of a star that has just exploded.
void end_mass_transfer(const star& exploded);

/// The part of dm that a compact star of this radius can accrete in dt.
real compact_accretion_limit(real dm, real radius, real dt);

bool is_too_heavy_for_neutron_star(real mass);

/// The binding energy of a uniform sphere [Msun, Rsun], as a mass [Msun].
real binding_mass_of_sphere(real mass, real radius);

}  // namespace quillon
