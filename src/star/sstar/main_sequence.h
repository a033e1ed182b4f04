#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A star that burns hydrogen in its core. Its core mass is a token that does not grow.
class main_sequence final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::main_sequence; }
    bool has_magnetic_braking() const override { return is_braked_by_its_wind(); }
    real bolometric_correction() const override;
    real gyration_radius_sq() const override;
    real nucleair_evolution_timescale() const override;

    void evolve_to(real time) override;
    void compute_structure() override;
    void compute_next_update_age() override;
    void compute_wind_coefficient() override;
    void update_derived_quantities() override { detect_special_features(); }
    void detect_special_features() override;

    real zeta_adiabatic() const override;
    real zeta_thermal() const override;
    void adjust_age_for_accretion(real dm, bool rejuvenate) override;
    star* merge_stars(star* other) override;

    // The token core, kept within the star.
    real main_sequence_core_mass() const;
    real main_sequence_core_radius() const;

private:
    void begin_phase(stellar_type origin) override;
    star* go_on_without_envelope() override { return become(stellar_type::helium_star); }
    void respond_to_overflow(real dm) override;

    bool is_blue_straggler() const;

    per_mass<main_sequence_track> track;
};

}  // namespace quillon
