/*
 * Turns the stars on leaves into UBVRI magnitudes and prints them as catalogue lines. Each star
 * passes through observe_star and compute_ubvri; print_group adds up the light of a group by
 * recursion, so that the inner groups have been printed by the time their parent's sum is ready.
 * put_ubvri settles the centre once and hands it down, which keeps the offsets of all its lines
 * comparable.
 */
#include "star/observe/magnitudes.h"

#include <iostream>

#include "node/dyn/centers.h"
#include "physics/constants.h"
#include "star/observe/leaf_star.h"
#include "std/errors.h"

namespace quillon {
namespace {

struct group_light {
    int members = 0;
    real mass = 0;
    ubvri magnitudes;
};

// Light is summed through all levels, members and mass on this level alone. For a pair (a, b) with
// a third star c, the inner line has 2 members, and the outer line has 1 member, the mass of c and
// the light of all three.
group_light print_group(const dyn& group, const vec3& center)
{
    group_light sum;
    for (const dyn& part : daughters(group)) {
        const ubvri light = part.has_daughters() ? print_group(part, center).magnitudes
                                                 : get_star_ubvri(part).magnitudes;
        sum.magnitudes = combine_two_star_magnitudes(sum.magnitudes, light);
        if (part.has_daughters()) continue;
        ++sum.members;
        sum.mass += mass_nbody_to_solar(part.get_mass());
    }
    print_star_ubvri(stellar_type::binary, sum.members, sum.mass,
                     something_relative_to_root(group, &dyn::get_pos) - center, sum.magnitudes);
    return sum;
}

/// Even one that is out of date.
vec3 catalogue_center(const dyn& root)
{
    if (const auto center = stored_center(root, "density_center")) {
        if (!is_current(root, "density_center_time"))
            print_warning("put_ubvri: neglecting out-of-date density center");
        return center->pos;
    }
    // Without a density center the Lagrangian one serves, and without either the origin.
    return stored_center(root, "lagr").value_or(phase_point{}).pos;
}

void print_magnitudes(std::string_view title, const ubvri& m)
{
    std::cerr << title << " Mv = " << m.v << " B-V = " << m.b - m.v << " U-B = " << m.u - m.b
              << "\n          U = " << m.u << ",  B = " << m.b << ",  V = " << m.v
              << "\n          R = " << m.r << ",  I = " << m.i << '\n';
}

}  // namespace

star_magnitudes get_star_ubvri(const node& leaf)
{
    if (const auto seen = observe_star(leaf)) return {seen->type, compute_ubvri(seen->surface)};
    report_missing_star(leaf);
    return {};
}

star_fluxes get_star_ubvri_fluxes(const node& leaf)
{
    const star_magnitudes seen = get_star_ubvri(leaf);
    return {seen.type, fluxes_of(seen.magnitudes)};
}

void print_star_ubvri(stellar_type type, int members, real mass, const vec3& offset, const ubvri& m)
{
    // N-body units go to solar radii, then to centimetres, then to parsecs.
    const vec3 place = offset * (cgs::r_sun / cgs::parsec) * length_nbody_to_solar(1);
    std::cerr << static_cast<int>(type) << ' ' << members << ' ' << mass << ' ' << place.x << "  "
              << place.y << "  " << place.z << ' ' << m.u << ' ' << m.b << ' ' << m.v << ' ' << m.r
              << ' ' << m.i << '\n';
}

void print_single_star_ubvri(const node& leaf, const vec3& offset)
{
    // The mass comes from the star's own data and is in Msun already, unlike the particle mass
    // that print_group converts.
    if (const auto seen = observe_star(leaf))
        print_star_ubvri(seen->type, 0, seen->surface.mass, offset, compute_ubvri(seen->surface));
    else
        report_missing_star(leaf);
}

void print_binary_ubvri(const dyn& pair, const vec3& center)
{
    print_group(pair, center);
}

int print_system_ubvri(const dyn& group, const vec3& center)
{
    return print_group(group, center).members;
}

void put_ubvri(const dyn& root)
{
    const vec3 center = catalogue_center(root);
    for (const dyn& top : daughters(root))
        if (!top.has_daughters()) print_single_star_ubvri(top, top.get_pos() - center);
    for (const dyn& top : daughters(root))
        if (top.has_daughters()) print_system_ubvri(top, center);
}

void print_given_stars(const photosphere& primary, const photosphere& secondary)
{
    if (primary.shines()) print_magnitudes("Primary star:           ", compute_ubvri(primary));
    if (secondary.shines()) print_magnitudes("Secondary star:         ", compute_ubvri(secondary));
    // With only one shining star, a combined line would have nothing to add to the line above.
    if (primary.shines() && secondary.shines())
        print_magnitudes("Combined in the binary: ", binary_ubvri(primary, secondary));
}

}  // namespace quillon
