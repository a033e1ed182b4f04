/*
 * Works out the tide of a parent galaxy from what the root's Log says and switches it on in the
 * field that dyn holds for the whole class. Attaching a field only writes a radius ratio and a
 * type into the Log; setting it up later reads the Log, settles the type, and turns mass and
 * Jacobi radius into the coefficients alpha1, alpha3 and omega. The type is settled in a fixed
 * order: one named in the Log, then one implied by the model, then the caller's.
 */
#include "node/dyn/models/tidal_setup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <optional>

#include "node/dyn/models/initial_state.h"
#include "std/errors.h"
#include "std/quantities.h"
#include "std/text.h"

namespace quillon {

namespace {

constexpr std::string_view type_key = "rova_tidal_field_type";
constexpr std::string_view ratio_key = "initial_rtidal_over_rvirial";
// Bounds the numbers accepted from the Log and from callers, so custom has to stay the last of the
// enumerators.
constexpr int last_type = static_cast<int>(tidal_field_type::custom);

int number_of(tidal_field_type type)
{
    return static_cast<int>(type);
}

std::string_view name_of(tidal_field_type type)
{
    // In the order of the enumerators, whose numbers are the indices.
    constexpr std::array names{"none", "point-mass", "isothermal", "disk", "custom"};
    return names.at(number_of(type));
}

/// The form of a tide, apart from its strength alpha1. alpha3 is alpha1 * numerator / denominator,
/// worked out in that order; without its own ratio, omega^2 is alpha3.
struct tidal_shape {
    real alpha3_numerator;
    real alpha3_denominator;
    std::optional<real> omega_sq_over_alpha1;

    constexpr real alpha3_over_alpha1() const { return alpha3_numerator / alpha3_denominator; }
};

/// Of the types from point_mass to disk.
constexpr std::array<tidal_shape, 3> standard_shapes{
    {{-1, 3, std::nullopt}, {-0.5, 1, std::nullopt}, {-4.001547350921179, 1, 0.25 * -2.2}}};

[[noreturn]] void refuse_tidal_field()
{
    fatal_error("Insufficient information to reconstruct tidal field");
}

// Takes the shape from three quantities in the Log, each of which must be there. The zero test
// guards the divisions by A and B; A equal to B makes the denominator 0 as well, and is caught by
// the finiteness test in switch_on_tide.
tidal_shape custom_shape(const story* log)
{
    const auto require = [log](std::string_view key, std::string_view name) {
        if (const auto value = find_real_quantity(log, key)) return *value;
        fatal_error(concat(name, " not specified"));
    };
    const real a = require("Oort_A_constant", "Oort A constant");
    const real b = require("Oort_B_constant", "Oort B constant");
    const real density = require("local_mass_density", "rho_G");
    std::cerr << "create custom tidal field from \n    Oort_A = " << a << ",  Oort_B = " << b
              << ",  rho_G = " << density << '\n';
    if (a == 0 || b == 0 || density == 0) refuse_tidal_field();
    return {4 * pi * density + 2 * (a * a - b * b), -4 * a * (a - b), 0.25 * (a / b - 1)};
}

/// The type that an anisotropic King model was built for.
tidal_field_type type_implied_by_model(const story* log, tidal_field_type given, bool verbose)
{
    constexpr std::string_view key = "alpha3_over_alpha1";
    if (!has_quantity(log, key)) return given;
    const real ratio = getrq(log, key);
    // The standard ratios are all negative, so any other sign counts as unreadable and the
    // caller's type stands.
    if (ratio >= 0 || ratio == absent_real) {
        if (verbose) report_unreadable_key(key, verbose);
        return given;
    }
    // The shapes start at point_mass, which is number 1, hence k + 1. A ratio of -0.4999 is within
    // a thousandth of -0.5, found at k = 1, and gives type 2, isothermal.
    for (std::size_t k = 0; k < standard_shapes.size(); ++k) {
        if (!ratio_near_one(ratio, standard_shapes[k].alpha3_over_alpha1())) continue;
        const auto implied = static_cast<tidal_field_type>(k + 1);
        if (verbose && implied != given) report_forced_tidal_type(implied, ratio);
        return implied;
    }
    std::cerr << "Warning: snapshot " << key << " = " << ratio
              << " does not match any standard value\n";
    return given;
}

// A negative number counts as unreadable and leaves the caller's type in force; one beyond the
// last type is fatal. Otherwise the stored type wins over the caller's.
tidal_field_type type_named_by_log(int stored, tidal_field_type given, bool verbose)
{
    if (stored < 0) {
        report_unreadable_key(type_key, verbose);
        return given;
    }
    if (stored > last_type) fatal_error("Unknown tidal field type");
    const tidal_field_type type{stored};
    if (verbose) {
        std::cerr << "using tidal_field_type = " << stored << " (" << name_of(type)
                  << ") from input snapshot\n";
        if (given > tidal_field_type::none)
            std::cerr << "ignoring input tidal_field_type" << number_of(given) << '\n';
    }
    return type;
}

// Must not be called with the type none, for which there is no shape.
void switch_on_tide(const story* log, tidal_field_type type, real r_jacobi, real mass, bool verbose)
{
    if (verbose)
        std::cerr << "using " << name_of(type)
                  << " tidal field; initial Jacobi radius = " << r_jacobi << '\n';
    const tidal_shape shape = type == tidal_field_type::custom
                                  ? custom_shape(log)
                                  : standard_shapes.at(number_of(type) - 1);
    // With mass 1, Jacobi radius 2 and a point mass, alpha1 is -1/8, alpha3 is -1/8 * -1 / 3 =
    // 0.0417, and omega is its root, 0.204.
    const real alpha1 = -mass / cube(r_jacobi);
    const real alpha3 = alpha1 * shape.alpha3_numerator / shape.alpha3_denominator;
    const real omega =
        std::sqrt(shape.omega_sq_over_alpha1 ? alpha1 * *shape.omega_sq_over_alpha1 : alpha3);
    // Catches a radius of 0 and the root of a negative number before anything reaches the shared
    // field.
    if (!is_finite({alpha1, alpha3, omega})) refuse_tidal_field();
    if (verbose)
        std::cerr << "    alpha1 = " << alpha1 << ",  alpha3 = " << alpha3 << ",  omega = " << omega
                  << '\n';

    dyn::field().set_tidal_type(number_of(type));
    dyn::field().set_omega(omega);
    dyn::field().set_alpha(alpha1, alpha3);
}

// Without a stored ratio the given number is the ratio and must be positive. With one it is a
// multiplier: stored 3 and given 0.5 make 1.5, and with nothing given the stored 3 stays.
real tidal_over_virial_radius(std::optional<real> stored, std::optional<real> given)
{
    if (!stored) {
        if (given && *given > 0) return *given;
        fatal_error("attach_tidal_field: insufficient data to set tidal radius.");
    }
    if (given && *given <= 0) fatal_error("attach_tidal_field: input Jacobi radius < 0");
    if (*stored <= 0) fatal_error(concat("attach_tidal_field: error reading ", ratio_key));
    if (!given) print_warning("attach_tidal_field: ignored input_r_jacobi < 0");
    return *stored * given.value_or(1);
}

}  // namespace

bool ratio_near_one(real a, real b)
{
    // The tolerance is relative, so a and b of opposite sign do not match, nor does a b of 0.
    return std::abs(a / b - 1) < 0.001;
}

void report_forced_tidal_type(tidal_field_type type, real alpha3_over_alpha1)
{
    std::cerr << "forcing tidal_field_type = " << number_of(type)
              << " for anisotropic King model \n    with alpha3_over_alpha1 = "
              << alpha3_over_alpha1 << '\n';
}

tidal_field_type setup_tidal_field(dyn& root, bool verbose, real r_jacobi, real mass,
                                   tidal_field_type type)
{
    story* const log = root.get_log_chapter();
    const bool named = has_quantity(log, type_key);
    const int stored = named ? getiq(log, type_key) : -1;
    // A stored 0 records that there is no tide. It ends the matter here, even if the caller gives
    // a type, and leaves dyn's field as it is.
    if (stored == 0) return tidal_field_type::none;

    type = named ? type_named_by_log(stored, type, verbose)
                 : type_implied_by_model(log, type, verbose);
    if (number_of(type) > last_type) fatal_error("Unknown tidal field type");
    if (type > tidal_field_type::none)
        switch_on_tide(log, type, r_jacobi, mass, verbose);
    else if (verbose)
        std::cerr << "unable to determine tidal field type\n";

    // Covers a missing type and an unreadable one. If none could be determined, 0 is written, and
    // the next call returns at once.
    if (stored < 0) put_int_quantity(log, type_key, number_of(type));
    return type;
}

tidal_field_type setup_tidal_from_story(dyn& root, bool verbose)
{
    // Cleared first, so that a tide set earlier does not survive when the Log gives no positive
    // Jacobi radius.
    dyn::field().unset_tidal_field();
    const real mass = get_initial_mass(root, verbose);
    const real r_virial = get_initial_virial_radius(root, verbose);
    const real r_jacobi = find_initial_jacobi_radius(root, r_virial, verbose);
    return r_jacobi > 0 ? setup_tidal_field(root, verbose, r_jacobi, mass) : tidal_field_type::none;
}

void attach_tidal_field(dyn& root, const tidal_request& wanted)
{
    story* const log = root.get_log_chapter();
    const std::optional<real> stored = find_real_quantity(log, ratio_key);
    // A ratio alone does not count as a finished description: it also takes a type, or a King
    // model that implies one. Otherwise the options still apply to the stored ratio.
    if (stored && (is_anisotropic_king_model(root) || has_quantity(log, type_key))) {
        if (wanted.type) print_warning("attach_tidal_field: ignored -F flag");
        if (wanted.jacobi_radius) print_warning("attach_tidal_field: ignored -J flag");
        return;
    }
    const real ratio = tidal_over_virial_radius(stored, wanted.jacobi_radius);
    // Numbers outside the range move to its nearest end: 0 becomes 1, a point mass, and 7 becomes
    // 4, custom.
    const int type = std::clamp(wanted.type.value_or(1), 1, last_type);
    // With both keys written, a second call finds the description complete and changes nothing.
    putrq(log, ratio_key, ratio);
    put_int_quantity(log, type_key, type);
    std::cerr << "attach_tidal_field:  Rt/Rv = " << ratio << ", field type = " << type << '\n';
}

void compare_disk_tidal_parameters(real r_jacobi, real r_virial, real mass)
{
    constexpr real inverse_gravity = 232;      // [Msun / pc / (km/s)^2]
    constexpr real local_alpha1 = 0.00152064;  // 4 A (A - B) near the Sun [(km/s / pc)^2]
    const auto print_radii = [](const char* label, real virial, real jacobi) {
        std::cerr << formatted("    %s r_virial = %.3f, r_jacobi = %.3f, ratio = %.3f\n", label,
                               virial, jacobi, jacobi / virial);
    };
    std::cerr << "\ncomparing initial parameters for disk tidal field:\n";
    print_radii("model", r_virial, r_jacobi);
    // The relation alpha1 = -mass / radius^3 solved for the radius, in physical units: 1000 solar
    // masses give the cube root of 1000 / 232 / 0.00152064, about 14.15 parsec.
    print_radii("real ", length_nbody_to_parsec(r_virial),
                std::cbrt(mass_nbody_to_solar(mass) / inverse_gravity / local_alpha1));
}

}  // namespace quillon
