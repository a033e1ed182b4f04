/*
 * Moves floating-point numbers and vectors through binary streams by copying their bytes and
 * reversing them where the host is little-endian. The public functions only choose the width and
 * the order of components.
 */
#include "std/big_endian.h"

#include <algorithm>
#include <array>
#include <bit>
#include <istream>
#include <ostream>

namespace quillon {

namespace {

template <class Number>
using bytes_of = std::array<char, sizeof(Number)>;

template <class Bytes>
Bytes swapped_if_little_endian(Bytes bytes)
{
    // Reversal is its own inverse, so writing and reading share this function: 1.0f is 3F 80 00 00
    // in the stream on either kind of host.
    if constexpr (std::endian::native == std::endian::little)
        std::reverse(bytes.begin(), bytes.end());
    return bytes;
}

template <class Number>
void write_number(std::ostream& out, Number x)
{
    out.write(swapped_if_little_endian(std::bit_cast<bytes_of<Number>>(x)).data(), sizeof x);
}

template <class Number>
Number read_number(std::istream& in)
{
    // Zeroed first, so a short read still yields a defined number, though a meaningless one; the
    // caller must check the stream.
    bytes_of<Number> bytes{};
    in.read(bytes.data(), sizeof(Number));
    return std::bit_cast<Number>(swapped_if_little_endian(bytes));
}

}  // namespace

void write_be_double(std::ostream& out, real x)
{
    write_number(out, x);
}

void write_be_float(std::ostream& out, real x)
{
    write_number(out, static_cast<float>(x));
}

void write_be_vector(std::ostream& out, const vec3& v)
{
    for (int k = 0; k < 3; ++k) write_be_double(out, v[k]);
}

void write_be_float_vector(std::ostream& out, const vec3& v)
{
    for (int k = 0; k < 3; ++k) write_be_float(out, v[k]);
}

real read_be_double(std::istream& in)
{
    return read_number<double>(in);
}

real read_be_float(std::istream& in)
{
    return read_number<float>(in);
}

vec3 read_be_vector(std::istream& in)
{
    // Braces guarantee evaluation from left to right, so x is read first; function arguments in
    // parentheses would not.
    return {read_be_double(in), read_be_double(in), read_be_double(in)};
}

vec3 read_be_float_vector(std::istream& in)
{
    return {read_be_float(in), read_be_float(in), read_be_float(in)};
}

}  // namespace quillon
