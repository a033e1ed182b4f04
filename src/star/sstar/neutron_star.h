#pragma once

#include "star/sstar/pulsar.h"
#include "star/sstar/single_star.h"

namespace quillon {

/// A pulsar. Its envelope is what a companion has handed over since the last step.
class neutron_star final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::neutron_star; }
    bool is_remnant() const override { return true; }
    bool has_hydrogen_envelope() const override { return false; }
    real gyration_radius_sq() const override { return neutron_star_gyration_radius_sq; }

    void evolve_to(real time) override;
    void compute_structure() override;
    void update_derived_quantities() override { update_features_and_radius(); }

    real accretion_limit(real dm, real dt) const override;
    star* reduce_mass(real dm) override;
    star* subtrac_mass_from_donor(real dt, real& dm) override;
    real add_mass_to_accretor(real dm, real dt) override;
    real add_mass_to_accretor(real dm) override;
    star* merge_stars(star* other) override;

    /// Whether the spin is too slow for the field to make a radio pulsar.
    bool is_past_death_line() const { return as_pulsar().is_past_death_line(); }

private:
    void begin_phase(stellar_type origin) override;

    void emerge_from_envelope();
    void explode_from(stellar_type origin);
    real remnant_mass(stellar_type origin) const;
    void accrete_from_envelope(real dt);
    bool propeller(real dm, real dt) const;
    pulsar as_pulsar() const;
};

}  // namespace quillon
