#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A cooling degenerate core. Its envelope is what it has accreted and not yet burnt.
class white_dwarf final : public single_star {
public:
    stellar_type get_element_type() const override;
    bool is_remnant() const override { return true; }
    bool has_hydrogen_envelope() const override { return false; }
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::homogeneous_gyration_radius_sq);
    }

    void evolve_to(real time) override;
    void compute_structure() override;
    void update_derived_quantities() override;

    real zeta_thermal() const override { return -parameters(mathematical_constant::one_third); }
    real accretion_limit(real dm, real dt) const override;
    star* reduce_mass(real dm) override;
    star* subtrac_mass_from_donor(real dt, real& dm) override;
    real add_mass_to_accretor(real dm, real dt) override;
    real add_mass_to_accretor(real dm) override;
    void adjust_age_for_accretion(real dm, bool rejuvenate) override;
    star* merge_stars(star* other) override;

    /// A nova: blows off what it can of the envelope in dt, and changes the orbit of a binary.
    void thermo_nucleair_flash(real dt);
    /// Moves a small part of the envelope onto the core.
    void accrete_from_envelope(real dt);

private:
    void begin_phase(stellar_type origin) override;

    bool envelope_ignites() const;
    void adjust_orbit_after_nova(real ejecta);
    /// Returns the mass taken from the core, which never goes entirely.
    real eat_into_core(real dm);
};

/// [Rsun], for a core mass [Msun] and an age [Myr].
real white_dwarf_radius(real core_mass, real age);

}  // namespace quillon
