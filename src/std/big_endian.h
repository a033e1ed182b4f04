#pragma once

#include <iosfwd>

#include "std/vec3.h"

// IEEE 754 numbers, most significant byte first on every host. A short read fails the stream.

namespace quillon {

void write_be_double(std::ostream& out, real x);
void write_be_float(std::ostream& out, real x);
void write_be_vector(std::ostream& out, const vec3& v);
void write_be_float_vector(std::ostream& out, const vec3& v);

real read_be_double(std::istream& in);
real read_be_float(std::istream& in);
vec3 read_be_vector(std::istream& in);
vec3 read_be_float_vector(std::istream& in);

}  // namespace quillon
