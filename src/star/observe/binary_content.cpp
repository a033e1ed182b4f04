/*
 * Counts a cluster's double stars by the types of their two components and prints one table for
 * each state of the binary. print_binary_content prints the stellar content first and then calls
 * print_binary_census for each of four states. Each census goes through the top-level nodes again,
 * and keeps nothing for the next.
 */
#include "star/observe/binary_content.h"

#include <iostream>
#include <map>

#include "star/observe/double_stars.h"

namespace quillon {
namespace {

// The types below binary serve as column indices, so this is also the length of each row.
constexpr int single_types = static_cast<int>(stellar_type::binary);

bool has_column(stellar_type type)
{
    return type >= stellar_type::proto_star && type < stellar_type::binary;
}

}  // namespace

void print_binary_census(const dyn& root, binary_type state)
{
    std::map<stellar_type, std::array<int, single_types>> by_secondary;
    for (const dyn& top : daughters(root)) {
        // With this test passed, binary_profile_of_node reads the double star itself and does not
        // work out an orbit from the particles.
        if (!top.has_daughters() || !parent_has_double_star(*top.get_first_daughter())) continue;
        const binary_profile profile = binary_profile_of_node(top);
        const stellar_type primary = profile.primary.stellar_type;
        const stellar_type secondary = profile.secondary.stellar_type;
        // has_column has to come before the count, because the primary's type is used as an index.
        // A secondary seen for the first time gets a row of zeros.
        if (profile.binary_type == state && has_column(primary) && has_column(secondary))
            ++by_secondary[secondary][static_cast<int>(primary)];
    }
    if (by_secondary.empty()) {
        std::cerr << "     ---No " << binary_type_string(state) << " binaries---\n";
        return;
    }

    std::cerr << "    ";
    // The heading and the rows both run over all columns from 0, which keeps them in line.
    for (int column = 0; column < single_types; ++column)
        std::cerr << ' ' << stellar_type_short_name(stellar_type{column});
    std::cerr << '\n';
    for (const auto& [secondary, counts] : by_secondary) {
        std::cerr << "   " << stellar_type_short_name(secondary);
        for (const int count : counts) std::cerr << ' ' << count;
        std::cerr << '\n';
    }
}

void print_binary_content(dyn& root, const content_options& options)
{
    constexpr std::pair<binary_type, std::string_view> sections[] = {
        {binary_type::detached, "Detached binary content:       "},
        {binary_type::synchronized, "Synchronized binary content:       "},
        {binary_type::semi_detached, "Semi-detached binary content:  "},
        {binary_type::contact, "Contact binary content:        "},
    };
    print_stellar_content(root, options);
    for (const auto& [state, heading] : sections) {
        if (options.verbose) std::cerr << "\n  " << heading << "(Primary)\n";
        print_binary_census(root, state);
    }
}

}  // namespace quillon
