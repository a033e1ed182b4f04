/*
 * Turns the leaves of a snapshot into scene objects. With `use_sstar` set, a leaf's stellar values
 * are first gathered into one record, from a stored chapter or a live star, and colour, size and
 * extras are derived from that; otherwise a leaf becomes a white object sized by mass and time.
 * Both paths place objects relative to the root and end with a look in the collision table by leaf
 * name. The notation helpers write the objects and drop those without a positive scale, which is
 * how a filter hides a star.
 */
#include "star/scene/frame_stars.h"

#include <iostream>

#include "node/snapshot.h"
#include "physics/constants.h"
#include "star/observe/leaf_star.h"
#include "star/observe/recorded_center.h"
#include "star/scene/notation.h"
#include "star/scene/star_looks.h"
#include "std/quantities.h"
#include "std/text.h"

namespace quillon {
namespace {

// One row of the collision table: the object to draw, the leaf it belongs to and the start of the
// flash. Names have to match in full, so 1b<+2> and 1b<+3> are separate events.
struct collision_event {
    std::string_view flash;
    std::string_view star_name;
    real time;  ///< [Myr]
};

constexpr collision_event collisions[] = {
    {"KStar", "255a+255b", 2.37956}, {"KStar", "576a+576b", 3.79467},
    {"KStar", "463a+463b", 8.01511}, {"KStar", "1747a+1747b", 8.97172},
    {"OStar", "1a+218b", 9.21207},   {"OStar", "1b<+2>", 14.0345},
    {"OStar", "1a<+2>", 14.6999},    {"KStar", "6a+6b", 15.9929},
    {"OStar", "1b<+3>", 22.9681},    {"OStar", "14a+14b", 34.916},
};

// [Myr]
constexpr real flash_duration = 0.125;
// A nebula is drawn up to and including this relative age. Its scale is the age plus 0.5, so it
// grows from 0.5 to 1.5 times the size scale.
constexpr real nebula_lifetime = 1;

// The radius follows from L = R^2 T^4 in solar units: 16 Lsun at twice the solar temperature gives
// 4 / 4 = 1 Rsun. A star that does not shine keeps radius 0, and a neutron star with that radius
// is not drawn under the filters R and X.
scene_star star_from_chapter(const story& chapter)
{
    const star_chapter_values kept = extract_story_chapter(chapter);
    scene_star drawn{kept.type, {kept.l_eff, kept.t_eff, kept.m_rel}, 0, kept.t_rel};
    if (drawn.surface.shines())
        drawn.radius =
            std::sqrt(kept.l_eff) / square(kept.t_eff / parameters(solar_parameter::temperature));
    if (const char* line = get_string_quantity(&chapter, "Class")) {
        std::string_view words = line;
        drawn.accreting = special_feature_from_name(take_word(words)) == special_feature::accreting;
    }
    return drawn;
}

std::optional<scene_star> star_to_draw(dyn& leaf)
{
    // The chapter wins when a leaf has both. Only the path of the live star echoes the leaf to the
    // error stream, and it leaves `accreting` false, so discs come from chapters alone.
    if (const story* chapter = kept_star_chapter(leaf)) return star_from_chapter(*chapter);
    const star* source = evolving_star_of(leaf);
    if (!source) return std::nullopt;
    put_particle_tree(std::cerr, leaf);
    return scene_star{
        source->get_element_type(),
        {source->get_l_eff(), source->get_t_eff(), mass_nbody_to_solar(leaf.get_mass())},
        source->get_r_eff(),
        source->get_t_rel()};
}

}  // namespace

void print_frame_stars(std::ostream& out, dyn& root, const frame_settings& frame)
{
    if (dyn::get_use_sstar())
        print_povray_stars(out, root, frame);
    else
        print_simple_stars(out, root, frame.size_scale);
}

void print_povray_stars(std::ostream& out, dyn& root, const frame_settings& frame)
{
    std::cerr << "Print STARS\n";
    // Only for its warnings: a scene is drawn about the origin, whatever the centre.
    current_recorded_center(root, "scene_render");
    for (dyn& top : daughters(root))
        if (!top.has_daughters()) print_povray_star(out, top, frame);
    for (dyn& top : daughters(root))
        if (top.has_daughters()) print_povray_multiple(out, top, frame);
}

void print_povray_multiple(std::ostream& out, dyn& group, const frame_settings& frame)
{
    // Going over leaves, not daughters, reaches the members of inner binaries too.
    for (dyn& leaf : leaves(group)) print_povray_star(out, leaf, frame);
}

void print_povray_star(std::ostream& out, dyn& leaf, const frame_settings& frame)
{
    const std::optional<scene_star> drawn = star_to_draw(leaf);
    if (!drawn) return report_missing_star(leaf);
    const vec3 position = something_relative_to_root(leaf, &dyn::get_pos);
    const real size_scale = frame.size_scale;

    if (is_stripped_or_remnant_type(drawn->type) && drawn->relative_age <= nebula_lifetime)
        print_planetary_nebula(out, position, (drawn->relative_age + 0.5) * size_scale);
    const star_look look = look_of(*drawn, frame.filter, size_scale);
    // Writes nothing for a star that the filter hides. The nebula, disc and flash do not ask the
    // filter, so they can appear without their star.
    print_shining_object(out, "single_star", look.colour, {look.scale, position});
    if (drawn->accreting)
        print_object(out, "Accretion_Disc",
                     {0.05 * apparent_size(drawn->surface.luminosity, size_scale), position});
    // The collision table is in Myr, so the system time is converted first.
    print_collision_flash(out, leaf, position, time_nbody_to_myr(dyn::get_system_time()),
                          size_scale);
}

void print_simple_stars(std::ostream& out, const dyn& root, real size_scale)
{
    if (!root.has_daughters()) {
        out << "//            (none)\n";
        return;
    }
    for (const dyn& leaf : leaves(root)) print_simple_star(out, leaf, size_scale);
}

void print_simple_star(std::ostream& out, const dyn& leaf, real size_scale)
{
    const real time = dyn::get_system_time();
    const vec3 position = something_relative_to_root(leaf, &dyn::get_pos);
    print_shining_object(out, "simple_star", {1, 1, 1},
                         {simple_star_size(leaf.get_mass(), time, size_scale), position});
    print_collision_flash(out, leaf, position, time, size_scale);
}

void print_planetary_nebula(std::ostream& out, const vec3& position, real scale)
{
    print_object(out, "Pl_Nebula", {scale, position});
}

void print_collision_flash(std::ostream& out, const node& leaf, const vec3& position, real time,
                           real size_scale)
{
    for (const collision_event& event : collisions) {
        // The window includes the moment of the collision and ends just before the flash has
        // shrunk to nothing.
        const bool glowing = event.time <= time && time < event.time + flash_duration;
        if (!glowing || event.star_name != leaf.get_name()) continue;
        // The scale goes with the cube of the time left. At the collision it is (0.125 * 5)^3 * 4
        // = 0.977 times the size scale; halfway through it is 0.3125^3 * 4 = 0.122.
        const placement place{cube((flash_duration - (time - event.time)) * 5) * 4 * size_scale,
                              position};
        std::cerr << "Adding collision at time = " << time << '\n';
        print_object(std::cerr, "OStar", place);
        print_object(out, event.flash, place);
    }
}

}  // namespace quillon
