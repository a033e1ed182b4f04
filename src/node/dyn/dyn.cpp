/*
 * Keeps a moving particle's orbit and motion consistent and carries its state through snapshots. A
 * node holds a kepler object or a marker, not both, because each setter writes the pair together.
 * Reading and writing handle the motion here and leave the rest to the node base. The system time
 * is shared by the whole program, so it is written once, at the root.
 */
#include "node/dyn/dyn.h"

#include <algorithm>
#include <iostream>

namespace quillon {

dyn::~dyn()
{
    // The sister must not go on holding the orbit of a binary that loses a component.
    remove_kepler();
}

void dyn::clear_pos_vel_acc()
{
    pos = vel = acc = {};
    set_kepler(nullptr);
}

void dyn::set_kepler(std::shared_ptr<kepler> orbit)
{
    kep = std::move(orbit);
    marker = kepler_marker::none;
}

void dyn::set_kepler(kepler_marker implied_orbit)
{
    kep.reset();
    marker = implied_orbit;
}

void dyn::remove_kepler()
{
    // A count above 1 means that the orbit has another holder. The sister is cleared only if she
    // holds this same object, so the comparison must come before this node lets go of its own
    // pointer. Her marker needs no change, since storing an orbit has set it to none.
    if (kep.use_count() > 1) {
        dyn* const sister = get_binary_sister();
        if (sister && sister->kep == kep) sister->kep.reset();
    }
    set_kepler(nullptr);
}

real dyn::get_node_radius() const
{
    if (!has_daughters()) return 0;
    real radius_sq = 0;
    for (const dyn& leaf : leaves(*this)) radius_sq = std::max(radius_sq, square(leaf.pos));
    return std::sqrt(radius_sq);
}

bool dyn::print_neighbour_info(real /*energy_cut*/, const binary_report& report, int level)
{
    const bool is_first_of_all = is_top_node() && !get_prev_sister() && level == 0;
    if (report.verbose && report.long_form && is_first_of_all)
        std::cerr << "\n  (No NN information available for dyn class)\n";
    return true;
}

real dyn::print_binary_info(bool verbose, int /*indent*/)
{
    if (!verbose) std::cerr << '\n';
    return 0;
}

void dyn::clear_pointers()
{
    // Unlike remove_kepler, this drops this node's hold alone and leaves a sister's pointer as it
    // is.
    set_kepler(nullptr);
    node::clear_pointers();
}

void dyn::print_class_parameters(std::ostream& out) const
{
    node::print_class_parameters(out);
    out << "system_time = " << get_system_time() << '\n'
        << "real_system_time = " << get_real_system_time() << '\n'
        << "use_sstar = " << shared.use_sstar << '\n'
        << "ignore_internal = " << shared.ignore_internal << '\n';
    shared.external_field.print(out);
}

bool dyn::read_dyn_line(const keyword_line& line)
{
    if (line.keyword == "r")
        pos = line.as_vec3();
    else if (line.keyword == "v")
        vel = line.as_vec3();
    else if (line.keyword == "system_time")
        shared.system_time = line.as_real();
    else if (line.keyword != "real_system_time")  // It only announces the system_time line.
        return node::read_dyn_line(line);
    return true;
}

void dyn::write_dyn_story(std::ostream& out, bool alt_time_form, output_mode mode)
{
    if (is_root_node()) write_real_line(out, "  system_time  =  ", shared.system_time);
    node::write_dyn_story(out, alt_time_form, mode);
    write_vector_line(out, "  r  =  ", pos);
    write_vector_line(out, "  v  =  ", vel);
}

bool dyn::has_finite_state() const
{
    return node::has_finite_state() && is_finite(pos) && is_finite(vel) &&
           std::isfinite(shared.system_time);
}

}  // namespace quillon
