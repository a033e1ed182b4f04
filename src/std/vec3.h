/*
 * Provides arithmetic on triples of reals. The compound assignments are built on the binary
 * operators, length on square and square on dot, so a change to one reaches those built on it.
 */
#pragma once

#include <cmath>
#include <ostream>

#include "std/real.h"

namespace quillon {

struct vec3 {
    real x = 0, y = 0, z = 0;

    // An index other than 0 or 1 gives z; there is no range check.
    constexpr real& operator[](int k) { return k == 0 ? x : k == 1 ? y : z; }
    constexpr real operator[](int k) const { return k == 0 ? x : k == 1 ? y : z; }

    constexpr vec3 operator-() const { return {-x, -y, -z}; }
    constexpr vec3 operator+(const vec3& v) const { return {x + v.x, y + v.y, z + v.z}; }
    constexpr vec3 operator-(const vec3& v) const { return {x - v.x, y - v.y, z - v.z}; }
    constexpr vec3 operator*(real s) const { return {x * s, y * s, z * s}; }
    constexpr vec3 operator/(real s) const { return {x / s, y / s, z / s}; }
    friend constexpr vec3 operator*(real s, const vec3& v) { return v * s; }

    constexpr vec3& operator+=(const vec3& v) { return *this = *this + v; }
    constexpr vec3& operator-=(const vec3& v) { return *this = *this - v; }
    constexpr vec3& operator*=(real s) { return *this = *this * s; }
    constexpr vec3& operator/=(real s) { return *this = *this / s; }

    // Compares exactly, with no tolerance: 0 equals -0, and a vector with a NaN differs from
    // itself.
    constexpr bool operator==(const vec3&) const = default;
};

constexpr real dot(const vec3& a, const vec3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

constexpr vec3 cross(const vec3& a, const vec3& b)
{
    // The order is right-handed: (1, 0, 0) with (0, 1, 0) gives (0, 0, 1), and swapping the
    // arguments flips the sign.
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

constexpr real square(const vec3& v)
{
    return dot(v, v);
}

inline real length(const vec3& v)
{
    return std::sqrt(square(v));
}

inline bool is_finite(const vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

inline std::ostream& operator<<(std::ostream& out, const vec3& v)
{
    return out << v.x << "  " << v.y << "  " << v.z;
}

}  // namespace quillon
