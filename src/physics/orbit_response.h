#pragma once

#include "physics/constants.h"

// How an orbit answers an exchange of mass. Each function gives the factor on the semi-major axis.

namespace quillon {

/// Unbinding an envelope takes 1 / alpha_lambda times G M M_env / R of orbital energy.
inline constexpr real alpha_lambda = parameters(model_parameter::common_envelope_efficiency) *
                                     parameters(model_parameter::envelope_binding_energy);

struct exchange_masses {
    real donor = 0;
    real accretor = 0;

    real total() const { return donor + accretor; }
};

/// Mass that leaves the binary takes beta times the orbit's specific angular momentum along.
real widening_by_mass_loss(real total_before, real total_after);

/// Roche-lobe overflow onto an ordinary star; what it does not take is lost as above.
real widening_by_transfer(exchange_masses before, exchange_masses after);

/// Roche-lobe overflow onto a compact star, which keeps part of it and blows the rest away.
real widening_by_reemission(exchange_masses before, exchange_masses after, real offered, real kept);

/// A fast wind, of which the companion catches a fraction.
real widening_by_wind(exchange_masses before, exchange_masses after, real caught_fraction);

/// The separation at which a core and its companion have given up enough orbital energy to unbind
/// the envelope (the alpha-lambda formalism), over the separation before. `relative_radius` is the
/// envelope's radius over that separation.
real widening_by_spiral_in(real kept_mass_fraction, real envelope_mass, real relative_radius,
                           real companion_mass);

}  // namespace quillon
