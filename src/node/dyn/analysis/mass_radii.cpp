/*
 * Computes the Lagrangian radii of a snapshot's mass and keeps them in the root's Dynamics
 * chapter. The distances from the standard centre, weighted by mass, go through lagrangian_radii,
 * and the results are stored with a description of how they were made. They are then read back
 * through stored_mass_radii, so the caller sees the same rounded values as a later reader of the
 * snapshot.
 */
#include "node/dyn/analysis/mass_radii.h"

#include <iostream>

#include "node/dyn/analysis/lagrangian_radii.h"
#include "node/dyn/centers.h"
#include "std/errors.h"
#include "std/lines.h"
#include "std/numbers.h"
#include "std/quantities.h"

namespace quillon {

namespace {

constexpr std::string_view lagrangian_keys[] = {"boolfn",   "n_nodes",  "lagr_time", "lagr_pos",
                                                "lagr_vel", "pos_type", "n_lagr",    "r_lagr"};

void drop_radii_that_cannot_be_read_back(story* chapter)
{
    // A line of exactly max_line_length is still kept. Beyond that the whole group goes, since a
    // remaining "n_lagr" would announce radii that are no longer there.
    const story* const line = find_quantity(chapter, "r_lagr");
    if (!line || line->get_text().size() <= max_line_length) return;
    print_warning("too many Lagrangian radii for one line; the snapshot will not hold them");
    for (const std::string_view key : lagrangian_keys) remove_quantity(chapter, key);
}

}  // namespace

std::vector<real> compute_general_mass_radii(dyn& root, int zones, bool fixed_fractions,
                                             const node_filter& filter)
{
    const std::vector<real> fractions = zone_boundary_fractions(zones, fixed_fractions);
    if (fractions.empty()) return {};

    const standard_center center = find_standard_center(root);
    std::vector<weighted_radius> members;
    for (const dyn& body : daughters(root))
        if (!filter || filter(body))
            members.push_back({length(body.get_pos() - center.pos), body.get_mass()});
    const std::vector<real> radii = lagrangian_radii(members, fractions);

    story* const chapter = root.get_dyn_chapter();
    put_int_quantity(chapter, "boolfn", filter ? 1 : 0);
    // The members were passed by copy above, so their number still stands here. It counts the
    // nodes that passed the filter.
    put_int_quantity(chapter, "n_nodes", static_cast<int>(members.size()));
    store_center(root, "lagr", center);
    put_string_quantity(
        chapter, "pos_type",
        center.kind == center_kind::density ? "density center" : "modified center of mass");
    put_int_quantity(chapter, "n_lagr", zones - 1);
    put_real_array(chapter, "r_lagr", radii);

    // Reading back must come before the drop, so that the caller gets the radii even when the root
    // cannot keep them.
    std::vector<real> rounded = stored_mass_radii(root).value_or(radii);
    drop_radii_that_cannot_be_read_back(chapter);
    return rounded;
}

std::optional<std::vector<real>> stored_mass_radii(const dyn& root)
{
    const story* const chapter = root.get_dyn_chapter();
    if (!has_quantity(chapter, "n_lagr")) return std::nullopt;

    const char* const values = get_string_quantity(chapter, "r_lagr");
    std::string_view rest = values ? values : "";
    std::vector<real> radii;
    // If "n_lagr" is 9 but the text yields 3 numbers, the result holds those 3.
    for (int left = getiq(chapter, "n_lagr"); left > 0; --left) {
        const std::optional<real> radius = take_real(rest);
        if (!radius) break;
        radii.push_back(*radius);
    }
    return radii;
}

void print_mass_radii(std::span<const real> radii)
{
    std::cerr << "r_lagr =";
    for (const real radius : radii) std::cerr << ' ' << radius;
    std::cerr << '\n';
}

}  // namespace quillon
