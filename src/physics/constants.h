#pragma once

#include <string_view>

#include "std/real.h"

// The physical and model constants of stellar evolution, asked for by name:
// parameters(stellar_mass_limits::chandrasekhar). The star libraries work in solar masses, solar
// radii, solar luminosities, Myr, km/s and kelvin.

namespace quillon {

/// Ends the program with status 1, for a number that is no member of its family.
[[noreturn]] void refuse_constant(std::string_view lookup, std::string_view family, int index);

enum class mathematical_constant {
    one_third,
    two_thirds,
    half_turn,
    full_turn,
};

constexpr real parameters(mathematical_constant name)
{
    switch (name) {
    case mathematical_constant::one_third: return 1.0 / 3;
    case mathematical_constant::two_thirds: return 2.0 / 3;
    case mathematical_constant::half_turn: return pi;
    case mathematical_constant::full_turn: return two_pi;
    }
    refuse_constant("parameters", "mathematical_constant", static_cast<int>(name));
}

/// In cgs units. A value with several names has a symbol or an alias after the first.
enum class physics_constants {
    gravitational_constant,
    G,
    speed_of_light,
    c,
    seconds_per_myr,
    myr,
    seconds_per_day,
    day,
    cm_per_km,
    km,
    kilometre_per_second,
    km_per_s,
    hydrogen_burning_efficiency,  ///< the fraction of m c^2 released
};

constexpr real parameters(physics_constants name)
{
    switch (name) {
    case physics_constants::gravitational_constant:
    case physics_constants::G: return 6.67e-8;
    case physics_constants::speed_of_light:
    case physics_constants::c: return 2.9979e10;
    case physics_constants::seconds_per_myr:
    case physics_constants::myr: return 3.15e13;
    case physics_constants::seconds_per_day:
    case physics_constants::day: return 8.64e4;
    case physics_constants::cm_per_km:
    case physics_constants::km:
    case physics_constants::kilometre_per_second:
    case physics_constants::km_per_s: return 1e5;
    case physics_constants::hydrogen_burning_efficiency: return 0.007;
    }
    refuse_constant("parameters", "physics_constants", static_cast<int>(name));
}

/// In cm.
enum class astronomical_scale_parameter {
    parsec,
    pc,
    astronomical_unit,
    au,
};

constexpr real parameters(astronomical_scale_parameter name)
{
    switch (name) {
    case astronomical_scale_parameter::parsec:
    case astronomical_scale_parameter::pc: return 3.0857e18;
    case astronomical_scale_parameter::astronomical_unit:
    case astronomical_scale_parameter::au: return 1.496e13;
    }
    refuse_constant("parameters", "astronomical_scale_parameter", static_cast<int>(name));
}

enum class solar_parameter {
    mass,  ///< [g]
    m_sun,
    radius,  ///< [cm]
    r_sun,
    luminosity,  ///< [erg/s]
    l_sun,
    temperature,  ///< [K]
    t_sun,
    nuclear_timescale,  ///< [Myr] to burn one solar mass of hydrogen at one solar luminosity
};

constexpr real parameters(solar_parameter name)
{
    switch (name) {
    case solar_parameter::mass:
    case solar_parameter::m_sun: return 1.989e33;
    case solar_parameter::radius:
    case solar_parameter::r_sun: return 6.96e10;
    case solar_parameter::luminosity:
    case solar_parameter::l_sun: return 3.862e33;
    case solar_parameter::temperature:
    case solar_parameter::t_sun: return 5770;
    case solar_parameter::nuclear_timescale:
        return parameters(physics_constants::hydrogen_burning_efficiency) *
               square(parameters(physics_constants::speed_of_light)) *
               parameters(solar_parameter::mass) /
               (parameters(physics_constants::seconds_per_myr) *
                parameters(solar_parameter::luminosity));
    }
    refuse_constant("parameters", "solar_parameter", static_cast<int>(name));
}

enum class pulsar_initial_conditions {
    magnetic_field,   ///< log10 of the field [G] at birth
    rotation_period,  ///< [s] at birth
    radius,           ///< [Rsun]
    canonical_mass,   ///< [Msun]
    maximum_mass,     ///< [Msun]; a heavier neutron star collapses
    minimum_mass,     ///< [Msun]
};

constexpr real parameters(pulsar_initial_conditions name)
{
    switch (name) {
    case pulsar_initial_conditions::magnetic_field: return 12;
    case pulsar_initial_conditions::rotation_period: return 0.1;
    case pulsar_initial_conditions::radius: return 1.5e-5;
    case pulsar_initial_conditions::canonical_mass: return 1.34;
    case pulsar_initial_conditions::maximum_mass: return 2;
    case pulsar_initial_conditions::minimum_mass: return 0.0925;
    }
    refuse_constant("parameters", "pulsar_initial_conditions", static_cast<int>(name));
}

/// In solar masses, except for the two fractions.
enum class stellar_mass_limits {
    low_mass_star,           ///< the heaviest low-mass star
    high_mass_star,          ///< where high-mass stars begin
    hyper_giant,             ///< from here a main-sequence star ends as a hyper giant
    degenerate_helium_core,  ///< below it helium ignites in a degenerate core
    lowest_star,             ///< below it a body is a brown dwarf
    planet,                  ///< below it a brown dwarf counts as a planet
    helium_dwarf,            ///< the heaviest helium white dwarf
    carbon_dwarf,            ///< above it a white dwarf can be of oxygen
    chandrasekhar,
    neutron_star_helium_core,  ///< the lightest helium core that leaves a neutron star
    black_hole_core,           ///< the lightest core that leaves a black hole
    white_dwarf_progenitor,    ///< the heaviest star that leaves a white dwarf
    neutron_star_progenitor,   ///< the heaviest star that leaves a neutron star
    highest_star,
    lowest_helium_star,
    helium_star_lifetime_fraction,  ///< of the helium-burning life, before the giant phase
    helium_star_final_fraction,     ///< of a helium star's mass, left by its wind
};

constexpr real parameters(stellar_mass_limits name)
{
    switch (name) {
    case stellar_mass_limits::low_mass_star: return 1.5;
    case stellar_mass_limits::high_mass_star: return 15;
    case stellar_mass_limits::hyper_giant: return 25;
    case stellar_mass_limits::degenerate_helium_core: return 2.3;
    case stellar_mass_limits::lowest_star: return 0.075;
    case stellar_mass_limits::planet: return 0.00314;
    case stellar_mass_limits::helium_dwarf: return 0.45;
    case stellar_mass_limits::carbon_dwarf: return 1.2;
    case stellar_mass_limits::chandrasekhar: return 1.44;
    case stellar_mass_limits::neutron_star_helium_core: return 2.2;
    case stellar_mass_limits::black_hole_core: return 5;
    case stellar_mass_limits::white_dwarf_progenitor: return 8;
    case stellar_mass_limits::neutron_star_progenitor: return 25;
    case stellar_mass_limits::highest_star: return 100;
    case stellar_mass_limits::lowest_helium_star: return 0.33;
    case stellar_mass_limits::helium_star_lifetime_fraction: return 0.9;
    case stellar_mass_limits::helium_star_final_fraction: return 0.8;
    }
    refuse_constant("parameters", "stellar_mass_limits", static_cast<int>(name));
}

enum class boolean_parameter {
    hyper_critical_accretion,  ///< compact stars may pass the Eddington limit
    spare_switch_1,
    spare_switch_2,
};

constexpr bool parameters(boolean_parameter name)
{
    switch (name) {
    case boolean_parameter::hyper_critical_accretion:
    case boolean_parameter::spare_switch_1:
    case boolean_parameter::spare_switch_2: return false;
    }
    refuse_constant("parameters", "boolean_parameter", static_cast<int>(name));
}

enum class accretion_parameter {
    black_hole_swallowed_fraction,  ///< of the matter that reaches a black hole
    thorne_zytkow_least_envelope,   ///< in units of the core mass
    white_dwarf_retained_fraction,  ///< of the accreted envelope, added to the core
    spare,                          ///< no formula uses it
};

constexpr real parameters(accretion_parameter name)
{
    switch (name) {
    case accretion_parameter::black_hole_swallowed_fraction: return 0.1;
    case accretion_parameter::thorne_zytkow_least_envelope: return 0.05;
    case accretion_parameter::white_dwarf_retained_fraction: return 0.01;
    case accretion_parameter::spare: return 1;
    }
    refuse_constant("parameters", "accretion_parameter", static_cast<int>(name));
}

/// No formula uses the spare values.
enum class model_parameter {
    proto_star_core_fraction,
    proto_star_lifetime,           ///< [Myr], at most
    magnetic_braking_lowest_mass,  ///< [Msun]
    magnetic_braking_exponent,     ///< of the star's radius
    corotation_eccentricity,       ///< magnetic braking acts on the orbit up to here
    tidal_circularisation_radius,  ///< in stellar radii
    spare_1,
    hydrogen_fraction,
    common_envelope_efficiency,      ///< alpha
    envelope_binding_energy,         ///< lambda
    specific_angular_momentum_loss,  ///< beta
    dynamic_mass_transfer_gamma,     ///< gamma
    spare_2,
    spare_3,
    toymod_mass_loss_rate,  ///< envelopes per relaxation time
    spare_4,
    wind_exponent,                ///< of the fraction of a phase that has passed
    darwin_instability_fraction,  ///< spin over orbital angular momentum
    homogeneous_gyration_radius_sq,
    radiative_gyration_radius_sq,
    convective_gyration_radius_sq,
    rejuvenation_exponent,  ///< of the accreted mass fraction
    spiral_in_time,         ///< [Myr]
};

constexpr real parameters(model_parameter name)
{
    switch (name) {
    case model_parameter::proto_star_core_fraction:
    case model_parameter::proto_star_lifetime: return 1;
    case model_parameter::magnetic_braking_lowest_mass: return 0.7;
    case model_parameter::magnetic_braking_exponent: return 2.5;
    case model_parameter::corotation_eccentricity: return 0.001;
    case model_parameter::tidal_circularisation_radius: return 5;
    case model_parameter::spare_1: return 0.125;
    case model_parameter::hydrogen_fraction: return 0.7;
    case model_parameter::common_envelope_efficiency: return 4;
    case model_parameter::envelope_binding_energy: return 0.5;
    case model_parameter::specific_angular_momentum_loss: return 3;
    case model_parameter::dynamic_mass_transfer_gamma: return 1.75;
    case model_parameter::spare_2: return 0.03;
    case model_parameter::spare_3: return 0.9;
    case model_parameter::toymod_mass_loss_rate:
    case model_parameter::spare_4: return 1;
    case model_parameter::wind_exponent: return 6.8;
    case model_parameter::darwin_instability_fraction:
        return parameters(mathematical_constant::one_third);
    case model_parameter::homogeneous_gyration_radius_sq: return 0.4;
    case model_parameter::radiative_gyration_radius_sq: return 0.03;
    case model_parameter::convective_gyration_radius_sq: return 0.2;
    case model_parameter::rejuvenation_exponent: return 1;
    case model_parameter::spiral_in_time: return 0.0005;
    }
    refuse_constant("parameters", "model_parameter", static_cast<int>(name));
}

enum class observational_parameter {
    emission_accreted_mass,  ///< [Msun]
    barium_accreted_fraction,
    blue_straggler_margin,  ///< the fraction above the turn-off mass
};

constexpr real parameters(observational_parameter name)
{
    switch (name) {
    case observational_parameter::emission_accreted_mass: return 0.1;
    case observational_parameter::barium_accreted_fraction: return 0.01;
    case observational_parameter::blue_straggler_margin: return 0;
    }
    refuse_constant("parameters", "observational_parameter", static_cast<int>(name));
}

enum class safety_parameter {
    timestep_fraction,  ///< of a donor's timescale, or of its mass
    timestep_factor,    ///< for binaries outside an N-body tree
    minimum_timestep,   ///< [Myr]
    minimum_mass_step,  ///< [Msun]
    maximum_timestep,   ///< [Myr]
    maximum_recursive_calls,
};

constexpr real parameters(safety_parameter name)
{
    switch (name) {
    case safety_parameter::timestep_fraction: return 0.01;
    case safety_parameter::timestep_factor: return 0.9;
    case safety_parameter::minimum_timestep: return 1e-11;
    case safety_parameter::minimum_mass_step: return 1e-5;
    case safety_parameter::maximum_timestep: return 1000;
    case safety_parameter::maximum_recursive_calls: return 100;
    }
    refuse_constant("parameters", "safety_parameter", static_cast<int>(name));
}

/// The relative changes at which an N-body tree must hear of stellar evolution.
enum class dynamica_update_parameter {
    mass_change,
    orbit_change,
    binary_timestep_factor,
};

constexpr real star_to_dyn(dynamica_update_parameter name)
{
    switch (name) {
    case dynamica_update_parameter::mass_change:
    case dynamica_update_parameter::orbit_change:
    case dynamica_update_parameter::binary_timestep_factor: return 0.001;
    }
    refuse_constant("star_to_dyn", "dynamica_update_parameter", static_cast<int>(name));
}

inline constexpr real solar_bolometric_magnitude = 4.75;

/// Short names for the constants that stand in most formulas.
namespace cgs {
inline constexpr real G = parameters(physics_constants::gravitational_constant);
inline constexpr real c = parameters(physics_constants::speed_of_light);
inline constexpr real myr = parameters(physics_constants::seconds_per_myr);
inline constexpr real day = parameters(physics_constants::seconds_per_day);
inline constexpr real km = parameters(physics_constants::cm_per_km);
inline constexpr real parsec = parameters(astronomical_scale_parameter::parsec);
inline constexpr real m_sun = parameters(solar_parameter::mass);
inline constexpr real r_sun = parameters(solar_parameter::radius);
inline constexpr real l_sun = parameters(solar_parameter::luminosity);
}  // namespace cgs

}  // namespace quillon
