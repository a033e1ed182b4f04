/*
 * Keeps a particle's time, forces and predicted state consistent, and reads and writes them as
 * text. The predictors extrapolate from the current position and velocity with the forces saved at
 * the start of the step. t_pred tells how far the stored prediction reaches, and the third- and
 * fourth-order predictors return early on the strength of it. Where there is a slow binary record,
 * set_time, set_timestep and the third-order predictor keep its slower clock in step.
 */
#include "node/dyn/_dyn_/_dyn_.h"

#include <iostream>

#include "node/dyn/_dyn_/hermite_scheme.h"
#include "std/precision.h"

namespace quillon {

_dyn_::~_dyn_()
{
    // Either sister may share the record, and she must not keep it once this component is gone.
    for (_dyn_* const sister : {get_prev_sister(), get_next_sister()})
        if (slow.use_count() > 1 && get_parent() && sister && sister->slow == slow)
            sister->slow.reset();
}

void _dyn_::store_time(real t)
{
    time = t;
    time_is_known = true;
}

void _dyn_::set_time(real t)
{
    store_time(t);
    // With t_init 1 and kappa 4, time 3 gives tau = (3 - 1) / 4 = 0.5.
    if (slow) slow->tau = slow->slow_time(t);
}

void _dyn_::set_timestep(real dt)
{
    store_timestep(dt);
    if (slow) slow->dtau = dt / slow->kappa;
}

void _dyn_::set_forces(const vec3& new_acc, const vec3& new_jerk, real new_pot)
{
    set_acc(new_acc);
    jerk = new_jerk;
    pot = new_pot;
}

void _dyn_::save_start_of_step_forces()
{
    // Call this after set_forces, which changes only the present values and leaves the saved ones
    // behind.
    old_acc = get_acc();
    old_jerk = jerk;
    // A binary's perturbation lies in the record of its elder component, so the parent reaches it
    // through its first daughter.
    if (has_daughters() && get_first_daughter()->slow) {
        slow_binary_record& inner = *get_first_daughter()->slow;
        inner.old_acc_p = inner.acc_p;
        inner.old_jerk_p = inner.jerk_p;
    }
    for (companion_record& companion : companions) {
        companion.old_acc = companion.acc;
        companion.old_jerk = companion.jerk;
    }
}

void _dyn_::set_prediction(const vec3& position, const vec3& velocity)
{
    pred_pos = position;
    pred_vel = velocity;
}

void _dyn_::invalidate_prediction()
{
    t_pred = no_prediction;
    if (slow) slow->tau_pred = no_prediction;
}

void _dyn_::reset_prediction_to_current()
{
    set_prediction(get_pos(), get_vel());
    t_pred = time;
    if (slow) slow->tau_pred = slow->tau;
}

void _dyn_::predict_third_order(real t)
{
    // Tested before t_pred, so each call refreshes the prediction, and t_pred becomes the node's
    // own time, not t.
    if (has_kepler()) {
        reset_prediction_to_current();
        return;
    }
    // A prediction made before the state or saved forces changed would also pass for valid here,
    // unless invalidate_prediction has lowered t_pred.
    if (t <= t_pred) return;

    // With t_init 0, kappa 4 and tau 1, a prediction to time 6 advances the orbit by 6 / 4 - 1 =
    // 0.5.
    const real dt = slow ? slow->slow_time(t) - slow->tau : t - time;
    pred_pos = predicted_position(get_pos(), get_vel(), old_acc, old_jerk, dt);
    pred_vel = predicted_velocity(get_vel(), old_acc, old_jerk, dt);
    t_pred = t;
    if (slow) slow->tau_pred = slow->slow_time(t);
}

void _dyn_::predict_fourth_order(real t)
{
    if (t <= t_pred) return;

    // The term is an 18th of the jerk's derivative.
    const real dt = t - time;
    // The factors 4.5 and 6 turn the 18th into the quarter and the third that a Taylor series
    // needs: dt^4 / 24 of the derivative in position, dt^3 / 6 in velocity.
    const vec3 change = dt * fourth_order_term;
    pred_pos = predicted_position(get_pos(), get_vel(), old_acc, old_jerk + 4.5 * change, dt);
    pred_vel = predicted_velocity(get_vel(), old_acc, old_jerk + 6 * change, dt);
    t_pred = t;
}

void _dyn_::predict_as_younger_component()
{
    // Needs an elder sister who is already predicted. With masses 3 and 1, an elder at x = 1 puts
    // this one at x = -3.
    const _dyn_& elder = *get_prev_sister();
    const real lever = -elder.get_mass() / get_mass();
    set_prediction(lever * elder.pred_pos, lever * elder.pred_vel);
    t_pred = elder.t_pred;
}

const vec3& _dyn_::predicted_pos_now()
{
    predict_third_order(get_system_time());
    return pred_pos;
}

const vec3& _dyn_::predicted_vel_now()
{
    predict_third_order(get_system_time());
    return pred_vel;
}

void _dyn_::clear_pointers()
{
    slow.reset();
    companions.clear();
    dyn::clear_pointers();
}

void _dyn_::scan_dyn_story(std::istream& in)
{
    bool extended_time = false;
    read_keyword_lines(in, ")Dynamics", [&](const keyword_line& line) {
        if (!read_dyn_line(line)) append_line(get_dyn_chapter(), line.text);
        if (line.keyword == "system_time")
            std::cerr << "_dyn_::scan_dyn_story: reading " << (extended_time ? "xreal" : "real")
                      << " time data\nsystem_time = " << get_system_time() << ' ';
        // Set last, so that the message for a system_time line depends on the line just before it.
        extended_time = line.keyword == "real_system_time";
    });
}

bool _dyn_::read_dyn_line(const keyword_line& line)
{
    if (line.keyword == "t")
        store_time(line.as_real());
    else if (line.keyword == "dt")
        store_timestep(line.as_real());
    else if (line.keyword == "a")
        set_acc(line.as_vec3());
    else if (line.keyword == "pot")
        pot = line.as_real();
    else if (line.keyword == "R_eff")
        radius = line.as_real();
    else
        return dyn::read_dyn_line(line);
    return true;
}

void _dyn_::write_dyn_story(std::ostream& out, bool alt_time_form, output_mode mode)
{
    if (!is_root_node()) write_time_line(out, mode);
    // The base class writes the current state, so the prediction takes its place for that call;
    // the second swap undoes the first.
    if (shows_prediction(mode)) swap_state_and_prediction();
    dyn::write_dyn_story(out, alt_time_form, mode);
    if (shows_prediction(mode)) swap_state_and_prediction();
    if (is_root_node()) write_time_line(out, mode);

    if (mode != output_mode::full) return;
    write_vector_line(out, "  a  =  ", get_acc());
    write_real_line(out, "  pot  =  ", pot);
    write_real_line(out, "  dt =  ", timestep);
    write_real_line(out, "  R_eff  =  ", radius);
}

void _dyn_::write_time_line(std::ostream& out, output_mode mode) const
{
    constexpr int short_time_digits = 15;
    constexpr int default_digits = -1;
    const bool is_short = mode != output_mode::full;
    if (is_short) set_output_precision(short_time_digits);
    write_real_line(out, "  t  =  ", is_short ? get_system_time() : time);
    if (is_short) set_output_precision(default_digits);
}

void _dyn_::swap_state_and_prediction()
{
    const vec3 position = get_pos();
    const vec3 velocity = get_vel();
    set_pos(pred_pos);
    set_vel(pred_vel);
    set_prediction(position, velocity);
}

bool _dyn_::has_finite_state() const
{
    return dyn::has_finite_state() && is_finite(get_acc()) && is_finite(pred_pos) &&
           is_finite(pred_vel) && std::isfinite(time) && std::isfinite(timestep) &&
           std::isfinite(pot) && std::isfinite(radius);
}

}  // namespace quillon
