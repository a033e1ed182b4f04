#include "node/dyn/kepler.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "std/errors.h"
#include "std/maths.h"
#include "std/precision.h"
#include "std/random.h"

namespace quillon {

namespace {

/// Below this, an eccentricity is rounding noise.
constexpr real least_eccentricity = 1e-14;
/// How near to 1 a cosine must be for the rest to count as rounding noise.
constexpr real near_one = 1e-12;
/// A quantity is rounding noise when it is no larger than this part of the terms it is made of:
/// 16 units in their last place, which the few roundings in a state and in its sums stay under.
constexpr real rounding_noise = 16 * std::numeric_limits<real>::epsilon();

/// From the total mass and the specific energy; very large for a parabola.
real semi_major_axis_of(real mass, real energy)
{
    return energy == 0 ? very_large : mass / (2 * std::abs(energy));
}

/// A unit vector at right angles to the given one.
vec3 perpendicular_to(const vec3& unit)
{
    const vec3 across = cross(unit, std::abs(unit.x) > 0.5 ? vec3{0, 1, 0} : vec3{1, 0, 0});
    return across / length(across);
}

void print_cosine(std::string_view label, real c)
{
    const scoped_precision digits(std::cerr, 15);
    std::cerr << label << ": c = " << c << '\n';
}

}  // namespace

bool check_cosine(const kepler& orbit, real& c, std::string_view label)
{
    if (!(std::abs(c) > 1)) return false;
    const int level = get_kepler_tolerance_level();
    if (level == 0 || (level == 1 && std::abs(c) > 1 + near_one)) {
        print_cosine(label, c);
        orbit.print_kepler(std::cerr);
        if (level == 0) fatal_error("cosine out of range");
        fatal_error(c > 0 ? "cosine > 1" : "cosine < -1");
    }
    if (level == 2 && get_kepler_warnings()) print_cosine("warning: " + std::string(label), c);
    c = std::clamp(c, -1.0, 1.0);
    return true;
}

void kepler::set_state(real at_time, real mass, const vec3& pos, const vec3& vel)
{
    time = at_time;
    total_mass = mass;
    rel_pos = pos;
    rel_vel = vel;
    separation = length(pos);
}

void kepler::initialize_from_pos_and_vel(bool elements_only, bool report_circularisation)
{
    energy = square(rel_vel) / 2 - total_mass / separation;
    normal_unit_vector = cross(rel_pos, rel_vel);
    angular_momentum = length(normal_unit_vector);
    snap_to_limiting_orbit();
    if (angular_momentum > 0) normal_unit_vector /= angular_momentum;

    set_shape_from_state(report_circularisation);
    set_mean_motion();
    if (!elements_only) set_phase_from_state();
}

/// Rounding keeps the energy of a parabola and the angular momentum of a radial orbit just off 0.
/// Each is taken as 0 where it is lost in the rounding of the terms it is made of: v^2/2 and M/r
/// for the energy, |r| |v| for |r x v|. Where both are known, but |1 - e^2|, the product of two
/// numbers that measure them, is lost in the rounding of 1, e has no digits left, and the smaller
/// one tells which orbit is meant.
void kepler::snap_to_limiting_orbit()
{
    const real speed_squared = square(rel_vel);
    const bool no_energy =
        std::abs(energy) <= rounding_noise * std::max(speed_squared / 2, total_mass / separation);
    const bool no_angular_momentum =
        angular_momentum <= rounding_noise * separation * std::sqrt(speed_squared);
    if (no_energy) energy = 0;
    if (no_angular_momentum) angular_momentum = 0;
    if (no_energy || no_angular_momentum) return;

    const real binding = 2 * std::abs(energy) * separation / total_mass;
    const real turning = square(angular_momentum) / (total_mass * separation);
    if (binding * turning >= rounding_noise) return;
    if (binding < turning)
        energy = 0;
    else
        angular_momentum = 0;
}

void kepler::set_shape_from_state(bool report_circularisation)
{
    semi_major_axis = semi_major_axis_of(total_mass, energy);
    if (energy == 0 || angular_momentum == 0) {
        eccentricity = 1;
        periastron = square(angular_momentum) / (2 * total_mass);
        return;
    }

    // Each form is a sum of squares, so that nothing cancels.
    const real mass_times_axis = total_mass * semi_major_axis;
    eccentricity = is_bound() ? std::sqrt(square(dot(rel_pos, rel_vel)) / mass_times_axis +
                                          square(1 - separation / semi_major_axis))
                              : std::sqrt(1 + square(angular_momentum) / mass_times_axis);
    if (eccentricity < least_eccentricity) eccentricity = 0;
    if (eccentricity > 0 && eccentricity < circular_binary_limit) {
        if (report_circularisation &&
            (get_kepler_warnings() || eccentricity > 0.1 * circular_binary_limit))
            std::cerr << "kepler: binary with ecc = " << eccentricity << " forced to be circular\n"
                      << "        in kepler::initialize_from_pos_and_vel\n";
        eccentricity = 0;
    }
    periastron = std::abs(1 - eccentricity) * semi_major_axis;
}

void kepler::set_mean_motion()
{
    if (energy != 0)
        mean_motion = std::sqrt(total_mass / cube(semi_major_axis));
    else if (angular_momentum > 0)
        mean_motion = std::sqrt(total_mass / (2 * cube(periastron)));
    else
        mean_motion = std::sqrt(4.5 * total_mass);
    period = is_bound() ? two_pi / mean_motion : very_large;
}

real kepler::cos_true_anomaly_at(real r) const
{
    return ((1 + eccentricity) * periastron / r - 1) / eccentricity;
}

/// On the outgoing branch of a parabola or a radial orbit.
real kepler::anomaly_at_unit_eccentricity(real r, std::string_view label) const
{
    if (angular_momentum > 0) return 2 * std::acos(std::sqrt(std::min(1.0, periastron / r)));
    if (energy == 0) return r * std::sqrt(r);
    if (energy > 0) return inverse_cosh(r / semi_major_axis + 1);
    real c = 1 - r / semi_major_axis;
    check_cosine(*this, c, label);
    return std::acos(c);
}

void kepler::set_phase_from_state()
{
    const vec3 outward = rel_pos / separation;
    const bool is_radial = angular_momentum == 0;
    if (is_radial) normal_unit_vector = perpendicular_to(outward);

    true_anomaly = 0;
    if (eccentricity == 1) {
        true_anomaly = anomaly_at_unit_eccentricity(separation, "set_phase #2");
    } else if (eccentricity > 0) {
        real c = cos_true_anomaly_at(separation);
        check_cosine(*this, c, "set_phase #1");
        if (1 - c >= near_one) true_anomaly = std::acos(c);
    }
    if (true_anomaly > 0 && dot(rel_pos, rel_vel) < 0) true_anomaly = -true_anomaly;

    const real c = is_radial ? -1 : std::cos(true_anomaly);
    const real s = is_radial ? 0 : std::sin(true_anomaly);
    const vec3 forward = cross(normal_unit_vector, outward);
    longitudinal_unit_vector = c * outward - s * forward;
    transverse_unit_vector = s * outward + c * forward;

    predicted_true_anomaly = true_anomaly;
    pred_true_to_mean_anomaly();
    mean_anomaly = predicted_mean_anomaly;
    compute_periastron_passage_time();
}

void kepler::initialize_from_elements()
{
    const real e = eccentricity;
    if (e != 1) {
        energy = sign_of(e - 1) * total_mass / (2 * semi_major_axis);
        periastron = semi_major_axis * std::abs(1 - e);
    } else if (periastron != 0 || energy == 0) {
        energy = 0;
        semi_major_axis = very_large;
    } else {
        energy = sign_of(energy) * total_mass / (2 * semi_major_axis);
    }
    angular_momentum = std::sqrt(total_mass * periastron * (1 + e));
    set_mean_motion();

    compute_periastron_passage_time();
    transform_to_time(time);
}

void kepler::setup_orbit_from_elements(real at_time, real mass, real specific_energy, real e,
                                       real q, real at_mean_anomaly, int axis_code)
{
    time = at_time;
    total_mass = mass;
    energy = specific_energy;
    semi_major_axis = semi_major_axis_of(mass, energy);
    eccentricity = e;
    periastron = q;
    mean_anomaly = at_mean_anomaly;
    if (axis_code >= 1 && axis_code <= 3) set_axis_orientation(axis_code);
    initialize_from_elements();
}

void kepler::set_axis_orientation(int code)
{
    const int axis = code == 1 || code == 2 ? code - 1 : 2;
    longitudinal_unit_vector = transverse_unit_vector = {};
    longitudinal_unit_vector[axis] = 1;
    transverse_unit_vector[(axis + 1) % 3] = 1;
    normal_unit_vector = cross(longitudinal_unit_vector, transverse_unit_vector);
}

void kepler::randomize_orbit_orientation(int fixed_cos)
{
    const real cos_theta = fixed_cos != 0 ? sign_of(fixed_cos) : random_between(-1, 1);
    const real sin_theta = std::sqrt(1 - square(cos_theta));
    const real phi = random_between(0, two_pi);
    const real psi = random_between(0, two_pi);

    normal_unit_vector = {sin_theta * std::cos(phi), sin_theta * std::sin(phi), cos_theta};
    const vec3 across = perpendicular_to(normal_unit_vector);
    const real sense = cos_theta < 0 ? -1 : 1;
    longitudinal_unit_vector =
        std::cos(psi) * cross(across, normal_unit_vector) + std::sin(psi) * sense * across;
    transverse_unit_vector = cross(normal_unit_vector, longitudinal_unit_vector);
    initialize_from_elements();
}

}  // namespace quillon
