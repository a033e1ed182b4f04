#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "std/story.h"
#include "std/vec3.h"

// Named values in a chapter, each on a line of its own: "  name = value".

namespace quillon {

// What the getters return for a name that the chapter does not hold.
inline constexpr int absent_int = -(1 << 30);
inline constexpr real absent_real = -very_large;
inline constexpr vec3 absent_vector{absent_real, absent_real, absent_real};

/// The first child that holds the name, or null.
const story* find_quantity(const story* chapter, std::string_view name);
bool has_quantity(const story* chapter, std::string_view name);
bool remove_quantity(story* chapter, std::string_view name);

/// The value text of a quantity line; it points into the line.
const char* get_qstring(const story& line);

// Getters. A null chapter gives 0 from the scalar ones; `verbose` reports a missing name.

int getiq(const story* chapter, std::string_view name, bool verbose = false);
unsigned long getulq(const story* chapter, std::string_view name, bool verbose = false);
real getrq(const story* chapter, std::string_view name, bool verbose = false);
const char* get_string_quantity(const story* chapter, std::string_view name, bool verbose = false);
vec3 get_vector_quantity(const story* chapter, std::string_view name, bool verbose = false);

/// As getrq, for callers that would otherwise compare with absent_real.
std::optional<real> find_real_quantity(const story* chapter, std::string_view name);

// Array getters fill as many elements as the line has; for a missing name, only the first, with the
// absent value.

void getra(const story* chapter, std::string_view name, std::span<real> out, bool verbose = false);
void getia(const story* chapter, std::string_view name, std::span<int> out, bool verbose = false);
void getia(const story* chapter, std::string_view name, std::span<unsigned long> out,
           bool verbose = false);

void get_array(std::string_view text, std::span<real> out);
void get_array(std::string_view text, std::span<int> out);
void get_array(std::string_view text, std::span<unsigned long> out);

// Setters rewrite the line that holds the name, or append one. Chapters end up in snapshots, so a
// real that is not finite is a fatal error.

/// A name that starts with "-" is stored without it, and each step is traced on the error stream.
void putrq(story* chapter, std::string_view name, real value, int precision = 6);
void put_int_quantity(story* chapter, std::string_view name, int value);
void put_ulong_quantity(story* chapter, std::string_view name, unsigned long value);
void put_string_quantity(story* chapter, std::string_view name, std::string_view value);

/// Six significant digits.
void put_vector_quantity(story* chapter, std::string_view name, const vec3& value);

/// Six decimals.
void put_real_array(story* chapter, std::string_view name, std::span<const real> values);
void put_int_array(story* chapter, std::string_view name, std::span<const int> values);
void put_int_array(story* chapter, std::string_view name, std::span<const unsigned long> values);

}  // namespace quillon
