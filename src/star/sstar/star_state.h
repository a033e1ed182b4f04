#pragma once

#include "star/star_profile.h"
#include "star/vocabulary.h"
#include "std/vec3.h"

namespace quillon {

/// The part of a star's state that restore_state_copy brings back.
struct restorable_state {
    real current_time = 0;
    /// The age on the track of the relative mass; accretion and type changes reset it.
    real relative_age = 0;
    // The relative ages at which the present phase began and will end.
    real last_update_age = 0;
    real next_update_age = 0;

    /// The mass whose evolution track the star follows: as a rule the most it has ever had.
    real relative_mass = 0;
    real envelope_mass = 0;
    real core_mass = 0;
    real COcore_mass = 0;
    /// Of a neutron star, or of the one inside a Thorne-Zytkow object.
    real birth_mass = 0;

    real radius = 0;
    /// The radius that binaries and the N-body tree see.
    real effective_radius = 0;

    real magnetic_field = 0;   ///< log10 [G]
    real rotation_period = 0;  ///< [s]
};

/// All that a single star hands on when it changes its type, in solar units, Myr and km/s.
struct star_state : restorable_state {
    int identity = 0;
    feature_flags feature;

    real core_radius = 0;
    real luminosity = 0;
    real velocity = 0;
    /// The mass that the wind would take in the whole phase.
    real wind_constant = 0;
    real accreted_mass = 0;

    restorable_state saved;
    stellar_type saved_type = stellar_type::not_a_star;
    /// The saved type at the last restore_state_copy.
    stellar_type star_type = stellar_type::not_a_star;
};

}  // namespace quillon
