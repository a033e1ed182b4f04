#pragma once

#include "std/real.h"

// The speeds of supernova kicks and of stellar encounters, in km/s.

namespace quillon {

/// Mean 0 and dispersion 1. Deviates are made in pairs, so every second call draws nothing.
real gaussian_deviate();

/// Forgets the unused deviate of a pair, so that the next call draws.
void reset_gaussian_deviate();

/// exp(-(x / scale)^2)
real gaussian_factor(real x, real scale);

enum class super_nova_kick_distribution {
    kick_paczynski,
    kick_none,
    kick_maxwellian,
    kick_paczynski_b,
    kick_fixed_speed,
};

real super_nova_kick(super_nova_kick_distribution distribution, real characteristic_speed);

real maxwellian_kick_speed(real rms_speed);

/// From p(u) ~ 1 / (1 + u^2)^2 with u = speed / scale, up to u = 4 (Paczynski 1990).
real paczynski_kick_speed(real scale);

// The two distributions, with a peak value of 1.
real maxwellian_acceptance(real speed, real scale);
real paczynski_acceptance(real speed, real scale);

// Encounters of two stars [Msun] that pass within `radius` [Rsun] of each other.

/// [Rsun^2], with gravitational focusing.
real collision_cross_section(real mass, real other_mass, real radius, real speed);

/// The rate per unit of speed and density [cm^2], for a Maxwellian of this rms relative speed.
real maxwellian_encounter_rate(real mass, real other_mass, real radius, real speed,
                               real dispersion);

/// An estimate of the speed at which that rate is highest.
real maxwellian_encounter_peak_speed(real mass, real other_mass, real radius, real dispersion);

/// Draws from that rate. A range in which encounters are too rare to draw is a fatal error.
real random_encounter_speed(real mass, real other_mass, real radius, real dispersion,
                            real max_speed);

}  // namespace quillon
