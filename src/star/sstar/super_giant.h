#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A star on the last giant branch, whose carbon-oxygen core grows until it leaves a remnant.
class super_giant final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::super_giant; }
    bool is_giant() const override { return true; }
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::convective_gyration_radius_sq);
    }

    void evolve_to(real time) override;
    void compute_structure() override;
    void compute_next_update_age() override;
    void compute_wind_coefficient() override;

    void adjust_age_for_accretion(real dm, bool rejuvenate) override;

private:
    void begin_phase(stellar_type origin) override;
    star* go_on_without_envelope() override;
    void respond_to_overflow(real dm) override { adjust_radius_after_mass_loss(dm); }

    bool core_follows_luminosity() const;
    void create_remnant();

    /// The relative age at which the CO core has grown to the whole core; not positive until known.
    real COcore_growth_end_age = -1;
};

}  // namespace quillon
