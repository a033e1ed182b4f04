/*
 * Declares the core helium burning giant, with its starting luminosity and radius kept as a
 * function of mass. Stripping it bares a core that goes on as a helium star.
 */
#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A giant that burns helium in its core.
class horizontal_branch final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::horizontal_branch; }
    bool is_giant() const override { return true; }
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::radiative_gyration_radius_sq);
    }

    void evolve_to(real time) override;
    void compute_structure() override;
    void compute_next_update_age() override;
    void compute_wind_coefficient() override;
    void update_derived_quantities() override;
    void evolve_core_mass(real dt) override;

    // Both zetas are large and positive: by either measure the star shrinks steeply when it loses
    // mass.
    real zeta_adiabatic() const override { return 15; }
    real zeta_thermal() const override { return 15; }
    void adjust_age_for_accretion(real dm, bool rejuvenate) override;

private:
    struct branch_start {
        real luminosity = 0;
        real radius = 0;

        // Depends on the mass alone; the drift with age is added in compute_structure.
        static branch_start of_mass(real mass);
    };

    void begin_phase(stellar_type origin) override;
    // The returned pointer is the star to go on with, since the type changes here.
    star* go_on_without_envelope() override { return become(stellar_type::helium_star); }

    per_mass<branch_start> start;
};

}  // namespace quillon
