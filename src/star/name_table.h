/*
 * Translates between the values of an enumeration and their names by using the distance from the
 * first value as an index.
 */
#pragma once

#include <optional>
#include <span>
#include <string_view>

namespace quillon {

struct long_and_short_name {
    std::string_view name;
    std::string_view short_name = {};
};

/// The names of an enumeration whose values follow each other from `first`.
template <class Enum>
struct name_table {
    Enum first;
    // A span does not own its entries, so the array behind it must outlive the table.
    std::span<const long_and_short_name> entries;
    long_and_short_name fallback;

    constexpr const long_and_short_name& operator[](Enum value) const
    {
        const long index = static_cast<long>(value) - static_cast<long>(first);
        return index >= 0 && index < std::ssize(entries) ? entries[index] : fallback;
    }

    constexpr std::optional<Enum> find(std::string_view name) const
    {
        // Only long names are compared, and the first of two equal ones wins.
        for (int index = 0; index < std::ssize(entries); ++index)
            if (entries[index].name == name)
                return static_cast<Enum>(static_cast<int>(first) + index);
        return std::nullopt;
    }
};

}  // namespace quillon
