/*
 * Evaluates the external fields that are switched on, at a point or summed over the top-level
 * nodes. Each field is a term that adds its potential, acceleration and jerk to a running
 * field_value, so terms can be chained for a moving particle or passed singly to the sums for
 * energy and virial. The spherical fields share one formula for the pull of an enclosed mass. The
 * parameters are read from the shared dyn::field() at each call, so a change there takes effect at
 * once.
 */
#include "node/dyn/external_fields.h"

#include <bit>
#include <iostream>

#include "node/dyn/centers.h"
#include "node/dyn/friction.h"
#include "std/maths.h"
#include "std/quantities.h"

namespace quillon {

namespace {

// Refers to the shared object itself, so later changes and a reset of the class values show
// through.
const field_parameters& field = dyn::field();

/// Adds the pull of a mass that grows as s^exponent, where s^2 = d^2 + const and `mass_over_s3` is
/// the mass within s over s^3.
void add_central_pull(field_value& sum, const vec3& d, const vec3& vel, real s_sq,
                      real mass_over_s3, real exponent)
{
    sum.acc -= mass_over_s3 * d;
    // The time derivative of the pull: mass_over_s3 varies as s^(exponent - 3), and s^2 changes at
    // the rate 2 d.v. Exponent 0 stands for a fixed mass. s_sq must not be 0.
    sum.jerk += mass_over_s3 * ((3 - exponent) * dot(d, vel) / s_sq * d - vel);
}

void add_softened_mass(field_value& sum, const vec3& d, const vec3& vel, real mass, real eps_sq)
{
    // Also avoids 0 / 0 at the centre when there is neither mass nor softening. A negative mass is
    // let through, because add_power_law uses one to take mass away.
    if (mass == 0) return;
    const real s_sq = square(d) + eps_sq;
    const real depth = mass / std::sqrt(s_sq);
    sum.pot -= depth;
    add_central_pull(sum, d, vel, s_sq, depth / s_sq, 0);
}

void add_plummer(field_value& sum, const vec3& pos, const vec3& vel)
{
    add_softened_mass(sum, pos - field.get_p_center(), vel, field.get_p_mass(),
                      field.get_p_scale_sq());
}

/// The potential of the whole sphere, at the softened radius s.
real uncut_potential(real s_sq)
{
    // The integral of pl_coeff * s^(x - 2), which turns into a logarithm at x = 1, where the power
    // form would divide by zero. With x = 2 and s_sq = 9 the result is 3 * pl_coeff.
    const real x = field.get_pl_exponent();
    return field.get_pl_coeff() *
           (x == 1 ? std::log(s_sq) / 2 : std::pow(s_sq, (x - 1) / 2) / (x - 1));
}

/// The power-law sphere without its cut-off and point mass.
void add_uncut_power_law(field_value& sum, const vec3& pos, const vec3& vel)
{
    const real x = field.get_pl_exponent();
    const vec3 d = pos - field.get_pl_center();
    const real s_sq = square(d) + field.get_pl_scale_sq();
    if (s_sq == 0 || field.get_pl_coeff() == 0) return;  // At the very cusp there is no direction.
    sum.pot += uncut_potential(s_sq);
    add_central_pull(sum, d, vel, s_sq, field.get_pl_coeff() * std::pow(s_sq, (x - 3) / 2), x);
}

void add_power_law(field_value& sum, const vec3& pos, const vec3& vel)
{
    if (field.get_pl_coeff() == 0) return;
    const vec3 d = pos - field.get_pl_center();
    const real cutoff_sq = field.get_pl_cutoff_sq();
    real point_mass = field.get_pl_mass();

    if (cutoff_sq > 0) {
        // The mass the sphere would have within the cut-off. With coefficient 2, exponent 1 and
        // cut-off 3 it is 2 * 3 = 6.
        const real cut_mass =
            field.get_pl_coeff() * std::pow(cutoff_sq, field.get_pl_exponent() / 2);
        if (square(d) <= cutoff_sq) {
            // The hollow is level with its edge.
            sum.pot += uncut_potential(cutoff_sq) + cut_mass / std::sqrt(cutoff_sq);
        } else {
            add_uncut_power_law(sum, pos, vel);
            // The uncut sphere still counts the mass inside the cut-off, so that mass is taken off
            // the central point. In the example above, a point mass of 5 becomes -1 outside and
            // stays 5 inside.
            point_mass -= cut_mass;
        }
    } else {
        add_uncut_power_law(sum, pos, vel);
        point_mass = std::max(point_mass, 0.0);
    }
    add_softened_mass(sum, d, vel, point_mass, field.get_pl_softening_sq());
}

/// Must come last: the Coriolis jerk needs the acceleration by all the fields.
void add_tide(field_value& sum, const vec3& pos, const vec3& vel)
{
    const real alpha1 = field.get_alpha1();
    const real alpha3 = field.get_alpha3();
    // A zero alpha1 drops the whole term, the Coriolis force and the alpha3 part included.
    if (alpha1 == 0) return;
    const auto tide = [&](const vec3& offset, const vec3& rate) {
        const real coriolis = 2 * field.get_omega();
        return vec3{-alpha1 * offset.x + coriolis * rate.y, -coriolis * rate.x, -alpha3 * offset.z};
    };
    const vec3 d = pos - field.get_tidal_center();
    sum.pot += (alpha1 * square(d.x) + alpha3 * square(d.z)) / 2;
    sum.acc += tide(d, vel);
    // The tide is linear in offset and velocity, so its derivative is the same function of
    // velocity and acceleration. sum.acc must already hold the tide's own part, added one line
    // earlier.
    sum.jerk += tide(vel, sum.acc);
}

void add_active_fields(field_value& sum, const vec3& pos, const vec3& vel)
{
    if (field.get_plummer()) add_plummer(sum, pos, vel);
    if (field.get_pl()) add_power_law(sum, pos, vel);
    if (field.get_tidal()) add_tide(sum, pos, vel);
}

using field_term = void (*)(field_value& sum, const vec3& pos, const vec3& vel);

field_value at_rest(field_term add_term, const vec3& pos)
{
    field_value value;
    // Zero velocity removes the Coriolis force, so the acceleration depends on position alone.
    add_term(value, pos, {});
    return value;
}

real potential_energy(const dyn& root, field_term term)
{
    real energy = 0;
    // No factor 1/2 here: the sources of the field are outside the system, so no pair is counted
    // twice.
    for (const dyn& n : daughters(root)) energy += n.get_mass() * at_rest(term, n.get_pos()).pot;
    return energy;
}

real virial(const dyn& root, const vec3& center, field_term term)
{
    const vec3 center_acc = at_rest(term, center).acc;
    real sum = 0;
    for (const dyn& n : daughters(root)) {
        // Taking off the acceleration at the centre leaves the part that stretches or squeezes the
        // cluster, without the pull that moves it as a whole.
        const vec3 relative_acc = at_rest(term, n.get_pos()).acc - center_acc;
        sum += n.get_mass() * dot(n.get_pos() - center, relative_acc);
    }
    return sum;
}

std::string_view field_name(unsigned bit)
{
    switch (bit) {
    case external_field_kind::tidal: return "TIDAL";
    case external_field_kind::plummer: return "PLUMMER";
    case external_field_kind::power_law: return "POWER-LAW";
    default: return "?";
    }
}

}  // namespace

field_value evaluate_external_field(const dyn& n, const vec3& pos, const vec3& vel)
{
    field_value sum;
    if (field.get_external_field() == 0) return sum;
    add_active_fields(sum, pos, vel);
    // Friction is added after the fields, so it enters the acceleration but not the jerk. It needs
    // a stored "esc" equal to 0 and at least one active field.
    if (find_real_quantity(n.get_dyn_chapter(), "esc") == 0.0) sum.acc += get_friction_acc();
    return sum;
}

real external_potential(const vec3& pos)
{
    return at_rest(add_active_fields, pos).pot;
}

vec3 get_external_center()
{
    if (field.get_external_field() == 0) return {};
    if (field.get_tidal_type() != 0) return field.get_tidal_center();
    if (field.get_plummer()) return field.get_p_center();
    return field.get_pl() ? field.get_pl_center() : vec3{};
}

real get_external_scale_sq()
{
    if (field.get_tidal_type() != 0) return 0;
    if (field.get_plummer()) return field.get_p_scale_sq();
    return field.get_pl() ? field.get_pl_scale_sq() : 0;
}

real external_circular_speed(const dyn& n, const vec3& pos)
{
    // On a circular orbit v^2 / r equals the inward pull, so v^2 = -pos.acc. An inward pull of 4
    // at distance 1 gives 2, an outward one -2. The node is taken at rest, which keeps the
    // Coriolis force out.
    const real speed_sq = -dot(pos, evaluate_external_field(n, pos, {}).acc);
    return sign_of(speed_sq) * std::sqrt(std::abs(speed_sq));
}

real total_external_potential(const dyn& root, const std::function<void(const dyn&, real)>& report)
{
    if (field.get_external_field() == 0) return 0;
    const real energy = potential_energy(root, add_active_fields);
    if (report) report(root, energy);
    return energy;
}

real plummer_external_potential(const dyn& root)
{
    return potential_energy(root, add_plummer);
}

real power_law_external_potential(const dyn& root)
{
    return potential_energy(root, add_power_law);
}

real get_external_virial(dyn& root)
{
    if (field.get_external_field() == 0) return 0;
    const vec3 center = find_mass_center(root).pos;
    real sum = 0;
    if (field.get_plummer()) sum += virial(root, center, add_plummer);
    if (field.get_pl()) sum += virial(root, center, add_uncut_power_law);
    return sum;
}

void print_external_field_kinds(unsigned bits, bool in_binary)
{
    if (in_binary) return print_bits(bits);
    // Takes the highest bit first and removes it: 5 prints "POWER-LAW,TIDAL". An empty set prints
    // nothing.
    for (unsigned rest = bits; rest != 0; rest -= std::bit_floor(rest))
        std::cerr << (rest == bits ? "" : ",") << field_name(std::bit_floor(rest));
}

}  // namespace quillon
