/*
 * Fills the program-wide conversion scales, either from given units or from a snapshot's chapter,
 * and prints them back as units. Each scale is the inverse of its unit, with lengths also
 * converted between parsec and solar radii.
 */
#include "node/unit_scales.h"

#include <iostream>
#include <optional>

#include "std/quantities.h"

namespace quillon {

void set_star_scales(real mass_unit, real length_unit, real time_unit)
{
    // A mass unit of 1000 solar masses gives a scale of 0.001.
    star_scales = {1 / mass_unit, solar_radius_in_parsec / length_unit, 1 / time_unit};
}

bool read_unit_scales(const story* star_chapter)
{
    // Scales already set win over the chapter.
    if (star_scales.all_set()) return true;
    if (!star_chapter) return false;
    const std::optional<real> mass = find_real_quantity(star_chapter, "mass_scale");
    const std::optional<real> size = find_real_quantity(star_chapter, "size_scale");
    const std::optional<real> time = find_real_quantity(star_chapter, "time_scale");
    // Nothing is stored unless all three are found.
    if (!mass || !size || !time) return false;
    star_scales = {*mass, *size, *time};
    return true;
}

void print_unit_scales()
{
    std::cerr << "    [m]: " << 1 / star_scales.mass_scale << " M_sun\n"
              << "    [R]: " << solar_radius_in_parsec / star_scales.size_scale << " pc\n"
              << "    [T]: " << 1 / star_scales.time_scale << " Myr\n";
}

}  // namespace quillon
