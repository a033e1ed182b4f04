#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "node/dyn/_dyn_/_dyn_.h"
#include "node/dyn/hdyn/integrator_parameters.h"

namespace quillon {

/// What all hdyns share, as at the start of a program.
struct hdyn_class_values {
    integrator_parameters parameters;
    bool compact_output = false;
    bool print_escapers = false;
};

/// A particle of a hierarchical snapshot, in which every group is a binary and the state and force
/// terms of a component are relative to its parent. It knows its neighbours and perturbers, which it
/// does not own: whoever destroys a node has the others forget it first.
class hdyn : public node_class<hdyn, _dyn_> {
public:
    using node_class::node_class;

    /// Of a binary component; negative if none has been computed.
    real get_perturbation_sq() const { return perturbation_sq; }
    void set_perturbation_sq(real value) { perturbation_sq = value; }

    /// Whether the orbit of its binary is fully unperturbed, and the step along that orbit.
    bool get_full_u() const { return full_u; }
    void set_full_u(bool fully_unperturbed) { full_u = fully_unperturbed; }
    real get_dt_u() const { return dt_u; }
    void set_dt_u(real step) { dt_u = step; }

    real current_step() const { return has_kepler() ? dt_u : get_timestep(); }
    real next_step_time() const { return get_time() + current_step(); }

    /// As it was when the velocity was read.
    real get_pos_dot_vel() const { return pos_dot_vel; }
    /// Whether outward motion has turned into inward motion.
    bool radial_turn_test() const { return pos_dot_vel < 0 && earlier_pos_dot_vel >= 0; }

    // The nearest neighbour, the nearest candidate for a collision and a spare third, each null if
    // unknown, and their squared distances.

    hdyn* get_nn() const { return nn; }
    void set_nn(hdyn* neighbour) { nn = neighbour; }
    real get_d_nn_sq() const { return d_nn_sq; }
    void set_d_nn_sq(real distance_sq) { d_nn_sq = distance_sq; }

    hdyn* get_coll() const { return coll; }
    void set_coll(hdyn* neighbour) { coll = neighbour; }
    real get_d_coll_sq() const { return d_coll_sq; }
    void set_d_coll_sq(real distance_sq) { d_coll_sq = distance_sq; }

    hdyn* get_aux_neighbour() const { return aux_neighbour; }
    void set_aux_neighbour(hdyn* neighbour) { aux_neighbour = neighbour; }
    real get_d_aux_neighbour_sq() const { return d_aux_neighbour_sq; }
    void set_d_aux_neighbour_sq(real distance_sq) { d_aux_neighbour_sq = distance_sq; }

    // The particles that perturb this node's binary are the first n_perturbers of its list.

    static constexpr std::size_t max_perturbers = 256;

    /// All max_perturbers places, or none if there is no list.
    std::span<hdyn*> get_perturber_list() { return perturber_list; }
    int get_n_perturbers() const { return n_perturbers; }
    /// Warns if this is a leaf.
    void set_n_perturbers(int n);
    void clear_n_perturbers() { n_perturbers = 0; }
    bool get_valid_perturbers() const { return valid_perturbers; }
    void set_valid_perturbers(bool valid) { valid_perturbers = valid; }
    /// Starts a list that is empty and not yet valid.
    void new_perturber_list();
    void remove_perturber_list();

    /// Drops every reference to a node that is about to be destroyed.
    void forget(const hdyn& other);

    // Counts of the steps taken, and of the direct and indirect force evaluations.

    real get_steps() const { return steps; }
    real get_dir_f() const { return dir_f; }
    real get_indir_f() const { return indir_f; }
    void add_steps(real count) { steps += count; }
    void add_dir_f(real count) { dir_f += count; }
    void add_indir_f(real count) { indir_f += count; }

    // Free for an integrator's own use.

    bool get_aux_flag() const { return aux_flag; }
    void set_aux_flag(bool flag) { aux_flag = flag; }
    void clear_aux_flag() { aux_flag = false; }
    real get_aux_real() const { return aux_real; }
    void set_aux_real(real value) { aux_real = value; }
    void* get_aux_pointer() const { return aux_pointer; }
    void set_aux_pointer(void* pointer) { aux_pointer = pointer; }

    // One of each for the whole program.

    static integrator_parameters& parameters() { return shared.parameters; }

    /// Whether the short form of a snapshot is written with the binary blocks of stream_pack.
    static bool compact_output_on() { return shared.compact_output; }
    static void use_compact_output(bool use) { shared.compact_output = use; }

    /// Whether the short form marks the particles that have escaped into an external field.
    static void enable_escaper_lines(bool enable) { shared.print_escapers = enable; }

    /// Returns the parameters and the output flags to their values at the start of a program.
    static void reset_class_values() { shared = {}; }

    // Level 0 gives just the partner, 1 a whole line, and 2 adds the distance.
    void print_nn(int level, std::ostream& out) const;
    void print_coll(int level, std::ostream& out) const;

    /// Nearest first, ten to a line; each line starts with the prefix.
    void print_perturber_list(std::ostream& out, std::string_view prefix = "");

    /// Reports the orbit of this node and its nearest neighbour if they are bound by more than
    /// `energy_cut`, in units of kT or, where that is 0, per unit of reduced mass. Returns whether
    /// it did; of two mutual neighbours only one does.
    bool print_neighbour_info(real energy_cut, const binary_report& report, int level) override;
    real print_binary_info(bool verbose, int indent) override;

    void clear_pointers() override;
    void print_class_parameters(std::ostream& out) const override;
    /// Moves a time that is no multiple of the step onto a block step, and reports that.
    void scan_dyn_story(std::istream& in) override;
    void write_dyn_story(std::ostream& out, bool alt_time_form, output_mode mode) override;
    bool has_finite_state() const override;

protected:
    bool read_dyn_line(const keyword_line& line) override;

private:
    void write_integrator_lines(std::ostream& out) const;
    void write_state_block(std::ostream& out, output_mode mode) const;
    void write_kep_line(std::ostream& out) const;

    static inline hdyn_class_values shared;

    bool aux_flag = false;
    bool full_u = false;
    bool valid_perturbers = false;
    int n_perturbers = 0;
    std::vector<hdyn*> perturber_list;
    real perturbation_sq = -1;
    real dt_u = -very_large;
    real aux_real = -1;
    real pos_dot_vel = very_large;
    real earlier_pos_dot_vel = -very_large;
    hdyn* nn = nullptr;
    real d_nn_sq = 0;
    hdyn* coll = nullptr;
    real d_coll_sq = 0;
    hdyn* aux_neighbour = nullptr;
    real d_aux_neighbour_sq = 0;
    void* aux_pointer = nullptr;
    real steps = 0;
    real dir_f = 0;
    real indir_f = 0;
};

inline constexpr node_factory create_hdyn = create<hdyn>;

/// The nearest ancestor below the root that has a valid list of perturbers, or null.
hdyn* find_perturber_node(const hdyn& n);

}  // namespace quillon
