// What an hdyn tells of its neighbours, its perturbers and its binary.

#include <algorithm>
#include <iostream>

#include "node/dyn/binary_printers.h"
#include "node/dyn/centers.h"
#include "node/dyn/hdyn/hdyn.h"
#include "node/dyn/kepler.h"
#include "node/labels.h"
#include "node/tree_search.h"

namespace quillon {

namespace {

phase_point phase_relative_to_root(const hdyn& n)
{
    return {something_relative_to_root(n, &dyn::get_pos),
            something_relative_to_root(n, &dyn::get_vel)};
}

phase_point relative_phase(const hdyn& a, const hdyn& b)
{
    if (a.get_parent() == b.get_parent()) return phase_of(b) - phase_of(a);
    return phase_relative_to_root(b) - phase_relative_to_root(a);
}

real energy_per_reduced_mass(const hdyn& a, const hdyn& b)
{
    const phase_point relative = relative_phase(a, b);
    return square(relative.vel) / 2 - (a.get_mass() + b.get_mass()) / length(relative.pos);
}

/// Of two mutual neighbours, the heavier reports or, if they are equal, the first in the tree.
bool reports_for_pair(const hdyn& n, const hdyn& neighbour)
{
    if (neighbour.get_nn() != &n) return true;
    if (n.get_mass() != neighbour.get_mass()) return n.get_mass() > neighbour.get_mass();

    for (const hdyn& first : subtree(root_of(n)))
        if (&first == &n || &first == &neighbour) return &first != &neighbour;
    return false;
}

/// Returns whether the caller is to add the distance.
bool print_partner(std::ostream& out, int level, std::string_view role, const hdyn& n,
                   const hdyn* partner)
{
    if (level > 0) out << role << " of " << format_label(n) << " is ";
    if (!partner) {
        out << "(NULL)";
        return false;
    }
    out << '(' << partner << ") " << (partner->is_alive() ? format_label(*partner) : "invalid");
    return level > 1 && partner->is_alive();
}

void print_slow_factor(const hdyn& component)
{
    if (component.get_slow()) std::cerr << " [" << component.slow_down_factor() << ']';
}

void print_nearest_neighbour(const hdyn& binary, const std::string& margin)
{
    const hdyn* const neighbour = binary.get_nn();
    if (!neighbour || neighbour == &binary) {
        std::cerr << "  nn is unknown\n";
        return;
    }
    std::cerr << "  nn is " << format_label(*neighbour) << '\n';
    const real distance = length(relative_phase(binary, *neighbour).pos);
    if (distance > 0)
        std::cerr << margin << "nn mass = " << neighbour->get_mass() << "  dist = " << distance
                  << "  E/mu = " << energy_per_reduced_mass(binary, *neighbour) << '\n';
}

void print_binary_details(const hdyn& component, const std::string& margin)
{
    const hdyn& binary = *component.get_parent();
    if (component.get_timestep() > 0 && binary.get_timestep() > 0)
        std::cerr << margin << "cpt timestep = " << component.get_timestep()
                  << "  CM timestep = " << binary.get_timestep() << '\n';

    std::cerr << margin << "pert = " << std::sqrt(std::max(component.get_perturbation_sq(), 0.0));
    print_slow_factor(component);
    if (const hdyn* const perturbed = find_perturber_node(component))
        std::cerr << " (" << perturbed->get_n_perturbers() << " perturbers)";
    else
        std::cerr << " (no perturber list)";
    print_nearest_neighbour(binary, margin);
}

}  // namespace

bool hdyn::print_neighbour_info(real energy_cut, const binary_report& report, int level)
{
    if (level == 0 && report.verbose) std::cerr << "\n  Bound nn pairs:\n";
    if (!nn || !reports_for_pair(*this, *nn)) return false;

    const real total_mass = get_mass() + nn->get_mass();
    if (total_mass <= 0 || report.kT < 0) return false;
    const real reduced_mass = get_mass() * nn->get_mass() / total_mass;
    const real unit = report.kT > 0 ? report.kT : reduced_mass;
    const bool is_bound = reduced_mass * energy_per_reduced_mass(*this, *nn) < -energy_cut * unit;
    if (is_bound) {
        print_pair_orbit(*this, *nn, report);
        std::cerr << '\n';
    }
    return is_bound;
}

real hdyn::print_binary_info(bool verbose, int indent)
{
    if (verbose && !is_root_node()) {
        print_binary_details(*this, std::string(std::max(indent, 0), ' '));
    } else {
        print_slow_factor(*this);
        std::cerr << '\n';
    }

    const hdyn* const sister = get_kepler() ? get_binary_sister() : nullptr;
    if (!sister) return 0;
    return -get_mass() * sister->get_mass() / (2 * get_kepler()->semi_major_axis);
}

void hdyn::print_nn(int level, std::ostream& out) const
{
    if (print_partner(out, level, "nn", *this, nn)) out << " (d = " << std::sqrt(d_nn_sq) << ')';
    if (level > 0) out << '\n';
}

void hdyn::print_coll(int level, std::ostream& out) const
{
    if (print_partner(out, level, "coll", *this, coll))
        out << " (d = " << std::sqrt(d_coll_sq) << ", R = " << coll->get_node_radius() << ')';
    if (level > 0) out << '\n';
}

void hdyn::print_perturber_list(std::ostream& out, std::string_view prefix)
{
    constexpr std::size_t labels_per_line = 10;

    out << prefix << "perturber list of " << format_label(*this) << " [" << perturber_list.data()
        << ']';
    if (!valid_perturbers || perturber_list.empty()) {
        out << " is invalid\n";
        return;
    }
    if (n_perturbers <= 0) {
        out << " is empty (no perturbers)\n";
        return;
    }

    const hdyn* const own_top = top_level_ancestor();
    const auto distance_sq = [&](hdyn* perturber) {
        const hdyn* const top =
            perturber && perturber->is_alive() ? perturber->top_level_ancestor() : nullptr;
        return top && own_top ? square(top->get_pos() - own_top->get_pos()) : very_large;
    };
    std::vector<hdyn*> sorted = perturber_list;
    sorted.resize(std::min<std::size_t>(n_perturbers, max_perturbers));
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](hdyn* a, hdyn* b) { return distance_sq(a) < distance_sq(b); });

    out << "  (" << sorted.size() << " perturbers):";
    for (std::size_t k = 0; k < sorted.size(); ++k) {
        if (k % labels_per_line == 0) out << '\n' << prefix << "    ";
        out << (sorted[k] ? format_label(*sorted[k]) : "(null)");
        if ((k + 1) % labels_per_line != 0 || k + 1 == sorted.size()) out << ' ';
    }
    out << '\n';
}

}  // namespace quillon
