/*
 * Measures the radii that enclose given fractions of the leaves' light or mass. Each leaf becomes
 * a pair of a distance from the recorded centre and a weight, and lagrangian_radii turns the pairs
 * and the fractions into radii.
 */
#include "star/observe/luminosity_radii.h"

#include <iostream>

#include "node/dyn/analysis/lagrangian_radii.h"
#include "star/observe/leaf_star.h"
#include "star/observe/recorded_center.h"
#include "std/quantities.h"

namespace quillon {

namespace {

// The stored L_eff comes before the star object here, the reverse of the order in observe_star.
real light_of(const dyn& leaf)
{
    if (const auto stored = find_real_quantity(kept_star_chapter(leaf), "L_eff")) return *stored;
    const star* source = evolving_star_of(leaf);
    return source ? source->get_l_eff() : 0;
}

}  // namespace

real compute_general_luminosity_radii(const dyn& root, const luminosity_radii_request& request)
{
    const std::vector<real> fractions =
        zone_boundary_fractions(request.zones, request.fixed_fractions);
    if (fractions.empty()) return request.zones;

    const vec3 center = current_recorded_center(root, "shell_radii");
    std::vector<weighted_radius> members;
    for (const dyn& leaf : leaves(root)) {
        if (request.filter && !request.filter(leaf)) continue;
        const vec3 offset = something_relative_to_root(leaf, &dyn::get_pos) - center;
        // The offset is projected before its length is taken, so with an axis the radii are those
        // in the projected plane.
        members.push_back({length(projected(offset, request.axis)),
                           request.by_luminosity ? light_of(leaf) : leaf.get_mass()});
    }
    const std::vector<real> radii = lagrangian_radii(std::move(members), fractions);

    if (is_axis(request.axis))
        std::cerr << "     (projected along " << axis_letter(request.axis) << "-axis)\n";
    else
        std::cerr << "     (unprojected)\n";
    std::cerr << "    r_lagr =";
    for (const real radius : radii) std::cerr << "  " << radius;
    std::cerr << '\n';

    // The test on the last radius keeps a zero out of the denominator. End radii of 0.2 and 1.6
    // give 0.125.
    return request.zones == 10 && radii.back() > 0 ? radii.front() / radii.back() : 0;
}

}  // namespace quillon
