/*
 * Predicts where a body on a conic orbit will be, and moves it there. A prediction fills the
 * predicted members and pred_time; commit_prediction then makes them the current state. Starting
 * from a time, the mean anomaly goes through Kepler's equation to an anomaly and a separation, and
 * these give position and velocity. Starting from a radius, the true anomaly comes first and is
 * turned back into a mean anomaly and a time. The sign of the energy selects ellipse, hyperbola or
 * parabola, and an angular momentum of 0 a motion along a line.
 */
#include <algorithm>
#include <iostream>

#include "node/dyn/kepler.h"
#include "std/errors.h"
#include "std/text.h"

namespace quillon {

namespace {

void check_within_asymptotes(real true_anomaly, real e)
{
    // The separation becomes infinite where 1 + e cos f = 0. For e = 2 that is at f = pi - pi/3,
    // about 2.094 on either side.
    const real limit = pi - std::acos(1 / e);
    if (!(std::abs(true_anomaly) > limit)) return;
    exit_with_message(concat(
        "pred_true_to_mean_anomaly: hyp. true anom. = ", true_anomaly,
        true_anomaly < 0 ? " < minimum = " : " > maximum = ", std::copysign(limit, true_anomaly)));
}

real elliptic_mean_anomaly(real true_anomaly, real e)
{
    // On a radial orbit, e = 1, the true anomaly already holds the eccentric one and is used
    // unchanged.
    real x = true_anomaly;
    // Taking atan2 of the half angles avoids an infinite tangent at f = pi. For e = 0.6 and f =
    // pi/2 the ratio is 0.5, so x = 0.927 and the mean anomaly is 0.927 - 0.6 * 0.8 = 0.447.
    if (e < 1)
        x = 2 * std::atan2(std::sqrt(1 - e) * std::sin(true_anomaly / 2),
                           std::sqrt(1 + e) * std::cos(true_anomaly / 2));
    return x - e * std::sin(x);
}

real hyperbolic_mean_anomaly(real true_anomaly, real e)
{
    real x = true_anomaly;
    if (e > 1) {
        // Inside the asymptotes the argument of atanh below stays between -1 and 1, so the check
        // has to come first.
        check_within_asymptotes(true_anomaly, e);
        x = 2 * std::atanh(std::sqrt((e - 1) / (e + 1)) * std::tan(true_anomaly / 2));
    }
    return e * std::sinh(x) - x;
}

/// From the energy; never negative.
real radial_speed(const kepler& orbit, real r)
{
    // Twice the kinetic energy per unit mass; taking off the transverse part leaves the radial
    // one. At a turning point the two nearly cancel, and rounding could put a negative number
    // under the root.
    const real speed_sq = 2 * (orbit.total_mass / r + orbit.energy);
    return std::sqrt(std::max(0.0, speed_sq - square(orbit.angular_momentum / r)));
}

}  // namespace

void kepler::pred_true_to_mean_anomaly()
{
    if (energy < 0) {
        predicted_mean_anomaly = elliptic_mean_anomaly(predicted_true_anomaly, eccentricity);
    } else if (energy > 0) {
        predicted_mean_anomaly = hyperbolic_mean_anomaly(predicted_true_anomaly, eccentricity);
    } else if (angular_momentum > 0) {
        // Barker's equation: at a true anomaly of pi/2, d = 1 and the mean anomaly is 4/3.
        const real d = std::tan(predicted_true_anomaly / 2);
        predicted_mean_anomaly = d + cube(d) / 3;
    } else {
        // A radial orbit of zero energy uses one number for both anomalies, with separation
        // |m|^(2/3).
        predicted_mean_anomaly = predicted_true_anomaly;
    }
}

void kepler::mean_anomaly_to_pred_state()
{
    const real m = predicted_mean_anomaly;
    const real a = semi_major_axis;
    const real e = eccentricity;

    if (get_alternate_solver() && is_bound() && angular_momentum != 0) {
        // This way never finds the true anomaly itself, and leaves it as it was.
        const real x = solve_roughly(m, e);
        const real r = predicted_separation = a * (1 - e * std::cos(x));
        // The orbit sweeps its area pi a b in one period at the rate L / 2, hence b = L P / (2 pi
        // a).
        const real semi_minor_axis = angular_momentum * period / (two_pi * a);
        return to_pred_rel_pos_vel(a * (std::cos(x) - e) / r, semi_minor_axis * std::sin(x) / r);
    }

    if (energy < 0) {
        const kepler_solution solution = keplerseq(m, e);
        predicted_true_anomaly = solution.true_anomaly;
        predicted_separation = a * (1 - e * std::cos(solution.eccentric_anomaly));
    } else if (energy > 0) {
        const kepler_solution solution = keplershypeq(m, e);
        predicted_true_anomaly = solution.true_anomaly;
        predicted_separation = a * (e * std::cosh(solution.eccentric_anomaly) - 1);
    } else if (angular_momentum > 0) {
        const real d = solve_parabolic_equation(m);
        predicted_true_anomaly = 2 * std::atan(d);
        predicted_separation = periastron * (1 + square(d));
    } else {
        predicted_true_anomaly = m;
        // The cube root keeps the sign and the square drops it: m = -8, on the way in, gives a
        // separation of 4.
        predicted_separation = square(std::cbrt(m));
    }
    pred_state_at_anomaly();
}

void kepler::pred_state_at_anomaly()
{
    // Expects predicted_separation to be set already. Without angular momentum the angle says
    // nothing of the direction, and only the sign of the anomaly counts.
    if (angular_momentum > 0)
        to_pred_rel_pos_vel(std::cos(predicted_true_anomaly), std::sin(predicted_true_anomaly));
    else
        to_pred_rel_pos_vel_linear(predicted_true_anomaly);
}

void kepler::to_pred_rel_pos_vel(real cos_true_anomaly, real sin_true_anomaly)
{
    const real c = cos_true_anomaly;
    const real s = sin_true_anomaly;
    const real r = predicted_separation;
    const vec3 outward = c * longitudinal_unit_vector + s * transverse_unit_vector;
    const vec3 forward = -s * longitudinal_unit_vector + c * transverse_unit_vector;

    // The first form loses its digits on a nearly radial orbit, the second near a turning point.
    constexpr real nearly_radial = 1e-6;
    // A positive sine means that the body is moving outward, so it also supplies the sign for the
    // second form, which knows only the size of the speed.
    const real radial_velocity = periastron > nearly_radial * r
                                     ? total_mass * eccentricity * s / angular_momentum
                                     : std::copysign(radial_speed(*this, r), s);
    predicted_rel_pos = r * outward;
    predicted_rel_vel = radial_velocity * outward + angular_momentum / r * forward;
}

void kepler::to_pred_rel_pos_vel_linear(real anomaly)
{
    const real r = predicted_separation;
    // The longitudinal vector points to periastron, so a radial orbit lies wholly on the opposite
    // side. A velocity along minus this vector is therefore outgoing, which belongs to a positive
    // anomaly.
    predicted_rel_pos = -r * longitudinal_unit_vector;
    if (r > 0) {
        const real speed = radial_speed(*this, r);
        predicted_rel_vel = (anomaly < 0 ? speed : -speed) * longitudinal_unit_vector;
    } else {
        print_warning("to_pred_rel_pos_vel_linear: r <= 0");
        predicted_rel_vel = very_large * transverse_unit_vector;
    }
}

real kepler::commit_prediction()
{
    // The time is set before align_periastron_passage, which counts the orbits up to it.
    time = pred_time;
    rel_pos = predicted_rel_pos;
    rel_vel = predicted_rel_vel;
    separation = predicted_separation;
    true_anomaly = predicted_true_anomaly;
    mean_anomaly = predicted_mean_anomaly;
    align_periastron_passage();
    return time;
}

void kepler::compute_periastron_passage_time()
{
    // The mean anomaly is 0 at periastron and grows at the rate mean_motion. A negative one puts
    // the passage in the future.
    time_of_periastron_passage = time - mean_anomaly / mean_motion;
}

void kepler::align_periastron_passage()
{
    // Keeps the latest passage that is not after the present time. With period 2 and time 10.5, a
    // passage at 3 moves by floor(3.75) = 3 periods to 9, and one at 12 moves back to 10.
    if (is_bound())
        time_of_periastron_passage +=
            period * std::floor((time - time_of_periastron_passage) / period);
}

real kepler::pred_advance_to_time(real t)
{
    // This is not reduced, so after a commit the mean anomaly may span many orbits;
    // pred_time_of_anomaly allows for that.
    predicted_mean_anomaly = (t - time) * mean_motion + mean_anomaly;
    pred_time = t;
    mean_anomaly_to_pred_state();
    return predicted_separation;
}

real kepler::pred_periastron_at(real t)
{
    predicted_true_anomaly = predicted_mean_anomaly = 0;
    predicted_separation = periastron;
    pred_state_at_anomaly();
    return pred_time = t;
}

real kepler::pred_apastron_at(real t)
{
    predicted_true_anomaly = predicted_mean_anomaly = pi;
    predicted_separation = semi_major_axis * (1 + eccentricity);
    // Exact values are passed because the sine of a rounded pi is not 0. This serves a radial
    // ellipse too.
    to_pred_rel_pos_vel(-1, 0);
    return pred_time = t;
}

real kepler::pred_advance_to_periastron()
{
    real t = time_of_periastron_passage;
    if (!is_bound()) {
        if (true_anomaly > 0)
            report_kepler_trouble("pred_advance_to_periastron: outgoing hyperbolic orbit");
    } else if (t < time) {
        // The fewest whole periods that reach the present: from 9 with period 2 at time 10.5,
        // ceil(0.75) = 1 gives 11. A passage exactly now is taken as it is.
        t += period * std::ceil((time - t) / period);
        if (t < time)
            std::cerr << "kepler::pred_advance_to_periastron(): shouldn't happen!\n"
                      << "pred_time = " << t << ",  time = " << time
                      << ",  n_orbits = 0,  pred_time-time = " << t - time << '\n';
    }
    return pred_periastron_at(t);
}

real kepler::pred_return_to_periastron()
{
    if (!is_bound() && true_anomaly < 0)
        report_kepler_trouble("pred_return_to_periastron: incoming hyperbolic orbit");
    // On a bound orbit align_periastron_passage has kept this at or before the present.
    return pred_periastron_at(time_of_periastron_passage);
}

real kepler::pred_advance_to_apastron()
{
    if (!is_bound()) report_kepler_trouble("pred_advance_to_apastron: hyperbolic orbit");
    // Counts from the latest passage and needs a true anomaly in [-pi, pi). A negative one means
    // that this orbit's apastron is past: with period 2 and a passage at 9, the next is at 12
    // instead of 10.
    const real angle = true_anomaly < 0 ? 3 * pi : pi;
    return pred_apastron_at(time_of_periastron_passage + angle / mean_motion);
}

real kepler::pred_return_to_apastron()
{
    if (!is_bound()) report_kepler_trouble("pred_return_to_apastron: hyperbolic orbit");
    // The same passage at 9 gives an apastron at 10 if the body is already past it, else the
    // earlier one at 8.
    const real angle = true_anomaly < 0 ? pi : -pi;
    return pred_apastron_at(time_of_periastron_passage + angle / mean_motion);
}

real kepler::pred_turning_point(bool is_apastron, int direction)
{
    if (is_apastron) return direction > 0 ? pred_advance_to_apastron() : pred_return_to_apastron();
    return direction > 0 ? pred_advance_to_periastron() : pred_return_to_periastron();
}

/// When the predicted true anomaly is next reached in this direction. An unbound orbit reaches it
/// only once, in whichever direction.
real kepler::pred_time_of_anomaly(int direction)
{
    pred_true_to_mean_anomaly();
    real orbits_to_add = 0;
    if (is_bound()) {
        // Mean anomalies are compared along the direction of travel, in orbits. Going forward from
        // 7 pi to pi / 2 gives -3.25, so 4 periods are added and the time is 0.75 periods ahead.
        // Going back gives 3.25, so the target is shifted by 3 orbits and lies 0.25 periods
        // behind.
        const real orbits_ahead = direction * (predicted_mean_anomaly - mean_anomaly) / two_pi;
        if (orbits_ahead > 1)
            predicted_mean_anomaly -= direction * two_pi * (std::ceil(orbits_ahead) - 1);
        else if (orbits_ahead < 0)
            orbits_to_add = direction * std::ceil(-orbits_ahead);
    }
    pred_time = time + (predicted_mean_anomaly - mean_anomaly) / mean_motion;
    return pred_time += orbits_to_add * period;
}

real kepler::pred_transform_to_radius(real r, int direction)
{
    if (is_bound()) {
        // The turning point functions decide by the sign of the true anomaly, which means
        // something only in the reduced range. This changes the current state even before a
        // commit.
        true_anomaly = reduced_angle(true_anomaly);
    } else if (r < separation && direction * true_anomaly > 0) {
        // In this direction the body only recedes from periastron. If the trouble is not fatal,
        // the radius is taken on the other branch, and the time lies the opposite way.
        report_kepler_trouble("pred_transform_to_radius: unbound orbit inside target radius");
        std::cerr << "Mapping to " << (direction > 0 ? "incoming" : "outgoing") << " branch.\n";
    }
    if (r < periastron) {
        if (get_kepler_tolerance_level() < 2)
            fatal_error("pred_transform_to_radius: r < periastron");
        r = periastron;
    }

    real anomaly = 0;
    if (eccentricity == 1) {
        anomaly = anomaly_at_unit_eccentricity(r, "pred_transform_to_radius #2");
    } else {
        // A circle has no phase for a radius: it gets a cosine that is out of range.
        real c = eccentricity > 0 && r > 0 ? cos_true_anomaly_at(r) : 2;
        // A radius treated as a turning point takes its time from the passage itself: apastron for
        // a cosine up to 0, else periastron.
        if (check_cosine(*this, c, "pred_transform_to_radius #1"))
            return pred_turning_point(c <= 0, direction);
        anomaly = std::acos(c);
    }

    predicted_separation = r;
    // Separation grows with time on the outgoing branch, where the anomaly is positive. From
    // separation 1 to radius 2, going forward ends on that branch and going back on the incoming
    // one.
    predicted_true_anomaly = (r - separation) * direction < 0 ? -anomaly : anomaly;
    pred_state_at_anomaly();
    return pred_time_of_anomaly(direction);
}

real kepler::transform_to_time(real t)
{
    pred_advance_to_time(t);
    commit_prediction();
    return separation;
}

real kepler::advance_to_periastron()
{
    // The passage is set outright: aligning it could round to the one before.
    time_of_periastron_passage = pred_advance_to_periastron();
    // The time now equals the passage just set, so the alignment inside the commit adds floor(0) =
    // 0 periods.
    return commit_prediction();
}

real kepler::return_to_periastron()
{
    pred_return_to_periastron();
    return commit_prediction();
}

real kepler::advance_to_apastron()
{
    pred_advance_to_apastron();
    return commit_prediction();
}

real kepler::return_to_apastron()
{
    pred_return_to_apastron();
    return commit_prediction();
}

real kepler::advance_to_radius(real r)
{
    pred_advance_to_radius(r);
    return commit_prediction();
}

real kepler::return_to_radius(real r)
{
    pred_return_to_radius(r);
    return commit_prediction();
}

}  // namespace quillon
