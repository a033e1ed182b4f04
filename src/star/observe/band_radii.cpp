/*
 * Works out how far from the density centre, along x, one must go to enclose given shares of a
 * cluster's light in each band. collect_light makes one entry for each star, sort_stellar_ubvri
 * orders them by distance and turns their fluxes into logarithms of running sums, and
 * get_lagrangian_ubvri_radii walks through that table once for each band. The sums are right only
 * after the sort.
 */
#include "star/observe/band_radii.h"

#include <algorithm>
#include <iostream>

#include "node/dyn/analysis/lagrangian_radii.h"
#include "node/dyn/centers.h"
#include "star/observe/magnitudes.h"
#include "std/precision.h"

namespace quillon {
namespace {

constexpr int bands = std::tuple_size_v<band_values>;
constexpr int most_zones = 100;
constexpr int fixed_zones = fixed_zone_fractions.size();

/// With each star's own flux in place of the logarithm of a sum.
std::vector<enclosed_light> collect_light(const dyn& root)
{
    // Without a stored density centre, distances are measured from the default phase_point.
    const real center = stored_center(root, "density_center").value_or(phase_point{}).pos.x;
    std::vector<enclosed_light> table;
    for (const dyn& leaf : leaves(root)) {
        // A root without daughters comes up as its own leaf, and is not a star.
        if (leaf.is_root_node()) break;
        const star_fluxes light = get_star_ubvri_fluxes(leaf);
        const stellar_type_summary summary = stellar_type_summary_of(light.type);
        // Inert remnants keep their place in the table but add no light.
        table.push_back(
            {std::abs(something_relative_to_root(leaf, &dyn::get_pos).x - center), summary,
             summary == stellar_type_summary::inert_remnant ? band_values{} : light.fluxes});
    }
    return table;
}

}  // namespace

real zone_light_fraction(int zone)
{
    return zone >= 0 && zone < fixed_zones ? fixed_zone_fractions[zone]
                                           : fixed_zone_fractions.back();
}

real zone_fraction(int zone, int zones, zone_spacing spacing)
{
    // The fixed fractions need exactly their own number of zones; any other number gets equal
    // steps. With 10 equal zones, zone 0 ends at 0.1 and zone 9 at 1.
    if (spacing == zone_spacing::fixed && zones == fixed_zones) return zone_light_fraction(zone);
    return (zone + 1.0) / zones;
}

std::vector<enclosed_light> sort_stellar_ubvri(const dyn& root)
{
    std::vector<enclosed_light> table = collect_light(root);
    if (table.empty()) return table;
    std::ranges::stable_sort(table, {}, &enclosed_light::distance);

    for (int band = 0; band < bands; ++band) {
        real flux = 0;
        for (enclosed_light& entry : table) {
            flux += entry.log_flux[band];
            // Until this line the field holds the star's plain flux, so it must be added to the
            // sum before it is overwritten.
            entry.log_flux[band] = std::log(flux);
        }
        std::cerr << (band ? ",  " : "") << "Ltot[" << band << "] = " << std::log(flux);
    }
    return table;
}

std::vector<band_values> get_lagrangian_ubvri_radii(const dyn& root, int zones,
                                                    zone_spacing spacing)
{
    if (zones < 2) return {};
    const std::vector<enclosed_light> table = sort_stellar_ubvri(root);
    if (table.empty()) return {};
    if (zones > most_zones) {
        std::cerr << "get_lagrangian_ubvri_radii: too many zones!\n";
        return {};
    }

    const band_values& totals = table.back().log_flux;
    std::vector<band_values> radii(zones);
    for (int band = 0; band < bands; ++band) {
        auto reached = table.begin();
        for (int zone = 0; zone < zones; ++zone) {
            // The share is taken of the logarithm: for a total of 100, half of ln 100 is ln 10, so
            // the zone ends where 10 is enclosed, not 50. The walk goes on from the last zone's
            // star, so radii never shrink from one zone to the next.
            const real target = zone_fraction(zone, zones, spacing) * totals[band];
            while (reached + 1 != table.end() && reached->log_flux[band] < target) ++reached;
            radii[zone][band] = reached->distance;
        }
    }

    const scoped_precision digits(std::cerr, 4);
    std::cerr << "    Total luminosities: ";
    for (const real total : totals) std::cerr << std::exp(total) << ' ';
    std::cerr << "[Lsun]\n";
    return radii;
}

void print_projected_ubvri_radii(const dyn& /*root*/, int /*zones*/, zone_spacing /*spacing*/)
{
    std::cerr << "  (currently NON) Projected ubvri Lagrangian radii\n"
              << "    [%]      u        b<        v        r        i\n"
              << " Temporarily removed\n";
}

}  // namespace quillon
