#pragma once

#include <memory>
#include <vector>

#include "node/dyn/dyn.h"

namespace quillon {

/// A binary whose orbit runs `kappa` times slower than the clock. Its elder component holds the
/// record, and may share it with the younger.
struct slow_binary_record {
    int kappa = 1;
    real t_init = 0;
    real t_apo = 0;
    // Time since t_init, prediction time and step, on the slow clock.
    real tau = 0;
    real tau_pred = 0;
    real dtau = 0;
    // The perturbing force, now and at the start of the step.
    vec3 acc_p, jerk_p;
    vec3 old_acc_p, old_jerk_p;
    bool record_flag = false;

    real slow_time(real t) const { return (t - t_init) / kappa; }
};

/// The force of one companion, now and at the start of the step.
struct companion_record {
    const node* companion = nullptr;
    vec3 acc, jerk;
    vec3 old_acc, old_jerk;
};

/// A particle that can be integrated: it has its own time and step, the force terms of the Hermite
/// scheme and a predicted state. It always keeps its chapters.
class _dyn_ : public node_class<_dyn_, dyn> {
public:
    explicit _dyn_(hydro_factory make_hydro = create_hydrobase,
                   star_factory make_star = create_starbase, bool /*keep_chapters*/ = true)
        : node_class(make_hydro, make_star, true)
    {
    }
    ~_dyn_() override;

    real get_time() const { return time; }
    /// False until a time is read or set.
    bool has_own_time() const { return time_is_known; }
    real get_timestep() const { return timestep; }
    real next_time() const { return time + timestep; }
    // These also set the slow clock.
    void set_time(real t);
    void set_timestep(real dt);
    // These leave the slow clock alone.
    void store_time(real t);
    void store_timestep(real dt) { timestep = dt; }

    real get_pot() const { return pot; }
    void set_pot(real new_pot) { pot = new_pot; }
    void add_pot(real extra) { pot += extra; }
    void clear_pot() { pot = 0; }

    const vec3& get_jerk() const { return jerk; }
    void set_jerk(const vec3& new_jerk) { jerk = new_jerk; }
    void add_jerk(const vec3& shift) { jerk += shift; }
    void multiply_jerk(real factor) { jerk *= factor; }
    void clear_jerk() { jerk = {}; }

    void set_forces(const vec3& new_acc, const vec3& new_jerk, real new_pot);
    void clear_forces() { set_forces({}, {}, 0); }

    // The forces at the start of the step, from which predictions are made.

    const vec3& get_old_acc() const { return old_acc; }
    void set_old_acc(const vec3& value) { old_acc = value; }
    void add_old_acc(const vec3& shift) { old_acc += shift; }
    void multiply_old_acc(real factor) { old_acc *= factor; }

    const vec3& get_old_jerk() const { return old_jerk; }
    void set_old_jerk(const vec3& value) { old_jerk = value; }
    void add_old_jerk(const vec3& shift) { old_jerk += shift; }
    void multiply_old_jerk(real factor) { old_jerk *= factor; }

    const vec3& get_fourth_order_term() const { return fourth_order_term; }

    /// Also those of the companions, and of the slow binary that this node holds.
    void save_start_of_step_forces();

    // A predictor does nothing if there is a prediction for its time or a later one.

    const vec3& get_pred_pos() const { return pred_pos; }
    const vec3& get_pred_vel() const { return pred_vel; }
    real get_t_pred() const { return t_pred; }
    /// Leaves the time of the prediction as it is.
    void set_prediction(const vec3& position, const vec3& velocity);
    void invalidate_prediction();
    void reset_prediction_to_current();

    /// A component of an unperturbed binary stays where it is.
    void predict_third_order(real t);
    void predict_fourth_order(real t);
    /// Mirrors the prediction of the elder sister in their centre of mass.
    void predict_as_younger_component();

    // Predicted to the system time.
    const vec3& predicted_pos_now();
    const vec3& predicted_vel_now();

    const std::shared_ptr<slow_binary_record>& get_slow() const { return slow; }
    void set_slow(std::shared_ptr<slow_binary_record> record) { slow = std::move(record); }
    int slow_down_factor() const { return slow ? slow->kappa : 1; }

    std::vector<companion_record>& get_companions() { return companions; }

    real get_node_radius() const override { return radius; }
    void set_node_radius(real new_radius) override { radius = new_radius; }

    void clear_pointers() override;
    /// Announces each system time that it reads on the error stream.
    void scan_dyn_story(std::istream& in) override;
    void write_dyn_story(std::ostream& out, bool alt_time_form, output_mode mode) override;
    bool has_finite_state() const override;

protected:
    bool read_dyn_line(const keyword_line& line) override;

    /// Whether the mode writes the predicted position and velocity in place of the current ones.
    static bool shows_prediction(output_mode mode) { return mode >= output_mode::predicted; }

private:
    static constexpr real no_prediction = -very_large;

    void write_time_line(std::ostream& out, output_mode mode) const;
    void swap_state_and_prediction();

    bool time_is_known = false;
    real time = 0;
    real timestep = 0;
    real pot = 0;
    vec3 jerk;
    vec3 old_acc;
    vec3 old_jerk;
    vec3 fourth_order_term;
    vec3 pred_pos;
    vec3 pred_vel;
    real t_pred = no_prediction;
    real radius = 0;
    std::shared_ptr<slow_binary_record> slow;
    std::vector<companion_record> companions;
};

inline constexpr node_factory create__dyn_ = create<_dyn_>;

}  // namespace quillon
