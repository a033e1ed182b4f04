/*
 * Settles how many solar masses, parsecs and Myr make one N-body unit, then attaches stars on that
 * basis. A requested unit goes before a stored one, and the virial relation supplies a missing
 * time or radius. choose_units reads the global star_scales, so it must run before they are
 * overwritten.
 */
#include "star/sstar/physical_units.h"

#include <cmath>
#include <iostream>

#include "star/sstar/attach.h"
#include "std/errors.h"

namespace quillon {

namespace {

struct nbody_units {
    real mass, radius, time;
};

std::optional<real> stored_unit(real scale, real factor = 1)
{
    // A scale is the inverse of its unit, so a mass scale of 0.001 means a unit of 1000 Msun. Zero
    // or less counts as not set.
    if (scale <= 0) return std::nullopt;
    return factor / scale;
}

nbody_units choose_units(const unit_request& request)
{
    const auto mass = request.mass ? request.mass : stored_unit(star_scales.mass_scale);
    if (!mass) fatal_error("attach_stars: No mass scaling available.");
    const auto radius = request.radius
                            ? request.radius
                            : stored_unit(star_scales.size_scale, solar_radius_in_parsec);
    const auto time = request.time || request.ignores_stored_time
                          ? request.time
                          : stored_unit(star_scales.time_scale);

    // The time unit [Myr] of a cluster of 1 pc.
    const real time_factor = 21 * std::sqrt(request.virial_ratio / *mass);
    // With 1000 Msun and a virial ratio of 0.5 the factor is 0.47 Myr, so 4 pc gives 8 times that,
    // 3.76 Myr. The radius branch below inverts this.
    if (!time) {
        if (*mass <= 0 || radius.value_or(0) <= 0)
            fatal_error("attach_stars: Unable to set time scaling");
        return {*mass, *radius, time_factor * std::pow(*radius, 1.5)};
    }
    if (!radius) {
        if (*mass <= 0 || *time <= 0) fatal_error("attach_stars: Unable to set radius scaling");
        return {*mass, std::pow(*time / time_factor, 2.0 / 3), *time};
    }
    // With all three units given, a mismatch is only reported and the given values stand.
    const real virial_time = time_factor * std::pow(*radius, 1.5);
    if (virial_time > 0 && std::abs(1 - *time / virial_time) > 1e-4)
        std::cerr << "Warning: inconsistent units: new_t_vir = " << *time
                  << ",  tv = " << virial_time << '\n';
    return {*mass, *radius, *time};
}

}  // namespace

void set_checked_star_scales(real mass_unit, real length_unit, real time_unit)
{
    set_star_scales(mass_unit, length_unit, time_unit);
    if (!star_scales.all_set() ||
        !is_finite({star_scales.mass_scale, star_scales.size_scale, star_scales.time_scale}))
        fatal_error("the units of mass, length and time must be positive and finite");
}

void attach_stars_in_units(node& root, const unit_request& request, stellar_type default_type)
{
    const nbody_units units = choose_units(request);
    set_checked_star_scales(units.mass, units.radius, units.time);
    const unit_scales chosen = star_scales;
    // Unit scales make the node masses read as solar masses while the stars are attached; the
    // chosen scales return afterwards.
    if (!request.mass) set_star_scales(1, 1, 1);
    attach_stars(root, 0, default_type);
    star_scales = chosen;
}

}  // namespace quillon
