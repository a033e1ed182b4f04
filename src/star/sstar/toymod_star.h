#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A model star for experiments in dynamics. It does not evolve, but loses its mass on the
/// relaxation time of its cluster.
class TOYMOD_star final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::toymod_star; }
    bool has_hydrogen_envelope() const override { return false; }
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::radiative_gyration_radius_sq);
    }

    void evolve_to(real time) override;
    void compute_structure() override;
    void compute_next_update_age() override;
    void update_derived_quantities() override {}
    star* stellar_wind(real dt) override;
    void set_wind_constant(real value) { wind_constant = value; }

    real accretion_limit(real /*dm*/, real /*dt*/) const override { return 0; }
    star* reduce_mass(real dm) override;
    star* subtrac_mass_from_donor(real dt, real& dm) override;
};

}  // namespace quillon
