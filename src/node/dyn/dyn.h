#pragma once

#include <iosfwd>
#include <memory>

#include "node/dyn/field_parameters.h"
#include "node/node.h"
#include "std/vec3.h"

namespace quillon {

class kepler;

/// Stands for an unperturbed orbit that is only implied: there is no kepler object.
enum class kepler_marker { none, unperturbed, lightly_perturbed };

/// What the reports on binaries and neighbours share.
struct binary_report {
    /// The unit in which energies are also given; none unless it is above 0.
    real kT = 0;
    /// Distances D are measured from here.
    vec3 center;
    bool verbose = true;
    bool long_form = true;
};

/// What all dyns share, as at the start of a program.
struct dyn_class_values {
    real system_time = 0;
    bool use_sstar = false;
    bool ignore_internal = false;
    field_parameters external_field;
};

/// A particle that moves. Its position and velocity are relative to its parent's, in N-body units.
class dyn : public node_class<dyn, node> {
public:
    using node_class::node_class;
    ~dyn() override;

    const vec3& get_pos() const { return pos; }
    void set_pos(const vec3& new_pos) { pos = new_pos; }
    void add_pos(const vec3& shift) { pos += shift; }
    void multiply_pos(real factor) { pos *= factor; }
    void clear_pos() { pos = {}; }

    const vec3& get_vel() const { return vel; }
    void set_vel(const vec3& new_vel) { vel = new_vel; }
    void add_vel(const vec3& shift) { vel += shift; }
    void multiply_vel(real factor) { vel *= factor; }
    void clear_vel() { vel = {}; }

    const vec3& get_acc() const { return acc; }
    void set_acc(const vec3& new_acc) { acc = new_acc; }
    void add_acc(const vec3& shift) { acc += shift; }
    void multiply_acc(real factor) { acc *= factor; }
    void clear_acc() { acc = {}; }

    /// Also forgets the orbit, which a sister who shares it keeps.
    void clear_pos_vel_acc();

    /// A binary's orbit is held by its node, by its elder component or by both components.
    const std::shared_ptr<kepler>& get_kepler() const { return kep; }
    kepler_marker get_kepler_marker() const { return marker; }
    /// True for a marker too.
    bool has_kepler() const { return kep || marker != kepler_marker::none; }
    void set_kepler(std::shared_ptr<kepler> orbit);
    void set_kepler(kepler_marker implied_orbit);

    /// Ends the orbit, also for a sister who shares it.
    void remove_kepler();

    // One of each for the whole program. Reading a snapshot sets the time.

    static real get_system_time() { return shared.system_time; }
    static real get_real_system_time() { return shared.system_time; }
    static void set_system_time(real time) { shared.system_time = time; }

    /// Whether stars are attached to the leaves.
    static bool get_use_sstar() { return shared.use_sstar; }
    static void set_use_sstar(bool use) { shared.use_sstar = use; }

    /// Whether the particles feel the external fields only.
    static bool get_ignore_internal() { return shared.ignore_internal; }
    static void set_ignore_internal(bool ignore) { shared.ignore_internal = ignore; }

    static field_parameters& field() { return shared.external_field; }

    /// Returns the time, the flags and the fields to their values at the start of a program.
    static void reset_class_values() { shared = {}; }

    /// The largest distance of a leaf below this node from the leaf's own parent.
    virtual real get_node_radius() const;
    /// A dyn keeps no radius.
    virtual void set_node_radius(real /*radius*/) {}

    /// Reports on the nearest neighbour, of which a dyn knows nothing, to the error stream.
    virtual bool print_neighbour_info(real energy_cut, const binary_report& report, int level);

    /// Ends the report on the binary whose elder component this is. Returns the binary's energy if
    /// it is unperturbed, else 0.
    virtual real print_binary_info(bool verbose, int indent);

    void clear_pointers() override;
    void print_class_parameters(std::ostream& out) const override;
    void write_dyn_story(std::ostream& out, bool alt_time_form, output_mode mode) override;
    bool has_finite_state() const override;

protected:
    bool read_dyn_line(const keyword_line& line) override;

private:
    static inline dyn_class_values shared;

    vec3 pos;
    vec3 vel;
    vec3 acc;
    std::shared_ptr<kepler> kep;
    kepler_marker marker = kepler_marker::none;
};

inline constexpr node_factory create_dyn = create<dyn>;

/// A vector member, such as `&dyn::get_pos`, summed over the node and its ancestors below the root.
template <class Node, class Getter>
vec3 something_relative_to_root(const Node& n, Getter member)
{
    vec3 sum;
    for (const Node* up = &n; !up->is_root_node(); up = up->get_parent()) sum += (up->*member)();
    return sum;
}

}  // namespace quillon
