#pragma once

#include "std/real.h"

// Fits and timescales of single stars, in solar units and Myr.

namespace quillon {

/// The main-sequence lifetime.
real ms_duration_of_mass(real mass);

/// The mass whose main-sequence lifetime is this age, to 1e-4 Myr. Where no star has such a
/// lifetime, the mass at which the bisection left the range of stars.
real find_turn_off_mass(real age);

/// The radius at the start of the main sequence.
real zams_radius(real mass);

/// The radius of a black body at this temperature [K]; 0 unless both are above 0.
real radius_from_light(real luminosity, real temperature);

real kelvin_helmholtz_time(real mass, real radius, real luminosity);
real dynamical_time(real mass, real radius);
real nuclear_time(real mass, real luminosity);

/// The terminal speed of a stellar wind [km/s].
real wind_speed(real mass, real radius);

/// The most that a compact star can accrete in `dt`. The factor is 2 for hydrogen-free matter.
real eddington_limit(real radius, real dt, real composition_factor = 1);

// Fits in log mass, constant outside 1 to 10 Msun.
real mass_fit_a(real mass);
real mass_fit_b(real mass);

// The same polynomials at any mass.
real extrapolated_mass_fit_a(real mass);
real extrapolated_mass_fit_b(real mass);

}  // namespace quillon
