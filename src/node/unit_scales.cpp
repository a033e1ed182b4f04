#include "node/unit_scales.h"

#include <iostream>

#include "std/quantities.h"

namespace quillon {

void set_star_scales(real mass_unit, real length_unit, real time_unit)
{
    star_scales = {1 / mass_unit, solar_radius_in_parsec / length_unit, 1 / time_unit};
}

bool read_unit_scales(const story* star_chapter)
{
    if (star_scales.all_set()) return true;
    if (!star_chapter) return false;
    const real mass = getrq(star_chapter, "mass_scale");
    const real size = getrq(star_chapter, "size_scale");
    const real time = getrq(star_chapter, "time_scale");
    if (mass == absent_real || size == absent_real || time == absent_real) return false;
    star_scales = {mass, size, time};
    return true;
}

void print_unit_scales()
{
    std::cerr << "    [m]: " << 1 / star_scales.mass_scale << " M_sun\n"
              << "    [R]: " << solar_radius_in_parsec / star_scales.size_scale << " pc\n"
              << "    [T]: " << 1 / star_scales.time_scale << " Myr\n";
}

}  // namespace quillon
