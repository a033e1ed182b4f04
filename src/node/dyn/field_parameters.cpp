/*
 * Sets the external field parameters together with the bits that say which fields act, and prints
 * them. Setting a whole Plummer or power-law field also switches it on, while for the tide the
 * type decides. The bits are changed one at a time, so switching one field leaves the others as
 * they were.
 */
#include "node/dyn/field_parameters.h"

#include <ostream>

namespace quillon {

void field_parameters::set_tidal_type(int type)
{
    tidal_type = type;
    if (type > 0)
        external_field |= external_field_kind::tidal;
    else
        external_field &= ~external_field_kind::tidal;
}

void field_parameters::set_tidal_field(real new_alpha1, real new_alpha3, int type,
                                       const vec3& center)
{
    // Skipping other types lets the coefficients and centre be replaced without touching the
    // stored type or the bit. omega is not set here.
    if (type > 0) set_tidal_type(type);
    set_alpha(new_alpha1, new_alpha3);
    tidal_center = center;
}

void field_parameters::set_alpha(real new_alpha1, real new_alpha3)
{
    alpha1 = new_alpha1;
    alpha3 = new_alpha3;
}

void field_parameters::set_plummer(real mass, real scale_sq, const vec3& center)
{
    // The overload without arguments, which sets just the bit.
    set_plummer();
    p_mass = mass;
    p_scale_sq = scale_sq;
    p_center = center;
}

void field_parameters::set_pl(real coeff, real scale_sq, real exponent, const vec3& center,
                              real cutoff, real mass, real softening)
{
    set_pl();
    pl_coeff = coeff;
    pl_scale_sq = scale_sq;
    pl_exponent = exponent;
    pl_center = center;
    pl_cutoff = cutoff;
    pl_mass = mass;
    // A softening of 0.5 is stored as 0.25, whereas the cut-off is kept as given and squared by
    // its getter.
    pl_softening_sq = square(softening);
}

void field_parameters::print(std::ostream& out) const
{
    // The squares of omega and of the cut-off are not stored but computed here, so they agree with
    // the values printed beside them.
    out << "external_field = " << external_field << '\n'
        << "tidal_type = " << tidal_type << '\n'
        << "omega = " << omega << '\n'
        << "omega_sq = " << get_omega_sq() << '\n'
        << "alpha1 = " << alpha1 << '\n'
        << "alpha3 = " << alpha3 << '\n'
        << "tidal_center = " << tidal_center << '\n'
        << "p_mass = " << p_mass << '\n'
        << "p_scale_sq = " << p_scale_sq << '\n'
        << "p_center = " << p_center << '\n'
        << "pl_coeff = " << pl_coeff << '\n'
        << "pl_scale_sq = " << pl_scale_sq << '\n'
        << "pl_exponent = " << pl_exponent << '\n'
        << "pl_center = " << pl_center << '\n'
        << "pl_cutoff = " << pl_cutoff << '\n'
        << "pl_cutoff_sq = " << get_pl_cutoff_sq() << '\n'
        << "pl_mass = " << pl_mass << '\n'
        << "pl_softening_sq = " << pl_softening_sq << '\n';
}

}  // namespace quillon
