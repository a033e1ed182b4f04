#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// What a star of 25 Msun or more is after the main sequence: it swells at a fixed luminosity
/// until its wind has taken the envelope.
class hyper_giant final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::hyper_giant; }
    bool is_giant() const override { return true; }
    bool has_hydrogen_envelope() const override { return false; }
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::convective_gyration_radius_sq);
    }

    void evolve_to(real time) override;
    void compute_structure() override;
    void compute_next_update_age() override;

    real zeta_adiabatic() const override { return -parameters(mathematical_constant::one_third); }
    real accretion_limit(real dm, real dt) const override;
    star* reduce_mass(real dm) override;
    void adjust_age_for_accretion(real dm, bool rejuvenate) override;

private:
    void begin_phase(stellar_type origin) override;
};

}  // namespace quillon
