/*
 * Translates binary types to and from their names through one constant table, so both directions
 * always agree on the spelling.
 */
#include "star/binary_vocabulary.h"

#include "star/name_table.h"

namespace quillon {
namespace {

// In the order of the enumeration from `synchronized` on, because the table pairs names with types
// by position. A new type needs its name at the same place.
constexpr long_and_short_name binary_type_names[] = {
    {"synchronized"},    {"detached"}, {"semi_detached"}, {"contact"},
    {"common_envelope"}, {"merged"},   {"disrupted"},     {"spiral_in"},
};
constexpr name_table<binary_type> binary_types{
    binary_type::synchronized, binary_type_names, {"unknown_binary_type"}};

}  // namespace

std::string_view binary_type_string(binary_type type)
{
    return binary_types[type].name;
}

binary_type binary_type_from_name(std::string_view name)
{
    return binary_types.find(name).value_or(binary_type::unknown);
}

}  // namespace quillon
