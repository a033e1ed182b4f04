#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "std/vec3.h"

// Pieces of the ray tracer's language. It has no notation for a number that is not finite, so
// writing one is a fatal error.

namespace quillon {

/// "< x, y, z >"
std::string scene_vector(const vec3& v);

/// Four digits. A number that needs more ends the program with status 1.
void print_frame_number(long number, std::ostream& out);

/// Where an object of astro.inc goes, and how large it is. One without a positive scale is left
/// out: the ray tracer would take a scale of 0 for 1.
struct placement {
    real scale = 1;
    vec3 position;
};

void print_object(std::ostream& out, std::string_view name, const placement& place);

/// The same for an object that shines in a colour (red, green, blue).
void print_shining_object(std::ostream& out, std::string_view name, const vec3& colour,
                          const placement& place);

}  // namespace quillon
