// The Dynamics lines of an hdyn.

#include <iostream>

#include "node/dyn/bound_mass.h"
#include "node/dyn/centers.h"
#include "node/dyn/hdyn/hdyn.h"
#include "std/big_endian.h"
#include "std/maths.h"
#include "std/quantities.h"

namespace quillon {

namespace {

/// Below this, a binary without an orbit is written as lightly perturbed.
constexpr real light_perturbation_sq = 1e-4;

bool read_slow_line(hdyn& n, const keyword_line& line)
{
    // The values that belong to no record are read and dropped.
    slow_binary_record unused;
    slow_binary_record& record = n.get_slow() ? *n.get_slow() : unused;

    if (line.keyword == "slow_kappa") {
        if (const int kappa = line.as_int(); kappa > 1) {
            n.set_slow(std::make_shared<slow_binary_record>());
            n.get_slow()->kappa = kappa;
            n.get_slow()->dtau = n.get_timestep() / kappa;
        }
    } else if (line.keyword == "slow_t_init") {
        record.t_init = line.as_real();
    } else if (line.keyword == "slow_t_apo") {
        record.t_apo = line.as_real();
    } else if (line.keyword == "slow_tau") {
        record.tau = record.tau_pred = line.as_real();
    } else {
        return false;
    }
    return true;
}

void print_time_and_step(const hdyn& n)
{
    std::cerr << "time = " << n.get_time() << "\ntimestep = " << n.get_timestep() << '\n';
}

void repair_timestep(hdyn& n)
{
    const real time = n.get_time();
    const real step = n.get_timestep();
    if (step <= 0 || std::fmod(time, step) == 0) return;

    std::cerr << " impossible timestep error \n";
    std::cerr.precision(15);
    print_time_and_step(n);
    std::cerr << "1.0/timestep = " << 1 / step
              << "\nfmod(time, timestep) = " << std::fmod(time, step)
              << "\n Perform correction... \n";

    // The margin keeps a power of two that was rounded down in writing from being halved.
    const real block_step = power_of_two_floor(1.1 * step, 1);
    const real excess = std::fmod(time, block_step);
    n.store_timestep(block_step);
    n.store_time(time - excess + (excess > block_step / 2 ? block_step : 0));
    print_time_and_step(n);
}

void write_star_lines(std::ostream& out, const starbase& attached, bool compact)
{
    write_int_line(out, "  S  =  ", static_cast<int>(attached.get_element_type()));
    if (compact) {
        out << "TL =\n";
        write_be_float(out, attached.get_t_eff());
        write_be_float(out, attached.get_l_eff());
    } else {
        write_real_line(out, "  T  =  ", attached.get_t_eff());
        write_real_line(out, "  L  =  ", attached.get_l_eff());
    }
}

void write_center_lines(std::ostream& out, hdyn& root)
{
    const standard_center center = find_standard_center(root);
    write_vector_line(out, "  center_pos  =  ", center.pos);
    write_vector_line(out, "  center_vel  =  ", center.vel);
    write_int_line(out, "  center_type  =  ", static_cast<int>(center.kind));

    if (dyn::field().get_external_field() == 0) return;
    refine_cluster_mass(root);
    if (const auto bound = stored_center(root, "bound_center")) {
        write_vector_line(out, "  bound_center_pos  =  ", bound->pos);
        write_vector_line(out, "  bound_center_vel  =  ", bound->vel);
    }
}

void write_escaper_lines(std::ostream& out, const hdyn& top_node)
{
    const story* const chapter = top_node.get_dyn_chapter();
    write_int_line(out, "  esc  =  ", has_quantity(chapter, "esc") && getiq(chapter, "esc") != 0);
    if (const auto time = find_real_quantity(chapter, "t_esc"))
        write_real_line(out, "t_esc  =  ", *time);
}

}  // namespace

void hdyn::scan_dyn_story(std::istream& in)
{
    // Without the notices of _dyn_.
    dyn::scan_dyn_story(in);  // NOLINT(bugprone-parent-virtual-call)
    repair_timestep(*this);
}

bool hdyn::read_dyn_line(const keyword_line& line)
{
    if (line.keyword == "steps") {
        steps = line.as_real();
    } else if (line.keyword == "dir_f") {
        dir_f = line.as_real();
    } else if (line.keyword == "indir_f") {
        indir_f = line.as_real();
    } else if (line.keyword == "dt_u") {
        dt_u = line.as_real();
    } else if (line.keyword == "full_u") {
        full_u = line.as_int() != 0;
    } else if (line.keyword == "v") {
        set_vel(line.as_vec3());
        pos_dot_vel = dot(get_pos(), get_vel());
    } else {
        return _dyn_::read_dyn_line(line) || read_slow_line(*this, line);
    }
    return true;
}

void hdyn::write_dyn_story(std::ostream& out, bool alt_time_form, output_mode mode)
{
    const bool compact = shared.compact_output && !is_full_form(mode);
    if (compact)
        write_state_block(out, mode);
    else
        _dyn_::write_dyn_story(out, alt_time_form, mode);
    if (is_full_form(mode)) write_integrator_lines(out);
    if (mode == output_mode::full) return;

    if (get_use_sstar() && get_starbase()) write_star_lines(out, *get_starbase(), compact);
    write_kep_line(out);
    if (mode == output_mode::defunct) write_int_line(out, "  defunct  =  ", 1);

    if (is_root_node())
        write_center_lines(out, *this);
    else if (shared.print_escapers && field().get_external_field() != 0 && !is_full_form(mode))
        write_escaper_lines(out, *top_level_ancestor());
}

void hdyn::write_integrator_lines(std::ostream& out) const
{
    write_real_line(out, "  steps  =  ", steps);
    write_real_line(out, "  dir_f  =  ", dir_f);
    write_real_line(out, "  indir_f  =  ", indir_f);
    if (has_kepler()) {
        write_int_line(out, "  full_u  =  ", full_u);
        write_real_line(out, "  dt_u  =  ", dt_u);
    }
    if (get_slow() && !get_prev_sister()) {
        write_int_line(out, "  slow_kappa  =  ", get_slow()->kappa);
        write_real_line(out, "  slow_t_init  =  ", get_slow()->t_init);
        write_real_line(out, "  slow_t_apo  =  ", get_slow()->t_apo);
        write_real_line(out, "  slow_tau  =  ", get_slow()->tau);
    }
}

void hdyn::write_state_block(std::ostream& out, output_mode mode) const
{
    if (is_root_node()) write_real_line(out, "  system_time  =  ", get_real_system_time());
    out << "tmpv =\n";
    write_be_double(out, get_system_time());
    write_be_double(out, get_mass());
    write_be_vector(out, shows_prediction(mode) ? get_pred_pos() : get_pos());
    write_be_vector(out, shows_prediction(mode) ? get_pred_vel() : get_vel());
}

void hdyn::write_kep_line(std::ostream& out) const
{
    constexpr std::string_view label = "  kep  =  ";
    if (has_kepler())
        write_int_line(out, label, static_cast<int>(kepler_marker::unperturbed));
    else if (!is_root_node() && !is_top_node() && perturbation_sq < light_perturbation_sq)
        write_int_line(out, label, static_cast<int>(kepler_marker::lightly_perturbed));
}

bool hdyn::has_finite_state() const
{
    const auto& record = get_slow();
    return _dyn_::has_finite_state() && is_finite({steps, dir_f, indir_f}) && std::isfinite(dt_u) &&
           (!record || is_finite({record->t_init, record->t_apo, record->tau}));
}

}  // namespace quillon
