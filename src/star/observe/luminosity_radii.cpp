#include "star/observe/luminosity_radii.h"

#include <iostream>

#include "node/dyn/analysis/lagrangian_radii.h"
#include "node/dyn/centers.h"
#include "std/quantities.h"

namespace quillon {

namespace {

vec3 center_of_light_radii(const dyn& root)
{
    if (!stored_center(root, "density_center")) return {};
    if (const auto center = current_center(root, "density_center")) return center->pos;
    print_warning("shell_radii: neglecting out-of-date density center");

    if (const auto center = current_center(root, "com")) return center->pos;
    if (stored_center(root, "com"))
        print_warning("shell_radii: neglecting out-of-date center of mass");
    return {};
}

real light_of(const dyn& leaf)
{
    const starbase* const star_part = leaf.get_starbase();
    if (!star_part) return 0;
    if (const auto stored = find_real_quantity(star_part->get_star_chapter(), "L_eff"))
        return *stored;
    return dyn::get_use_sstar() ? star_part->get_l_eff() : 0;
}

}  // namespace

real compute_general_luminosity_radii(const dyn& root, const luminosity_radii_request& request)
{
    const std::vector<real> fractions =
        zone_boundary_fractions(request.zones, request.fixed_fractions);
    if (fractions.empty()) return request.zones;

    const vec3 center = center_of_light_radii(root);
    std::vector<weighted_radius> members;
    for (const dyn& leaf : leaves(root)) {
        if (request.filter && !request.filter(leaf)) continue;
        const vec3 offset = something_relative_to_root(leaf, &dyn::get_pos) - center;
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

    return request.zones == 10 && radii.back() > 0 ? radii.front() / radii.back() : 0;
}

}  // namespace quillon
