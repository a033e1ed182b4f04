#pragma once

#include "std/real.h"

// Two-body formulas in solar masses, solar radii and km/s.

namespace quillon {

/// [erg]
real kinetic_energy(real mass, real speed);
real potential_energy(real separation, real mass, real companion_mass);

/// For a pair with this speed at this separation; 0 if it is bound.
real relative_speed_at_infinity(real speed, real separation, real mass, real companion_mass);

/// Kepler's third law [days].
real orbital_period_in_days(real semi_major_axis, real total_mass);

/// Radius of a star's Roche lobe, in the unit of the separation (Eggleton 1983; good to 1%).
/// A mass of 0 gives the limit of the formula.
real roche_lobe_radius_of_orbit(real separation, real mass, real companion_mass);

/// A rough solution of Kepler's equation, for drawing orbital phases: the iteration stops at the
/// first correction that is negative or at most 0.001 rad.
real eccentric_anomaly(real eccentricity, real mean_anomaly);

/// From dN/de ~ e; one draw.
real thermal_eccentricity(real e_min, real e_max);

/// At a uniformly random time; one draw.
real random_eccentric_anomaly(real eccentricity);
real random_orbital_separation(real semi_major_axis, real eccentricity);

/// A binary at the moment when one of its stars explodes.
struct supernova_in_binary {
    real semi_major_axis = 0;
    real eccentricity = 0;
    real separation = 0;
    real mass = 0;  ///< of the exploding star, with its ejecta
    real companion_mass = 0;
    real remnant_mass = 0;
    real companion_mass_after = 0;
    real kick_speed = 0;
    real theta = 0;  ///< the kick along the orbital motion is kick_speed sin(theta) cos(phi)
    real phi = 0;
};

// The orbit after the explosion. An unbound pair has a negative semi-major axis and an eccentricity
// above 1; a separation that the old orbit can't reach gives NaN.

real post_supernova_semi_major_axis(const supernova_in_binary& event);
real post_supernova_eccentricity(const supernova_in_binary& event);

/// The speed that the centre of mass gains.
real post_supernova_velocity(const supernova_in_binary& event);

}  // namespace quillon
