#pragma once

#include <cmath>

#include "physics/constants.h"
#include "std/real.h"

// Analytic evolution tracks of stars of solar composition, in solar units and Myr. The mass of a
// track is a star's relative mass, unless it is said to be another.

namespace quillon {

inline real ten_to(real exponent)
{
    return std::exp(std::numbers::ln10 * exponent);
}

/// Remembers `Fit::of_mass` for the mass last asked for: a star asks for the same fits at every
/// step, and they cost more than the rest of the step.
template <class Fit>
class per_mass {
public:
    Fit of(real wanted) const
    {
        if (wanted != mass) {
            fit = Fit::of_mass(wanted);
            mass = wanted;
        }
        return fit;
    }

private:
    mutable real mass = -1;
    mutable Fit fit{};
};

// Landmarks in luminosity. The main-sequence track takes the first as its starting value.

real luminosity_at_ms_end_of_mass(real mass);
real luminosity_at_hg_end_of_mass(real mass);
real luminosity_at_giant_base_of_mass(real mass);
real luminosity_at_helium_ignition_of_mass(real at_least, real mass);
real luminosity_on_horizontal_branch_of_mass(real mass);
real luminosity_at_agb_base_of_mass(real mass);
real luminosity_at_giant_tip_of_mass(real mass);

// The durations of the phases, for a main-sequence lifetime t_ms.

real main_sequence_duration_of_mass(real mass);
real hertzsprung_gap_duration_of_mass(real mass, real t_ms);
/// 0 for a star that ignites helium before it reaches the giant branch.
real sub_giant_duration_of_mass(real mass, real t_ms);
real horizontal_branch_duration_of_mass(real mass, real t_ms);
/// What would be left of the climb up the giant branch when the star ends.
real super_giant_duration_of_mass(real mass, real t_ms);

/// A stretch of relative age.
struct phase_span {
    real start = 0;
    real length = 0;

    real end() const { return start + length; }

    /// The age that has come as far through `other` as `age` has through this span.
    real matching_age(real age, const phase_span& other) const
    {
        return length == 0 ? other.start : other.start + other.length / length * (age - start);
    }
};

/// When the phases of one track begin and end.
struct life_plan {
    phase_span gap;  ///< starts where the main sequence ends
    phase_span sub_giant;
    phase_span horizontal_branch;
    real total_lifetime = 0;
    /// The time in which the luminosity on the giant branch would become infinite.
    real giant_climb = 0;
    real climb_left_at_end = 0;

    static life_plan of_mass(real mass);

    /// Its length is negative below about 0.6 Msun.
    phase_span super_giant() const
    {
        return {horizontal_branch.end(), total_lifetime - horizontal_branch.end()};
    }

    phase_span after_main_sequence() const { return {gap.start, total_lifetime - gap.start}; }
};

/// The core that stands in for the one which a main-sequence star does not have yet.
inline constexpr real token_core_mass = 0.01;

/// Luminosity and radius along the main sequence; `tau` is the age over the lifetime.
struct main_sequence_track {
    real start_luminosity = 0;
    real start_radius = 0;
    // The coefficients of log L and log R in tau.
    real a = 0, b = 0;
    real c1 = 0, c2 = 0, c3 = 0;

    static main_sequence_track of_mass(real mass);

    real luminosity(real tau) const { return start_luminosity * ten_to(tau * (a + b * tau)); }
    real radius(real tau) const
    {
        return start_radius * ten_to(tau * (c1 + tau * (c2 + tau * c3)));
    }
};

/// On a giant branch, with `climb_left` to go of a climb that takes `climb`; never above the tip.
real giant_luminosity(real mass, real climb, real climb_left);

/// On the last giant branch, which the star leaves after `time_left`.
real late_giant_luminosity(real mass, const life_plan& plan, real time_left);

real giant_radius(real mass, real luminosity);

/// The core-mass luminosity relation; `offset` enters its faint branch.
real core_mass_at_luminosity(real mass, real luminosity, real offset);

/// The part of the last giant branch in which the carbon-oxygen core grows.
real core_growth_fraction(real mass);

/// Up to this mass a star is convective throughout.
inline constexpr real fully_convective_mass = 0.4;

/// A giant smaller than this has no deep convective envelope.
real convective_giant_radius(real mass);

/// d ln R / d ln M of a convective envelope around a core (Hjellming & Webbink 1987).
real convective_zeta_adiabatic(real core_mass_fraction);

/// The mass that a shell adds to the core while it gives this much light [Lsun Myr].
constexpr real hydrogen_burnt(real light)
{
    return light / (parameters(model_parameter::hydrogen_fraction) *
                    parameters(solar_parameter::nuclear_timescale));
}

/// For a temperature above about 11, in units of 1000 K.
real hot_bolometric_correction(real temperature);

// Stars of pure helium, by their total mass.

real helium_star_luminosity(real mass);
real helium_star_radius(real mass);
real helium_star_lifetime_of_mass(real mass);

/// Of the radius.
inline constexpr real helium_star_core_fraction = 0.2;

/// The part of a helium core that ends as carbon and oxygen.
real carbon_oxygen_fraction(real helium_mass);

/// The part of a phase's wind that is lost in the step of length dt which ends `age` into the
/// phase. The wind rises steeply towards the end; a phase of no length has none.
real wind_fraction(real age, real dt, real phase_length);

/// Whether the star is too heavy to leave a white dwarf.
constexpr bool is_massive(real mass)
{
    return mass >= parameters(stellar_mass_limits::white_dwarf_progenitor);
}

/// From this mass on, each phase has a wind of its own.
inline constexpr real heaviest_stars = 85;

/// The mass that a massive star would lose in its whole life.
real massive_star_wind(real mass, real wind_of_heaviest);

/// The wind of a phase between the main sequence and the last giant branch.
real giant_wind(real mass, real wind_unless_massive);

}  // namespace quillon
