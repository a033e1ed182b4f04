#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// Of the total mass.
inline constexpr real brown_dwarf_core_fraction = 0.01;

/// A body too light to burn hydrogen, which only cools; the lightest call themselves planets.
class brown_dwarf final : public single_star {
public:
    stellar_type get_element_type() const override;
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::convective_gyration_radius_sq);
    }

    void evolve_to(real time) override;
    void compute_structure() override;
    void update_derived_quantities() override { update_features_and_radius(); }

    real accretion_limit(real dm, real dt) const override;
    real add_mass_to_accretor(real dm, real dt) override;
    real add_mass_to_accretor(real dm) override;
    star* merge_stars(star* other) override;

private:
    void begin_phase(stellar_type origin) override;
};

}  // namespace quillon
