#pragma once

#include <iosfwd>

#include "std/vec3.h"

namespace quillon {

/// The bits of a set of external fields.
namespace external_field_kind {
inline constexpr unsigned tidal = 1;
inline constexpr unsigned plummer = 2;
inline constexpr unsigned power_law = 4;
}  // namespace external_field_kind

/// Which external fields act, and their parameters in N-body units; external_fields.h has the
/// formulas. The program's one instance is dyn::field().
class field_parameters {
public:
    unsigned get_external_field() const { return external_field; }
    void set_external_field(unsigned bits) { external_field = bits; }

    // A galaxy's tide, in a frame that turns with the cluster's orbit about the z axis.

    bool get_tidal() const { return external_field & external_field_kind::tidal; }
    /// 0 none, 1 point mass, 2 isothermal, 3 disk, 4 custom.
    int get_tidal_type() const { return tidal_type; }
    real get_omega() const { return omega; }
    real get_omega_sq() const { return square(omega); }
    real get_alpha1() const { return alpha1; }
    real get_alpha3() const { return alpha3; }
    const vec3& get_tidal_center() const { return tidal_center; }

    /// A type above 0 turns the field on, any other turns it off.
    void set_tidal_type(int type);
    /// A type not above 0 leaves the field on or off as it was.
    void set_tidal_field(real new_alpha1, real new_alpha3, int type, const vec3& center);
    void unset_tidal_field() { set_tidal_type(0); }
    void set_omega(real angular_speed) { omega = angular_speed; }
    void set_alpha(real new_alpha1, real new_alpha3);
    void set_tidal_center(const vec3& center) { tidal_center = center; }

    // A Plummer sphere.

    bool get_plummer() const { return external_field & external_field_kind::plummer; }
    real get_p_mass() const { return p_mass; }
    real get_p_scale_sq() const { return p_scale_sq; }
    const vec3& get_p_center() const { return p_center; }

    void set_plummer() { external_field |= external_field_kind::plummer; }
    void set_plummer(real mass, real scale_sq, const vec3& center);
    void unset_plummer() { external_field &= ~external_field_kind::plummer; }
    void set_p_mass(real mass) { p_mass = mass; }
    void set_p_scale_sq(real scale_sq) { p_scale_sq = scale_sq; }
    void set_p_center(const vec3& center) { p_center = center; }

    // A power-law sphere, whose mass inside the cut-off is replaced by a softened point mass.

    bool get_pl() const { return external_field & external_field_kind::power_law; }
    real get_pl_coeff() const { return pl_coeff; }
    real get_pl_scale_sq() const { return pl_scale_sq; }
    real get_pl_exponent() const { return pl_exponent; }
    const vec3& get_pl_center() const { return pl_center; }
    real get_pl_cutoff() const { return pl_cutoff; }
    real get_pl_cutoff_sq() const { return square(pl_cutoff); }
    real get_pl_mass() const { return pl_mass; }
    real get_pl_softening_sq() const { return pl_softening_sq; }

    void set_pl() { external_field |= external_field_kind::power_law; }
    /// The scale is squared; the cut-off and the softening are not.
    void set_pl(real coeff, real scale_sq, real exponent, const vec3& center, real cutoff,
                real mass, real softening);
    void unset_pl() { external_field &= ~external_field_kind::power_law; }
    void set_pl_coeff(real coeff) { pl_coeff = coeff; }
    void set_pl_scale_sq(real scale_sq) { pl_scale_sq = scale_sq; }
    void set_pl_exponent(real exponent) { pl_exponent = exponent; }
    void set_pl_center(const vec3& center) { pl_center = center; }
    void set_pl_cutoff(real cutoff) { pl_cutoff = cutoff; }
    void set_pl_mass(real mass) { pl_mass = mass; }
    void set_pl_softening_sq(real softening_sq) { pl_softening_sq = softening_sq; }

    /// One "name = value" to a line.
    void print(std::ostream& out) const;

private:
    unsigned external_field = 0;

    int tidal_type = 0;
    real omega = 0;
    real alpha1 = 0;
    real alpha3 = 0;
    vec3 tidal_center;

    real p_mass = 0;
    real p_scale_sq = 0;
    vec3 p_center;

    real pl_coeff = 0;
    real pl_scale_sq = 0;
    real pl_exponent = 0;
    vec3 pl_center;
    real pl_cutoff = 0;
    real pl_mass = 0;
    real pl_softening_sq = 0;
};

}  // namespace quillon
