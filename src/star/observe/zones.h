#pragma once

#include <array>
#include <span>
#include <vector>

#include "star/observe/bound_objects.h"
#include "star/observe/zone_options.h"
#include "star/vocabulary.h"

// Dividing the bound top-level nodes of a cluster into zones, and adding up what each zone holds.

namespace quillon {

/// One bound top-level node. The stellar values come from the text of the Star chapters; those of a
/// binary are the sums over its stars.
struct zone_item {
    /// What the items are sorted by, and so what the zones' radii are.
    real key = 0;
    stellar_type_summary summary = stellar_type_summary::undefined;
    real star_mass = 0;  ///< [Msun]
    real l_eff = 0;      ///< [Lsun]; none for an inert remnant
    // In N-body units, from the centre and within the plane of any projection.
    real mass = 0;
    vec3 rel_pos;
    vec3 rel_vel;
};

using zone_items = std::span<const zone_item>;

/// The items by ascending key. The centre is the root's "density_center_pos", whatever its time,
/// and is taken to be at rest; a root without one gets it from store_density_center_and_core.
std::vector<zone_item> sort_stellar_parameter(dyn& root, const bound_objects& bound,
                                              const zone_options& options);

/// An inert remnant, having no light, passes only a limit of 0 or less.
inline bool passes_luminosity_limit(const zone_item& item, real limit)
{
    return item.l_eff >= limit;
}

inline constexpr int predefined_zone_count = 8;

/// The fraction of the cluster within the outer radius of a zone, counted from 0.
real zone_target_fraction(int zone, int zones, zone_binning binning);
real predefined_zone_fraction(int zone);

// The outer radii of the zones: the key of the item that completes each. Only items that pass the
// luminosity limit count, and without any the radii are 0. Each prints the time and the number of
// zones to the error stream, and the first three record the radii in the root's Log.

std::vector<real> zones_by_number(dyn& root, zone_items items, const zone_options& options);
std::vector<real> zones_by_mass(dyn& root, zone_items items, const zone_options& options);
std::vector<real> zones_by_luminosity(dyn& root, zone_items items, const zone_options& options);
std::vector<real> whole_cluster_zone(zone_items items, real luminosity_limit);

/// Whichever of those the options ask for.
std::vector<real> find_zone_radii(dyn& root, zone_items items, const zone_options& options);

/// The sums over the items of one zone that pass the luminosity limit.
struct zone_totals {
    real inner_radius = 0;
    real outer_radius = 0;
    int count = 0;
    std::array<int, stellar_type_summary_count> count_by_summary{};
    real star_mass = 0;
    /// Includes the items that are too faint.
    real all_star_mass = 0;
    real light = 0;
    real speed_sq = 0;
    real radial_speed_sq = 0;
    /// The measure of motion in the x-y plane that zone_report's anisotropy is defined by.
    real planar_weight = 0;
};

/// An item exactly on a radius belongs to the next zone, so the last radius leaves its own item
/// out.
std::vector<zone_totals> add_up_zones(zone_items items, std::span<const real> radii,
                                      real luminosity_limit);

}  // namespace quillon
