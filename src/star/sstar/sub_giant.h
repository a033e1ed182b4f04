/*
 * Declares the single-star type for the first giant branch, which supplies its own clock,
 * structure, wind and accretion rules and leaves the rest to the base class. Mass loss goes
 * through two private hooks: one readjusts the radius after an overflow, the other picks the star
 * that remains once the envelope is gone.
 */
#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A star on the first giant branch, up to the ignition of helium.
class sub_giant final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::sub_giant; }
    bool is_giant() const override { return true; }
    bool has_magnetic_braking() const override { return is_braked_by_its_wind(); }
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::convective_gyration_radius_sq);
    }

    void evolve_to(real time) override;
    void compute_structure() override;
    void compute_next_update_age() override;
    void compute_wind_coefficient() override;
    void detect_special_features() override;

    real zeta_adiabatic() const override;
    void adjust_age_for_accretion(real dm, bool rejuvenate) override;

private:
    void begin_phase(stellar_type origin) override;
    star* go_on_without_envelope() override;
    void respond_to_overflow(real dm) override { adjust_radius_after_mass_loss(dm); }

    // The time from the given age to the end of the climb, which both the luminosity and the core
    // growth depend on.
    real climb_left(real age) const;
    void grow_core(real dt);
};

}  // namespace quillon
