#include "node/dyn/friction.h"

#include <iostream>

#include "std/maths.h"

namespace quillon {

namespace {

struct friction_state {
    real beta = 0;
    real mass = 0;
    vec3 velocity;
    vec3 acc;
};

friction_state friction;
const field_parameters& field = dyn::field();

/// The coefficient times the softened radius to a power.
real power_law_term(real r, real exponent)
{
    if (field.get_pl_coeff() == 0) return 0;
    return field.get_pl_coeff() * std::pow(square(r) + field.get_pl_scale_sq(), exponent / 2);
}

/// The share of a Maxwellian that is slower than x times its most probable speed.
real slower_fraction(real x)
{
    return error_function(x) - 2 * x * std::exp(-x * x) * std::numbers::inv_sqrtpi;
}

}  // namespace

real power_law_mass(real r)
{
    return power_law_term(r, field.get_pl_exponent());
}

real power_law_density(real r)
{
    if (field.get_pl_coeff() == 0) return 0;
    const real x = field.get_pl_exponent();
    return x * power_law_term(r, x - 1) / (4 * pi * square(r));
}

real power_law_potential(real r)
{
    if (field.get_pl_coeff() == 0) return 0;
    const real x = field.get_pl_exponent();
    return -power_law_term(r, x - 1) / (x - 1);
}

real coulomb_logarithm(const dyn& root, real r)
{
    if (friction.beta <= 0 || !field.get_pl() || !root.get_starbase()) return 0;
    const real solar_masses = mass_nbody_to_solar(power_law_mass(r));
    return solar_masses > 0 ? std::log(solar_masses) : 0;
}

void set_friction_coefficient(real beta)
{
    friction.beta = beta;
}

void set_friction_mass(real mass)
{
    friction.mass = mass;
}

void set_friction_velocity(const vec3& velocity)
{
    friction.velocity = velocity;
}

void set_friction_acc(const dyn& root, real r)
{
    if (friction.beta <= 0) return;
    const real sigma = std::sqrt(-2.0 / 3 * power_law_potential(r));
    const real speed = length(friction.velocity);
    const real x = std::sqrt(2 - field.get_pl_exponent());
    const real coeff = 4 * pi * friction.beta * coulomb_logarithm(root, r);
    const real density = power_law_density(r);

    const real response = x > 0.1 ? slower_fraction(x) / cube(speed)
                                  : 4 * std::numbers::inv_sqrtpi / (3 * cube(sigma));
    friction.acc = {};
    if (speed > 0) friction.acc = -coeff * friction.mass * density * response * friction.velocity;

    std::cerr << "\nset_friction_acc: Afric = " << friction.acc << '\n'
              << "beta = " << friction.beta << ",  coeff = " << coeff
              << ",  Mfric = " << friction.mass << ",  density(b, r) = " << density << '\n'
              << "Vcm = " << friction.velocity << '\n'
              << "r = " << r << ",  sigma2 = " << sigma << ",  V = " << speed << ",  X = " << x
              << '\n'
              << "erf(X) - 2*X*exp(-X*X)/sqrt(M_PI) = " << slower_fraction(x) << '\n';
}

vec3 get_friction_acc()
{
    return friction.acc;
}

void reset_friction()
{
    friction = {};
}

}  // namespace quillon
