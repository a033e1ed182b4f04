#pragma once

#include "std/real.h"

namespace quillon {

inline constexpr real neutron_star_gyration_radius_sq = 0.25;

/// [Rsun], for a mass [Msun].
real neutron_star_radius(real mass);

/// log10 of a field [G] after this many e-folding times; it never falls below 1 G.
real decay_magnetic_field(real log_field, real e_foldings);

/// The spin and the field of a neutron star. Each `dm` [Msun] arrives in a time `dt` [Myr], and both
/// are positive.
struct pulsar {
    real mass = 0;        ///< [Msun]
    real birth_mass = 0;  ///< [Msun]
    real radius = 0;      ///< [Rsun]
    real log_field = 0;   ///< log10 [G]
    real period = 0;      ///< [s]; 0 for a star that is not known to spin

    /// [g cm^2]
    real moment_of_inertia() const;
    /// log10 [G cm^3]
    real log_magnetic_moment() const;
    /// By dipole radiation.
    real period_derivative() const;
    bool is_past_death_line() const;

    // Luminosities [Lsun].
    real spindown_luminosity() const;
    real accretion_luminosity(real dm, real dt) const;

    /// Whether the magnetosphere throws back a wind that passes at this speed [km/s].
    bool repels(real dm, real dt, real wind_speed) const;

    // For an accretion rate [Msun/Myr].
    real fastness_parameter(real rate) const;
    real dimension_less_accretion_torque(real rate) const;

    // The period afterwards.
    real pulsar_spin_down(real dt) const;
    real pulsar_propeller_torque(real dm, real dt) const;
    real spin_up_to_equilibrium(real dm, real dt) const;

    /// log10 of the field afterwards.
    real accretion_field_decay(real dm, real dt) const;
    /// The decades of field that are buried once the star has grown to `new_mass`, as a negative
    /// number.
    real field_decay_offset(real new_mass, real eddington_fraction) const;
};

}  // namespace quillon
