/*
 * Writes the top of a scene in the ray tracer's language: marker lines, includes, global settings,
 * then the camera. The star index picks one of two paths. Below 1 it is a free camera at the
 * frame's position, with a light, a time label and an optional inset; otherwise the tree is
 * searched for the star that carries the camera, and those extras are left out. Both paths close
 * their camera block through the same helper. Text goes straight to the stream, so when the star
 * is not found, part of a header has already been written.
 */
#include "star/scene/frame_header.h"

#include <iostream>

#include "star/observe/leaf_star.h"
#include "star/scene/notation.h"
#include "std/errors.h"
#include "std/precision.h"
#include "std/text.h"

namespace quillon {
namespace {

/// The last lines of a camera.
void print_lens(std::ostream& out, const camera_settings& camera, std::string_view focal_point)
{
    out << "   blur_samples " << camera.blur_samples << '\n';
    // Without a positive aperture nothing is blurred, so the focal point is left out as well.
    if (camera.aperture > 0)
        out << "   focal_point " << focal_point << "\n   aperture " << camera.aperture << '\n';
    // Closes the `camera {` that the caller opened, so a caller has to write its own camera lines
    // before this call.
    out << "}\n\n";
}

void print_free_camera(std::ostream& out, const camera_settings& camera)
{
    // The camera looks at, and focuses on, a point of the z axis 5 units further along z than
    // itself: from z = -10 that is z = -5.
    const real focal_plane = camera.position.z + 5;
    out << "#declare camera_location  = <0, 0, -1>\n"
        << "#declare normal_to_camera = -z\n"
        << "#declare camera_up        = y\n"
        << "camera {\n"
        << "   location " << scene_vector(camera.position) << '\n'
        << "   look_at  <0.0, 0.0, " << focal_plane << ">\n";
    print_lens(out, camera, concat("<0, 0, ", focal_plane, '>'));
    out << "light_source { " << scene_vector(camera.position) << " White }\n";
}

/// Some vector at right angles to this one.
vec3 perpendicular_to(const vec3& v)
{
    // Solves v.x * x + v.y * 1 + v.z * z = 0 for z. For v = (3, 4, 5) this gives (3, 1, -2.6), and
    // 9 + 4 - 13 = 0. With v.z = 0 the division has no finite result, and the z axis is then
    // itself at right angles to v.
    const real x = std::abs(v.x);
    const real z = (-v.x * x - v.y) / v.z;
    return std::isfinite(z) ? vec3{x, 1, z} : vec3{0, 0, 1};
}

/// astro.inc marks the axes to match.
vec3 place_in_inset(const photosphere& surface)
{
    // Temperature runs backwards, so hot stars are on the left: x is 0 at log T = 4.78 and 1 at
    // log T = 0. Luminosity 0.1 is at y = 0 and 10^6 at y = 1. A star of 10000 K and 100 Lsun
    // lands at x = 0.78 / 4.78 = 0.163, y = 3 / 7 = 0.429.
    constexpr real log_highest_temperature = 4.78;
    constexpr real log_lowest_luminosity = -1, luminosity_decades = 7;
    return {(log_highest_temperature - std::log10(surface.temperature)) / log_highest_temperature,
            (std::log10(surface.luminosity) - log_lowest_luminosity) / luminosity_decades, 0};
}

}  // namespace

void print_povray_header(std::ostream& out, const dyn& root, const frame_settings& frame)
{
    out << "\n\n// End of POVRay scenary.\n"
        << "\n\n// Start new POVRay scenary.\n"
        << "//       filename = quillon_";
    print_frame_number(frame.number, out);
    out << ".pov\n";
    for (const char* name : {"glass", "textures", "shapes", "colors", "astro"})
        out << "#include \"" << name << ".inc\"\n";
    out << "#version 3.0\n\n"
        << "global_settings { \n"
        << "  assumed_gamma " << frame.gamma << '\n'
        << "  max_trace_level 15\n"
        << "  ambient_light White\n"
        << "}\n\n";

    if (frame.camera.star_index < 1) {
        print_free_camera(out, frame.camera);
        // The minus sign picks the N-body form of the label: at system time 12 it reads "12
        // N-body".
        print_time_label(out, -dyn::get_system_time(), {-7, -5, 1}, 0.1, 0.125);
        if (frame.hr_inset) print_stellar_hrd(out, root, frame.camera.position);
    } else if (!print_camera_position_recursive(out, root, frame)) {
        exit_with_message(concat("No star id = ", frame.camera.star_index, " found.\n",
                                 " in print_camera_position_recursive() "),
                          -1);
    }
    out << "// Here follow the definitions of the stars...\n\n";
}

void print_camera_on_star(std::ostream& out, const dyn& carrier, const frame_settings& frame)
{
    const vec3 location = something_relative_to_root(carrier, &dyn::get_pos) +
                          frame.size_scale * something_relative_to_root(carrier, &dyn::get_vel);
    const std::string origin = scene_vector({});
    // The camera looks at the origin, so its line of sight runs along `location`; a vector at
    // right angles to that is normal to the view.
    out << "// Normal to camera \n"
        << "   #declare normal_to_camera = " << scene_vector(perpendicular_to(location)) << '\n'
        << "// camera located on star #" << carrier.get_index() << '\n'
        << "camera {\n"
        << "   location " << scene_vector(location) << '\n'
        << "   look_at  " << origin << '\n';
    print_lens(out, frame.camera, origin);
}

bool print_camera_position_recursive(std::ostream& out, const dyn& top, const frame_settings& frame)
{
    for (const dyn& leaf : leaves(top)) {
        if (!leaf.is_leaf_in_tree() || leaf.get_index() != frame.camera.star_index) continue;
        print_camera_on_star(out, leaf, frame);
        return true;
    }
    return false;
}

void print_time_label(std::ostream& out, real time, const vec3& position, real scale, real depth)
{
    constexpr real time_units_per_myr = 73.387;
    // In force to the end of the function, so depth, position and scale are cut to three digits as
    // well.
    const scoped_precision digits(out, 3);
    out << R"(text { ttf "timrom.ttf" "Time = )";
    if (time > 0)
        out << time / time_units_per_myr << " Myr";
    else if (time < 0)
        out << -time << " N-body";
    else
        out << 0;
    out << " \" " << depth << ", 0\n"
        << "       pigment { Red }\n"
        << "       translate < " << position.x << ", " << position.y << ", " << position.z << " >\n"
        << "       scale " << scale << "}\n\n";
}

void print_stellar_hrd(std::ostream& out, const dyn& root, const vec3& camera_position)
{
    out << "#declare Stellar_HRD = union {\n"
        << "   object { Y_Axis } \n"
        << "   object { X_Axis }\n \n";
    for (const dyn& leaf : leaves(root)) {
        if (leaf.is_root_node()) break;
        const auto seen = observe_star(leaf);
        if (!seen) {
            report_missing_star(leaf);
            break;
        }
        const vec3 point = place_in_inset(seen->surface);
        // An unlit star has log10(0), an infinite coordinate, and fails this test. That keeps it
        // away from scene_vector, which ends the program on such a number.
        if (point.x > 0 && point.x < 1 && point.y > 0 && point.y < 1)
            out << "   object { Red_Sphere translate " << scene_vector(point) << " }\n";
    }
    out << "\n} // End Stellar_HRD\n"
        << "object { Stellar_HRD translate " << scene_vector(camera_position + vec3{0.5, -1, 2})
        << " }\n\n";
}

}  // namespace quillon
