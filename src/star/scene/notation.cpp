/*
 * Formats vectors, frame numbers and objects for the scene; vectors and placements pass through
 * one check that stops the program on a number that is not finite.
 */
#include "star/scene/notation.h"

#include <ostream>

#include "std/errors.h"
#include "std/text.h"

namespace quillon {
namespace {

constexpr long last_frame_number = 9999;

std::string scene_number(real x)
{
    if (!std::isfinite(x)) fatal_error("a position or size in the scene is not finite");
    return formatted("%g", x);
}

std::string components(const vec3& v)
{
    return scene_number(v.x) + ", " + scene_number(v.y) + ", " + scene_number(v.z);
}

void print_placement(std::ostream& out, const placement& place)
{
    // The ray tracer applies these in the order written. The other way round, a scale of 2 would
    // move an object from x = 3 to x = 6.
    out << "scale " << scene_number(place.scale) << " translate " << scene_vector(place.position)
        << " }\n";
}

}  // namespace

std::string scene_vector(const vec3& v)
{
    return "< " + components(v) + " >";
}

void print_frame_number(long number, std::ostream& out)
{
    if (number > last_frame_number)
        exit_with_message("\nToo namy filenames in print_povray_header()");
    out << formatted("%04ld", number);
}

void print_object(std::ostream& out, std::string_view name, const placement& place)
{
    // Put this way, the test drops an object with a NaN scale too; an infinite scale goes on to
    // the fatal error.
    if (!(place.scale > 0)) return;
    out << "object { " << name << ' ';
    print_placement(out, place);
}

void print_shining_object(std::ostream& out, std::string_view name, const vec3& colour,
                          const placement& place)
{
    if (!(place.scale > 0)) return;
    out << "object { " << name << " \n"
        << "         finish { ambient <" << components(colour) << ">}\n"
        << "         ";
    print_placement(out, place);
}

}  // namespace quillon
