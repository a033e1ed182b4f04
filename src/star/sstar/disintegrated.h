#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// The token that keeps the place of a star which was destroyed without a remnant.
class disintegrated final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::disintegrated; }
    int count_live_stars() const override { return 0; }
    bool has_hydrogen_envelope() const override { return false; }
    real get_t_eff() const override { return 1; }
    real bolometric_correction() const override { return 0; }
    real visual_magnitude() const override { return 100; }
    real gyration_radius_sq() const override { return 0; }

    void evolve_to(real time) override;
    void compute_structure() override { postpone_next_update(); }
    void update_derived_quantities() override {}
    star* stellar_wind(real /*dt*/) override { return this; }

    // It neither gives nor takes mass.
    real mass_transfer_timescale(mass_transfer_type& kind) const override;
    star* reduce_mass(real /*dm*/) override { return this; }
    star* subtrac_mass_from_donor(real dt, real& dm) override;
    real add_mass_to_accretor(real dm, real dt) override;
    real add_mass_to_accretor(real dm) override;
    star* merge_stars(star* other) override;

private:
    void begin_phase(stellar_type origin) override;
};

}  // namespace quillon
