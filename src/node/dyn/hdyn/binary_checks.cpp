#include "node/dyn/hdyn/binary_checks.h"

#include <iostream>

#include "node/labels.h"
#include "node/tree_search.h"

namespace quillon {

namespace {

/// Relative to the scale, or absolute where that is 0.
bool is_negligible(real error, real scale)
{
    constexpr real tolerance = 1e-12;
    return std::abs(error) < tolerance * (scale == 0 ? 1 : std::abs(scale));
}

}  // namespace

void check_binary_node(hdyn& binary, const std::function<vec3(hdyn&)>& member,
                       std::string_view name)
{
    if (count_daughters(binary) != 2) {
        std::cerr << format_label(binary) << " is not a binary node \n";
        return;
    }

    hdyn& first = *binary.get_first_daughter();
    hdyn& second = *first.get_next_sister();
    const real mass = first.get_mass() + second.get_mass();
    if (!is_negligible(mass - binary.get_mass(), binary.get_mass())) {
        std::cerr << format_label(binary) << " has incorrect total mass " << mass << ' '
                  << binary.get_mass();
        return;
    }
    if (mass == 0) return;

    const vec3 x1 = member(first);
    const vec3 x2 = member(second);
    const vec3 center = (first.get_mass() * x1 + second.get_mass() * x2) / mass;
    if (!is_negligible(length(center), length(x1 - x2)))
        std::cerr << format_label(binary) << " has incorrect center of mass " << name << ": "
                  << center << '\n';
}

void check_binary_nodes(hdyn& top)
{
    for (hdyn& n : subtree(top)) {
        if (n.is_root_node() || !n.has_daughters()) continue;
        check_binary_node(n, &hdyn::get_pos, "pos");
        check_binary_node(n, &hdyn::get_vel, "vel");
        check_binary_node(n, &hdyn::predicted_pos_now, "ppos");
        check_binary_node(n, &hdyn::predicted_vel_now, "pvel");
        check_binary_node(n, &hdyn::get_acc, "acc");
        check_binary_node(n, &hdyn::get_jerk, "jerk");
        check_binary_node(n, &hdyn::get_old_acc, "old_acc");
        check_binary_node(n, &hdyn::get_old_jerk, "old_jerk");
    }
}

}  // namespace quillon
