#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A black hole. Its envelope is what it has been given and not yet swallowed.
class black_hole final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::black_hole; }
    bool is_remnant() const override { return true; }
    bool has_hydrogen_envelope() const override { return false; }
    /// Beside a companion that is no remnant, the distance at which that star would be torn apart.
    real get_radius() const override;
    real get_r_eff() const override { return get_radius(); }
    real gyration_radius_sq() const override;
    real angular_momentum() const override;

    void evolve_to(real time) override;
    void compute_structure() override;
    void update_derived_quantities() override { update_features_and_radius(); }

    real accretion_limit(real dm, real dt) const override;
    star* subtrac_mass_from_donor(real dt, real& dm) override;
    real add_mass_to_accretor(real dm, real dt) override;
    real add_mass_to_accretor(real dm) override;
    star* merge_stars(star* other) override;

    /// The binding energy of a uniform sphere of the hole's mass and size, as a mass.
    real binding_mass() const;

private:
    void begin_phase(stellar_type origin) override;

    real black_hole_birth_mass() const;
    void compute_surface();
};

}  // namespace quillon
