/*
 * Sorts the stars of a tree into concentric zones and prints one row of sums for each. Both
 * reports read the centre and the radii from the root's record, add up the nodes by zone, and
 * print the rows only after that. The stellar type report takes the root's daughters as they are,
 * while the mass and light report goes down to the leaves, so the components of one binary can
 * count in different zones there.
 */
#include "star/observe/lagrangian_zones.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "node/dyn/analysis/mass_radii.h"
#include "node/dyn/centers.h"
#include "node/labels.h"
#include "star/observe/leaf_star.h"
#include "std/errors.h"
#include "std/quantities.h"

namespace quillon {
namespace {

// N radii bound N + 1 zones, the last of them open outwards. With no radii, count() is 1 and
// zone_of() gives 0 for every node.
struct recorded_zones {
    vec3 center;
    std::vector<real> squared_radii;

    std::size_t count() const { return squared_radii.size() + 1; }
    int zone_of(const dyn& member) const
    {
        return lagrangian_zone_of(member, center, squared_radii);
    }
};

recorded_zones read_zones(const dyn& root)
{
    recorded_zones zones;
    const auto radii = stored_mass_radii(root);
    if (!radii) return zones;
    // Without a stored centre the zones lie about the origin of the root's coordinates.
    zones.center = stored_center(root, "lagr").value_or(phase_point{}).pos;
    for (const real radius : *radii) zones.squared_radii.push_back(square(radius));
    return zones;
}

// Empty if the type is unknown, which ends the caller's report. A group is a binary whatever its
// members are, so its stars are not looked at.
std::optional<stellar_type> type_of_top_node(const dyn& top)
{
    if (top.has_daughters()) return stellar_type::binary;
    if (dyn::get_use_sstar()) return top.get_starbase()->get_element_type();
    if (!has_quantity(kept_star_chapter(top), "Type")) return std::nullopt;
    return kept_star_values(top).type;
}

/// A cell for each stellar type, with a gap before the stripped stars.
template <class Cell>
void print_type_columns(Cell cell)
{
    for (int column = 0; column < stellar_type_count; ++column) {
        if (stellar_type{column} == stellar_type::carbon_star) std::cerr << "     ";
        std::cerr << ' ' << cell(column);
    }
}

struct zone_population {
    real mass = 0;
    real luminosity = 0;
    int stars = 0;
    int above_one_msun = 0;
    int above_ten_msun = 0;

    void add(real star_mass, real star_luminosity)
    {
        mass += star_mass;
        luminosity += star_luminosity;
        ++stars;
        // The comparison adds 1 or 0, and both limits are strict: a star of exactly 10 Msun counts
        // above 1 but not above 10.
        above_one_msun += star_mass > 1;
        above_ten_msun += star_mass > 10;
    }

    // A remnant with a star object adds its mass but no light. A leaf that has neither star nor
    // chapter still counts as a star, with nothing for mass and light.
    void add(const dyn& leaf)
    {
        if (const star* source = evolving_star_of(leaf))
            return add(source->get_total_mass(), source->is_remnant() ? 0 : source->get_l_eff());
        const star_chapter_values kept = kept_star_values(leaf);
        add(kept.m_env + kept.m_core, kept.l_eff);
    }
};

}  // namespace

// Squared lengths are compared, so the radii must come squared and in rising order. With squared
// radii 1, 4 and 9, a node at distance 2 fails 4 < 4 and lands in zone 2.
int lagrangian_zone_of(const dyn& member, const vec3& center, std::span<const real> squared_radii)
{
    const real distance_sq = square(something_relative_to_root(member, &dyn::get_pos) - center);
    const auto enclosing = std::ranges::find_if(
        squared_radii, [&](real radius_sq) { return distance_sq < radius_sq; });
    return static_cast<int>(enclosing - squared_radii.begin());
}

void print_stellar_type_zones(const dyn& root)
{
    if (!root.has_daughters()) {
        std::cerr << "            (none)\n";
        return;
    }
    const recorded_zones zones = read_zones(root);
    std::vector<std::array<int, stellar_type_count>> counts(zones.count());
    for (const dyn& top : daughters(root)) {
        const auto type = type_of_top_node(top);
        if (!type) {
            // The section ends here, and leaves the line open.
            std::cerr << "    No stellar information found for: " << format_label(top);
            return;
        }
        // Types before proto_star in the enumeration are left out of the counts.
        if (*type >= stellar_type::proto_star)
            ++counts[zones.zone_of(top)][static_cast<int>(*type)];
    }

    std::cerr << "           (";
    print_type_columns([](int column) { return stellar_type_short_name(stellar_type{column}); });
    std::cerr << ")\n";
    constexpr int zones_per_group = 5;
    for (std::size_t zone = 0; zone < counts.size(); ++zone) {
        if (zone > 0 && zone % zones_per_group == 0) std::cerr << '\n';
        std::cerr << "    zone " << zone << ' ';
        print_type_columns([&](int column) { return counts[zone][column]; });
        std::cerr << '\n';
    }
}

void print_mass_over_light(const dyn& root)
{
    if (!dyn::get_use_sstar() || !has_quantity(root.get_dyn_chapter(), "n_lagr")) return;
    if (!has_quantity(root.get_dyn_chapter(), "lagr_pos"))
        print_warning("print_mass_over_light: lagr_pos not found");

    std::cerr << "      Name   M(tot)     L(tot)  \tN(all)\t N(M>1)\t N(M>10Msun)\n";
    if (!root.has_daughters()) {
        std::cerr << "            (none)\n";
        return;
    }
    const recorded_zones zones = read_zones(root);
    std::vector<zone_population> totals(zones.count());
    for (const dyn& leaf : leaves(root)) totals[zones.zone_of(leaf)].add(leaf);

    for (std::size_t zone = 0; zone < totals.size(); ++zone) {
        const zone_population& sum = totals[zone];
        std::cerr << "    zone " << zone;
        if (sum.luminosity > 0)
            std::cerr << "   " << sum.mass << "  \t" << sum.luminosity << "  \t" << sum.stars
                      << "  \t" << sum.above_one_msun << "  \t" << sum.above_ten_msun << '\n';
        else
            std::cerr << "  no mass    no luminosity    \tno stars\n";
    }
}

}  // namespace quillon
