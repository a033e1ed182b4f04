/*
 * Declares the giant with a compact core as a single-star type that replaces the base class's
 * handling of mass loss and accretion. Functions that return a star may return a different one
 * after a collapse, so callers must go on with the returned pointer.
 */
#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A giant envelope around a neutron star, left when a main-sequence star swallows a compact one.
class thorne_zytkow final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::thorne_zytkow; }
    bool is_giant() const override { return true; }
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::convective_gyration_radius_sq);
    }

    void evolve_to(real time) override;
    void compute_structure() override;
    void compute_next_update_age() override;
    void update_derived_quantities() override { update_features_and_radius(); }

    star* reduce_mass(real dm) override;
    star* subtrac_mass_from_donor(real dt, real& dm) override;
    // This form first limits dm to what can be accreted in dt and returns the amount taken; the
    // one below takes all of dm.
    real add_mass_to_accretor(real dm, real dt) override;
    real add_mass_to_accretor(real dm) override;
    void adjust_age_for_accretion(real dm, bool rejuvenate) override;

private:
    void begin_phase(stellar_type origin) override;

    // Chooses between black hole and neutron star by the core mass at the time of the call.
    star* collapse();
};

}  // namespace quillon
