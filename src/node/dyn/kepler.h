#pragma once

#include <iosfwd>
#include <string_view>

#include "node/dyn/kepler_equation.h"
#include "std/story.h"
#include "std/vec3.h"

namespace quillon {

/// The relative orbit of two point masses, with G = 1: an ellipse, a parabola or a hyperbola, or a
/// radial orbit (e = 1, no angular momentum) of any energy. Set the members that one of the
/// initialisers needs and call it; the total mass and the separation must be above 0.
///
/// A prediction fills the predicted state only; commit_prediction makes it the current one.
class kepler {
public:
    real total_mass = 0;
    /// Per unit reduced mass, as is the angular momentum.
    real energy = 0;
    real angular_momentum = 0;
    real mean_motion = 0;
    /// very_large unless the orbit is bound.
    real period = 0;

    vec3 normal_unit_vector;
    /// Towards periastron.
    vec3 longitudinal_unit_vector;
    vec3 transverse_unit_vector;

    /// Positive for a hyperbola too; very_large for a parabola.
    real semi_major_axis = 0;
    real eccentricity = 0;
    real periastron = 0;
    /// Of a bound orbit, the last passage once a prediction was committed; until then the nearest.
    real time_of_periastron_passage = 0;

    real time = 0;
    /// Of the second body, seen from the first.
    vec3 rel_pos;
    vec3 rel_vel;
    real separation = 0;
    /// On a radial orbit it holds the eccentric anomaly, or r^1.5 at zero energy.
    real true_anomaly = 0;
    real mean_anomaly = 0;

    real pred_time = 0;
    vec3 predicted_rel_pos;
    vec3 predicted_rel_vel;
    real predicted_separation = 0;
    real predicted_true_anomaly = 0;
    real predicted_mean_anomaly = 0;

    /// initialize_from_pos_and_vel sets eccentricities below this to 0.
    real circular_binary_limit = 0;

    bool is_bound() const { return energy < 0; }
    /// very_large unless the orbit is bound.
    real apastron() const { return is_bound() ? semi_major_axis * (1 + eccentricity) : very_large; }

    // Setting up (kepler.cpp).

    /// Sets all that initialize_from_pos_and_vel needs.
    void set_state(real at_time, real mass, const vec3& pos, const vec3& vel);

    /// Finds the elements and, unless `elements_only`, the orientation and the phase. At tolerance
    /// level 0, finding the phase at a turning point can be fatal through rounding.
    void initialize_from_pos_and_vel(bool elements_only = false,
                                     bool report_circularisation = true);

    /// Finds the state from the total mass, semi-major axis, eccentricity, time, mean anomaly and
    /// orientation. For e = 1 the periastron tells a parabola from a radial orbit, and the sign of
    /// the energy which radial orbit it is.
    void initialize_from_elements();

    /// Sets the members and calls initialize_from_elements. An `axis_code` of 1, 2 or 3 sets the
    /// orientation too.
    void setup_orbit_from_elements(real at_time, real mass, real specific_energy, real e, real q,
                                   real at_mean_anomaly, int axis_code = 0);

    /// Puts periastron on the x axis of the xy plane (1), on y of yz (2) or on z of zx.
    void set_axis_orientation(int code);

    /// Draws the cosine of the inclination, unless it is fixed at 1 or -1, and then two angles.
    /// Ends with initialize_from_elements.
    void randomize_orbit_orientation(int fixed_cos = 0);

    // Predictions (kepler_predictions.cpp). Those to a time return the separation, the others the
    // time. The ones to an apastron, and back to a periastron, count from the last periastron
    // passage: on a freshly initialised orbit, call align_periastron_passage first.

    real pred_advance_to_time(real t);
    real pred_advance_to_periastron();
    real pred_return_to_periastron();
    real pred_advance_to_apastron();
    real pred_return_to_apastron();
    real pred_advance_to_radius(real r) { return pred_transform_to_radius(r, +1); }
    real pred_return_to_radius(real r) { return pred_transform_to_radius(r, -1); }
    /// Forward in time for direction +1, backward for -1.
    real pred_transform_to_radius(real r, int direction);

    // The same, committed.
    real transform_to_time(real t);
    real advance_to_periastron();
    real return_to_periastron();
    real advance_to_apastron();
    real return_to_apastron();
    real advance_to_radius(real r);
    real return_to_radius(real r);

    // The steps of a prediction.
    void pred_true_to_mean_anomaly();
    void mean_anomaly_to_pred_state();
    void to_pred_rel_pos_vel(real cos_true_anomaly, real sin_true_anomaly);
    void to_pred_rel_pos_vel_linear(real anomaly);
    /// Returns the new time.
    real commit_prediction();
    void compute_periastron_passage_time();
    void align_periastron_passage();

    // Reports (kepler_print.cpp).

    void print_kepler(std::ostream& out) const;
    void print_kepler_phase(std::ostream& out) const;
    void print_orbit_elements(std::ostream& out) const;
    void write_kepler_to_story(story* chapter) const;

private:
    void snap_to_limiting_orbit();
    void set_mean_motion();
    void set_shape_from_state(bool report_circularisation);
    void set_phase_from_state();

    real cos_true_anomaly_at(real r) const;
    real anomaly_at_unit_eccentricity(real r, std::string_view label) const;
    void pred_state_at_anomaly();
    real pred_periastron_at(real t);
    real pred_apastron_at(real t);
    real pred_turning_point(bool is_apastron, int direction);
    real pred_time_of_anomaly(int direction);
};

/// Brings a cosine that was derived from the orbit's elements into [-1, 1], as far as the tolerance
/// level allows, and tells whether it had to. Beyond that it prints the orbit and is fatal.
bool check_cosine(const kepler& orbit, real& c, std::string_view label);

}  // namespace quillon
