/*
 * Turns the bound top-level nodes of a snapshot into items sorted by one key, finds the outer
 * radii that split them into zones, and sums what each zone holds. sort_stellar_parameter has to
 * come first, since the later steps read the items in ascending order. find_zone_radii then
 * chooses how items are weighted, and add_up_zones takes its radii together with the same items
 * and luminosity limit.
 */
#include "star/observe/zones.h"

#include <algorithm>
#include <iostream>

#include "node/dyn/analysis/lagrangian_radii.h"
#include "star/observe/leaf_star.h"
#include "star/observe/zone_center.h"
#include "std/text.h"

namespace quillon {

namespace {

// Only a leaf that is itself a top-level node sets the summary, so a binary stays undefined while
// the masses and light of its stars add up.
void add_star(zone_item& item, const dyn& leaf)
{
    const star_chapter_values kept = kept_star_values(leaf);
    const stellar_type_summary summary = stellar_type_summary_of(kept.type);
    if (leaf.is_top_node()) item.summary = summary;
    item.star_mass += kept.m_env + kept.m_core;
    if (summary != stellar_type_summary::inert_remnant) item.l_eff += kept.l_eff;
}

zone_item make_item(const dyn& object, const phase_point& center, const zone_options& options)
{
    zone_item item;
    for (const dyn& leaf : leaves(object)) add_star(item, leaf);
    item.mass = object.get_mass();
    // The projection comes before the switch, so with one the distance key is the length within
    // the plane.
    item.rel_pos = projected(object.get_pos() - center.pos, options.axis);
    item.rel_vel = projected(object.get_vel() - center.vel, options.axis);
    switch (options.sort_key) {
    case zone_sort_key::distance: item.key = length(item.rel_pos); break;
    case zone_sort_key::mass: item.key = item.mass; break;
    case zone_sort_key::luminosity: item.key = item.l_eff; break;
    }
    return item;
}

void announce_zones(int zones)
{
    std::cerr << '\t' << std::max(0.0, dyn::get_system_time()) << '\t' << zones << '\n';
}

std::vector<real> zones_by_weight(dyn& root, zone_items items, const zone_options& options,
                                  real (*weight_of)(const zone_item&), const char* log_name)
{
    constexpr std::size_t bytes_per_log_line = 128;
    // Checked before the first allocation that grows with the zone count. The estimate also covers
    // the zone_totals that add_up_zones reserves later, and the log text.
    require_memory(options.zones, sizeof(zone_totals) + bytes_per_log_line);
    std::vector<real> fractions(options.zones);
    for (int zone = 0; zone < options.zones; ++zone)
        fractions[zone] = zone_target_fraction(zone, options.zones, options.binning);

    std::vector<weighted_radius> members;
    for (const zone_item& item : items)
        if (passes_luminosity_limit(item, options.luminosity_limit))
            members.push_back({item.key, weight_of(item)});
    std::vector<real> radii = lagrangian_radii(std::move(members), fractions);
    // The last fraction is the largest, so its radius is the one to test. Stopping here keeps an
    // infinite radius out of the Log.
    if (!radii.empty() && !std::isfinite(radii.back())) fatal_error("the zone radii overflow");

    announce_zones(options.zones);
    for (int zone = 0; zone < options.zones; ++zone)
        append_line(root.get_log_chapter(),
                    formatted("%s%d = %f", log_name, zone + 1, radii[zone]));
    return radii;
}

void add_to_zone(zone_totals& zone, const zone_item& item)
{
    ++zone.count;
    ++zone.count_by_summary[static_cast<std::size_t>(item.summary)];
    zone.star_mass += item.star_mass;
    zone.light += item.l_eff;

    const vec3& v = item.rel_vel;
    zone.speed_sq += square(v);
    // An item exactly at the centre has no radial direction; skipping it avoids 0 / 0, which would
    // turn the zone's sum into NaN.
    if (const real distance_sq = square(item.rel_pos); distance_sq > 0)
        zone.radial_speed_sq += square(dot(v, item.rel_pos)) / distance_sq;
    if (const real planar_sq = square(v.x) + square(v.y); planar_sq > 0) {
        // Absolute values fold the velocity into the first quadrant, so its angle from the
        // diagonal is at most pi / 4 either way. For v.x = 3 and v.y = -4 the squared cosine is
        // 0.98, and 0.98 / 25 = 0.0392 is added.
        const real from_diagonal = std::atan2(std::abs(v.y), std::abs(v.x)) - pi / 4;
        zone.planar_weight += square(std::cos(from_diagonal)) / planar_sq;
    }
}

}  // namespace

std::vector<zone_item> sort_stellar_parameter(dyn& root, const bound_objects& bound,
                                              const zone_options& options)
{
    const std::optional<phase_point> stored = stored_center(root, "density_center");
    const phase_point center = stored ? phase_point{stored->pos, {}}
                                      : store_density_center_and_core(root, bound, options.reducer);

    std::vector<zone_item> items;
    for (const dyn& object : daughters(root))
        if (bound.is_bound_object(object)) items.push_back(make_item(object, center, options));
    // Stable, so items with equal keys keep the order of the root's daughters.
    std::ranges::stable_sort(items, {}, &zone_item::key);
    return items;
}

real zone_target_fraction(int zone, int zones, zone_binning binning)
{
    // The table applies only to exactly 8 zones; any other count falls back to equal steps, so 4
    // zones give 0.25, 0.5, 0.75 and 1.
    if (binning == zone_binning::predefined && zones == predefined_zone_count)
        return predefined_zone_fraction(zone);
    return (zone + 1.0) / zones;
}

real predefined_zone_fraction(int zone)
{
    constexpr std::array<real, predefined_zone_count> fractions{0.02, 0.05, 0.1, 0.2,
                                                                0.3,  0.5,  0.7, 0.9};
    // The table ends at 0.9, so the predefined zones leave out the outermost part of the cluster.
    // An index outside it gives 1 instead of reading past the array.
    return zone >= 0 && zone < predefined_zone_count ? fractions[zone] : 1;
}

std::vector<real> zones_by_number(dyn& root, zone_items items, const zone_options& options)
{
    const auto one_each = [](const zone_item&) { return 1.0; };
    return zones_by_weight(root, items, options, one_each, "rn_");
}

std::vector<real> zones_by_mass(dyn& root, zone_items items, const zone_options& options)
{
    // Weighs by the node's own mass in N-body units, not by star_mass, which is summed from the
    // stars.
    const auto mass = [](const zone_item& item) { return item.mass; };
    return zones_by_weight(root, items, options, mass, "rm_");
}

std::vector<real> zones_by_luminosity(dyn& root, zone_items items, const zone_options& options)
{
    const auto light = [](const zone_item& item) { return item.l_eff; };
    return zones_by_weight(root, items, options, light, "rl_");
}

std::vector<real> whole_cluster_zone(zone_items items, real luminosity_limit)
{
    announce_zones(1);
    real radius = 0;
    // The items ascend, so the last one to pass overwrites the others and leaves the largest key.
    for (const zone_item& item : items)
        if (passes_luminosity_limit(item, luminosity_limit)) radius = item.key;
    return {radius};
}

std::vector<real> find_zone_radii(dyn& root, zone_items items, const zone_options& options)
{
    if (options.zones < 2) return whole_cluster_zone(items, options.luminosity_limit);
    if (options.criterion == zone_criterion::number) return zones_by_number(root, items, options);
    if (options.criterion == zone_criterion::mass) return zones_by_mass(root, items, options);
    return zones_by_luminosity(root, items, options);
}

std::vector<zone_totals> add_up_zones(zone_items items, std::span<const real> radii,
                                      real luminosity_limit)
{
    std::vector<zone_totals> zones;
    zones.reserve(radii.size());
    auto item = items.begin();
    // The iterator carries on from zone to zone, so the radii must ascend as the keys do. Keys 1,
    // 2, 3 and 4 with radii 2 and 4 put 1 in the first zone, 2 and 3 in the second, and leave 4
    // out. A repeated radius gives an empty zone.
    for (const real radius : radii) {
        zone_totals zone{zones.empty() ? 0 : zones.back().outer_radius, radius};
        for (; item != items.end() && item->key < radius; ++item) {
            zone.all_star_mass += item->star_mass;
            if (passes_luminosity_limit(*item, luminosity_limit)) add_to_zone(zone, *item);
        }
        zones.push_back(zone);
    }
    return zones;
}

}  // namespace quillon
