#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A stripped star that burns helium in a shell, until it leaves a remnant. Without an envelope it
/// calls itself a carbon star.
class helium_giant final : public single_star {
public:
    stellar_type get_element_type() const override;
    bool is_remnant() const override { return !is_giant(); }
    bool is_giant() const override
    {
        return envelope_mass > parameters(safety_parameter::minimum_mass_step);
    }
    bool has_hydrogen_envelope() const override { return false; }
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::radiative_gyration_radius_sq);
    }

    void evolve_to(real time) override;
    void compute_structure() override;
    void compute_next_update_age() override;
    void compute_wind_coefficient() override;
    void update_derived_quantities() override;
    star* stellar_wind(real dt) override;

    real zeta_adiabatic() const override;
    real zeta_thermal() const override;
    real accretion_limit(real dm, real dt) const override;
    star* reduce_mass(real dm) override;
    real add_mass_to_accretor(real dm, real dt) override;
    real add_mass_to_accretor(real dm) override;
    void adjust_age_for_accretion(real dm, bool rejuvenate) override;

private:
    void begin_phase(stellar_type origin) override;
    star* go_on_without_envelope() override;

    /// Sets the luminosity, the core radius and the radius from the mass, and returns the radius
    /// that a helium star of this mass would have without the envelope.
    real compute_surface(bool has_envelope);
    void create_remnant();
};

}  // namespace quillon
