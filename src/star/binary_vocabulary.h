#pragma once

#include <string_view>

namespace quillon {

/// The numbers are written to history files, the names to Star chapters.
enum class binary_type : int {
    unknown,
    synchronized,
    detached,
    semi_detached,
    contact,
    common_envelope,
    merged,
    disrupted,
    spiral_in,
};

/// With `unknown`.
inline constexpr int binary_type_count = static_cast<int>(binary_type::spiral_in) + 1;

/// "unknown_binary_type" for `unknown` and for any number outside the enumeration.
std::string_view binary_type_string(binary_type type);

/// `unknown` for any text but a type's exact name.
binary_type binary_type_from_name(std::string_view name);

}  // namespace quillon
