#pragma once

#include "node/dyn/dyn.h"

// Chandrasekhar's dynamical friction on the bound cluster in the power-law field, in N-body units.
// It acts only once its coefficient has been set above 0.

namespace quillon {

// The model of the power-law sphere that friction uses, at the distance r from its centre. It has
// no cut-off and no point mass.

real power_law_mass(real r);
real power_law_density(real r);
/// Negative for exponents above 1, where it stands in for the square of the velocity dispersion.
real power_law_potential(real r);

/// The logarithm of the mass within r, in solar masses; 0 without friction, a power-law field or a
/// mass scale.
real coulomb_logarithm(const dyn& root, real r);

void set_friction_coefficient(real beta);
void set_friction_mass(real mass);
void set_friction_velocity(const vec3& velocity);

/// Computes the friction on a cluster at the distance r, and reports it on the error stream.
void set_friction_acc(const dyn& root, real r);

/// As last computed.
vec3 get_friction_acc();

/// Forgets the coefficient, the mass, the velocity and the last friction.
void reset_friction();

}  // namespace quillon
