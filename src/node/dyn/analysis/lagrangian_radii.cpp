/*
 * Finds the radii that enclose given shares of a cluster's weight. One function supplies the
 * fractions; the other sorts the members outwards and passes through them once, carrying the
 * enclosed weight from one fraction to the next. That single pass is why the fractions must
 * increase.
 */
#include "node/dyn/analysis/lagrangian_radii.h"

#include <algorithm>
#include <limits>

#include "std/errors.h"

namespace quillon {

std::vector<real> zone_boundary_fractions(int zones, bool fixed_fractions)
{
    if (zones < 2) return {};
    if (fixed_fractions) {
        if (zones - 1 != std::ssize(fixed_zone_fractions)) return {};
        return {fixed_zone_fractions.begin(), fixed_zone_fractions.end()};
    }

    // Each zone ends up as a fraction, a radius and the text of that radius.
    constexpr std::size_t bytes_per_zone = 128;
    require_memory(zones, bytes_per_zone);
    std::vector<real> fractions(zones - 1);
    // Four zones give 0.25, 0.5 and 0.75; the outer edge at 1 is left out.
    for (int i = 1; i < zones; ++i) fractions[i - 1] = static_cast<real>(i) / zones;
    return fractions;
}

std::vector<real> lagrangian_radii(std::vector<weighted_radius> members,
                                   std::span<const real> fractions)
{
    std::stable_sort(members.begin(), members.end(),
                     [](const auto& a, const auto& b) { return a.radius < b.radius; });
    real total = 0;
    for (const weighted_radius& member : members) total += member.weight;

    // Rounding must not decide whether 25 of 100 equal masses make a quarter.
    const real slack = 1 - members.size() * std::numeric_limits<real>::epsilon();

    std::vector<real> radii;
    radii.reserve(fractions.size());
    auto next = members.begin();
    real enclosed = 0, radius = 0;
    for (const real fraction : fractions) {
        // With four equal weights, the fractions 0.25 and 0.5 stop at the first and second member.
        // A member that alone holds 0.6 of the weight at the centre serves both, since the loop
        // then does not advance.
        for (; next != members.end() && enclosed < total * fraction * slack; ++next) {
            enclosed += next->weight;
            radius = next->radius;
        }
        radii.push_back(radius);
    }
    return radii;
}

}  // namespace quillon
