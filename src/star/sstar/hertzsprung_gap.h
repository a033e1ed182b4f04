/*
 * Declares the star that crosses the gap after the main sequence, and the pair of end points
 * between which it moves. The public overrides answer the general stellar machinery; the private
 * ones cover the start of the phase, the loss of the envelope and the reply to overflow.
 */
#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A star on its quick way from the main sequence to the giant branch.
class hertzsprung_gap final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::hertzsprung_gap; }
    bool is_giant() const override { return true; }
    bool has_magnetic_braking() const override { return is_braked_by_its_wind(); }
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::radiative_gyration_radius_sq);
    }

    void evolve_to(real time) override;
    void compute_structure() override;
    void compute_next_update_age() override;
    void compute_wind_coefficient() override;
    void detect_special_features() override;
    void evolve_core_mass(real dt) override;

    // Zeta is the slope of log radius against log mass, so a positive value means that the star
    // shrinks as it loses mass.
    real zeta_adiabatic() const override { return 4; }
    real zeta_thermal() const override;
    void adjust_age_for_accretion(real dm, bool rejuvenate) override;

private:
    /// Luminosity and radius on either side of the gap.
    struct gap_ends {
        // Blue is the main-sequence side, where compute_structure puts the star; red is the giant
        // side, reached at the end of the gap.
        real blue_luminosity = 0, blue_radius = 0;
        real red_luminosity = 0, red_radius = 0;

        static gap_ends of_mass(real mass);
    };

    void begin_phase(stellar_type origin) override;
    star* go_on_without_envelope() override;
    // Overflow changes the radius alone here; the override itself leaves age and relative mass as
    // they are.
    void respond_to_overflow(real dm) override { adjust_radius_after_mass_loss(dm); }

    // Looked up by relative_mass, not by the present total mass.
    per_mass<gap_ends> ends;
};

}  // namespace quillon
