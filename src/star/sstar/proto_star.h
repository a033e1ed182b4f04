#pragma once

#include "star/sstar/single_star.h"

namespace quillon {

/// A contracting cloud that becomes a star or a brown dwarf within a Myr.
class proto_star final : public single_star {
public:
    stellar_type get_element_type() const override { return stellar_type::proto_star; }
    bool is_giant() const override { return true; }
    real gyration_radius_sq() const override
    {
        return parameters(model_parameter::convective_gyration_radius_sq);
    }
    real zeta_thermal() const override { return -10; }

    void evolve_to(real time) override;
    void compute_structure() override;
    void compute_next_update_age() override;
    void compute_wind_coefficient() override { wind_constant = envelope_mass; }
    star* stellar_wind(real dt) override;

    /// What the core could still take from the envelope.
    real accretable_mass() const;

    const vec3& get_spin() const { return spin; }
    void set_spin(const vec3& value) { spin = value; }

private:
    star* go_on_without_envelope() override;

    void report_possible_binary() const;

    vec3 spin;
};

}  // namespace quillon
