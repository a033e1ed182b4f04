#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A stripped star that burns helium. Its core is of carbon and oxygen and its envelope of helium;
/// without an envelope it calls itself a carbon star.
class helium_star final : public single_star {
public:
    stellar_type get_element_type() const override;
    bool has_hydrogen_envelope() const override { return false; }
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::radiative_gyration_radius_sq);
    }

    void evolve_to(real time) override;
    void compute_structure() override;
    void compute_next_update_age() override;
    void compute_wind_coefficient() override;
    void update_derived_quantities() override { update_features_and_radius(); }
    star* stellar_wind(real dt) override;

    real zeta_adiabatic() const override { return 15; }
    real zeta_thermal() const override;
    real accretion_limit(real dm, real dt) const override;
    star* reduce_mass(real dm) override;
    real add_mass_to_accretor(real dm, real dt) override;
    real add_mass_to_accretor(real dm) override;
    void adjust_age_for_accretion(real dm, bool rejuvenate) override;

private:
    void begin_phase(stellar_type origin) override;

    real life_fraction_spent(stellar_type origin) const;
    real final_COcore_mass_of(real mass) const;
    real helium_star_COcore_mass() const;
    void grow_COcore();
    void compute_surface();

    /// The CO core at the end of the phase; not positive until known.
    real final_COcore_mass = -1;
};

}  // namespace quillon
