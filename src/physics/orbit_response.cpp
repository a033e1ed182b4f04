/*
 * Computes ratios of new to old orbit size in closed form, so the factors of successive steps
 * multiply. The transfer formula reuses the mass-loss one for matter that leaves the binary.
 */
#include "physics/orbit_response.h"

#include <cmath>

namespace quillon {

real widening_by_mass_loss(real total_before, real total_after)
{
    constexpr real beta = parameters(model_parameter::specific_angular_momentum_loss);
    // With beta = 3 the exponent is 7, so losing 10% of the total mass shrinks the orbit to 0.9^7
    // = 0.48.
    return std::pow(total_after / total_before, 1 + 2 * beta);
}

real widening_by_transfer(exchange_masses before, exchange_masses after)
{
    return square(before.donor * before.accretor / (after.donor * after.accretor)) *
           widening_by_mass_loss(before.total(), after.total());
}

// With kept at 0 the exponent would be 0 / 0, so that case uses its limit, the donor's loss over
// the accretor's mass.
real widening_by_reemission(exchange_masses before, exchange_masses after, real offered, real kept)
{
    // (after.accretor / before.accretor)^(offered / kept), in a form that holds for a tiny gain.
    const real accretor_factor =
        std::exp(kept > 0 ? std::log1p(kept / before.accretor) * offered / kept
                          : (before.donor - after.donor) / after.accretor);
    return before.total() / after.total() / square(after.donor / before.donor * accretor_factor);
}

real widening_by_wind(exchange_masses before, exchange_masses after, real caught_fraction)
{
    const real donor_factor = std::pow(after.donor / before.donor, caught_fraction);
    return before.total() / after.total() / square(donor_factor * after.accretor / before.accretor);
}

real widening_by_spiral_in(real kept_mass_fraction, real envelope_mass, real relative_radius,
                           real companion_mass)
{
    return kept_mass_fraction /
           (1 + 2 * envelope_mass / (alpha_lambda * relative_radius * companion_mass));
}

}  // namespace quillon
