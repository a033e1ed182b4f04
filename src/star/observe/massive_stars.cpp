/*
 * Picks out the heavy stars of a cluster and prints them with their distance and speed.
 * print_massive_stars settles the reference point, lists the single stars from the heaviest down,
 * then lets print_massive_multiple walk the groups. Both parts share massive_star_limits, but a
 * single star must reach the mass limit, whereas a group also gets in through the index of a
 * member.
 */
#include "star/observe/massive_stars.h"

#include <algorithm>
#include <functional>
#include <iostream>
#include <vector>

#include "node/labels.h"
#include "node/tree_search.h"
#include "star/observe/leaf_star.h"

namespace quillon {
namespace {

// The leaf must have a starbase; this holds for leaves inside groups too.
real star_mass(const dyn* leaf)
{
    return leaf->get_starbase()->get_total_mass();
}

// With number = 10 this holds for 1 to 10; zero and negative indices do not qualify.
bool has_low_index(const dyn& n, const massive_star_limits& limits)
{
    return n.get_index() > 0 && n.get_index() <= limits.number;
}

std::vector<const dyn*> heaviest_singles(const dyn& root, const massive_star_limits& limits)
{
    std::vector<const dyn*> heavy;
    for (const dyn& top : daughters(root))
        if (!top.has_daughters() && star_mass(&top) >= limits.mass) heavy.push_back(&top);
    std::ranges::stable_sort(heavy, std::greater{}, star_mass);
    // Rounded to the nearest whole number and held between 0 and what was found, so the resize can
    // only shorten the list: 2.5 asks for 3 stars, -1 for none, and 10 with four heavy stars gives
    // four.
    const real wanted = std::clamp<real>(std::floor(limits.number + 0.5), 0, heavy.size());
    heavy.resize(static_cast<std::size_t>(wanted));
    return heavy;
}

void print_mass_and_profile(const dyn& leaf)
{
    // Fetched before the mass is printed, because a leaf without data writes its label to the same
    // stream.
    const star_profile profile = get_leaf_star_profile(leaf);
    std::cerr << star_mass(&leaf) << "  (";
    print_star_profile(profile, std::cerr);
    std::cerr << ')';
}

void end_line_with_motion(const dyn& n, const phase_point& center)
{
    std::cerr << " \t  " << length(n.get_pos() - center.pos) << "   "
              << length(n.get_vel() - center.vel) << '\n';
}

void print_group_line(const dyn& group, const phase_point& center)
{
    std::cerr << "            " << format_label(group) << "      "
              << mass_nbody_to_solar(group.get_mass()) << "  (Multiple)";
    end_line_with_motion(group, center);
}

}  // namespace

void print_massive_stars(dyn& root, const massive_star_limits& limits, const vec3& center,
                         bool verbose)
{
    // A centre given by the caller has no velocity, so the speeds are then the nodes' own.
    phase_point origin{center, {}};
    bool density_center = false;
    if (center == vec3{}) {
        const standard_center found = find_standard_center(root);
        origin = {found.pos, found.vel};
        density_center = found.kind == center_kind::density;
    }

    const std::vector<const dyn*> singles = heaviest_singles(root, limits);
    if (!singles.empty()) print_massive_star_header(density_center);
    for (const dyn* single : singles) print_massive_star(*single, origin);

    int groups = 0;
    for (const dyn& top : daughters(root)) groups += print_massive_multiple(top, origin, limits);
    if (verbose && singles.empty() && groups == 0) std::cerr << "            (none)\n";
}

void print_massive_star_header(bool density_center)
{
    std::cerr << "\n  Massive stars:\n            Name    M(sun)   (type)   \t "
              << (density_center ? "r_cod    v_cod" : "r_com    v_com") << '\n';
}

void print_massive_star(const dyn& leaf, const phase_point& center)
{
    std::cerr << "    star#  " << format_label(leaf) << "      ";
    print_mass_and_profile(leaf);
    end_line_with_motion(leaf, center);
}

bool has_massive_leaf(const dyn& group, const massive_star_limits& limits)
{
    for (const dyn& leaf : leaves(group))
        if (has_low_index(leaf, limits) || star_mass(&leaf) >= limits.mass) return true;
    return false;
}

int print_massive_multiple(const dyn& group, const phase_point& center,
                           const massive_star_limits& limits)
{
    if (!group.has_daughters() || !has_massive_leaf(group, limits)) return 0;
    print_group_line(group, center);
    int printed = 1;
    // The direct leaves of a listed group are all printed, light ones too, but an inner group has
    // to qualify by itself. With masses ((20, 1), (2, 3)), a limit of 10 and no low index, the
    // outer group and the first pair are printed, and the result is 2.
    for (const dyn& part : daughters(group)) {
        if (part.has_daughters())
            printed += print_massive_multiple(part, center, limits);
        else
            print_massive_star(part, center);
    }
    return printed;
}

void print_massive_binary(const dyn& pair, const phase_point& center,
                          const massive_star_limits& limits)
{
    if (count_daughters(pair) != 2 || has_grandchildren(pair)) return;
    // Here the pair's own index can qualify it too, which has_massive_leaf does not look at.
    if (!has_low_index(pair, limits) && !has_massive_leaf(pair, limits)) return;
    print_group_line(pair, center);
    for (const dyn& component : daughters(pair)) {
        std::cerr << "                     ";
        print_mass_and_profile(component);
        std::cerr << '\n';
    }
}

}  // namespace quillon
