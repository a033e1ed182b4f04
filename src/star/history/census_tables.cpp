/*
 * Prints a census as text tables. The header, the single rows and the matrix rows all go through
 * print_columns, which keeps their columns and gaps in step. print_population writes one matrix
 * and then, if asked, the list from print_pairs, which folds the matrix over the order of the
 * stars.
 */
#include "star/history/census_tables.h"

#include <algorithm>
#include <map>
#include <ostream>
#include <string_view>
#include <utility>

namespace quillon {

namespace {

// It bounds the rows, the columns and the folding in print_pairs alike, so a type after
// disintegrated shows up in none of them.
constexpr int column_count = static_cast<int>(stellar_type::disintegrated) + 1;

// Takes an int rather than a stellar_type so that print_columns can call it with a column number,
// as it calls the lambdas that supply numbers.
std::string_view short_name(int type)
{
    return stellar_type_short_name(stellar_type{type});
}

/// Gaps set the unevolved stars, the giants, the stripped stars and the last remnants apart.
template <class Entry>
void print_columns(std::ostream& out, Entry entry_for)
{
    for (int column = 0; column < column_count; ++column) {
        out << ' ' << entry_for(column);
        const stellar_type type{column};
        if (type == stellar_type::main_sequence || type == stellar_type::super_giant ||
            type == stellar_type::thorne_zytkow)
            out << "  ";
    }
    out << '\n';
}

void print_header(std::ostream& out)
{
    out << "    ";
    print_columns(out, short_name);
}

void print_counts(std::ostream& out, const type_counts& counts)
{
    out << "     ";
    print_columns(out, [&](int type) { return counts[type]; });
}

void print_matrix(std::ostream& out, const pair_counts& pairs)
{
    print_header(out);
    // The outer loop runs over the second index, because a printed row belongs to the second star
    // while by_types is indexed by the first star first.
    for (int second = 0; second < column_count; ++second) {
        real sum = 0;
        for (int first = 0; first < column_count; ++first) sum += pairs.by_types[first][second];
        // Rows are judged by their sum, so a row with a single entry is still printed in full,
        // zeros included.
        if (sum <= 0) continue;
        out << "   " << short_name(second);
        print_columns(out, [&](int first) { return pairs.by_types[first][second]; });
    }
}

/// Adds up the pairs of types that `group_of` puts in the same two groups, in either order.
template <class Group>
void print_pairs(std::ostream& out, const pair_counts& pairs, Group (*group_of)(stellar_type),
                 std::string_view (*name_of)(Group), Group last_printed)
{
    // The key holds the lower group first. With 2 at [main_sequence][super_giant] and 3 at
    // [super_giant][main_sequence], both land on one key and give one line with 5. The map also
    // sorts the lines by the lower group, then by the higher.
    std::map<std::pair<Group, Group>, real> folded;
    for (int first = 0; first < column_count; ++first)
        for (int second = 0; second < column_count; ++second)
            folded[std::minmax({group_of(stellar_type{first}), group_of(stellar_type{second})})] +=
                pairs.by_types[first][second];

    out << "\n     Summary:\n";
    // The second group of a key is the higher one, so testing it alone keeps both within
    // last_printed.
    for (const auto& [groups, value] : folded)
        if (value != 0 && groups.second <= last_printed)
            out << " (" << name_of(groups.first) << ", " << name_of(groups.second) << ")\t" << value
                << '\n';
}

// Lets print_pairs list the types without grouping them: each type is its own group.
stellar_type type_itself(stellar_type type)
{
    return type;
}

void print_population(std::ostream& out, const pair_counts& pairs, pair_summary summary,
                      std::string_view title, std::string_view if_empty)
{
    // The total is tested, not the matrix. Blue stragglers raise the total without a matrix entry,
    // so if a population holds nothing else, its title and header appear with no rows below.
    const bool empty = pairs.total <= 0;
    out << "     " << (empty ? if_empty : title) << '\n';
    if (!empty) {
        print_matrix(out, pairs);
        if (summary == pair_summary::by_type)
            print_pairs(out, pairs, type_itself, stellar_type_short_name,
                        stellar_type::disintegrated);
        if (summary == pair_summary::by_type_summary)
            print_pairs(out, pairs, stellar_type_summary_of, stellar_type_summary_short_name,
                        stellar_type_summary::unspecified);
    }
    if (summary != pair_summary::none) out << '\n';
}

}  // namespace

void print_populations(std::ostream& out, const census& counts, pair_summary summary)
{
    print_population(out, counts.detached, summary, "Detached population",
                     "---No detached binaries---");
    print_population(out, counts.in_contact, summary, "Semi-detached/contact population",
                     "---No contact Binaries---");
    out << "     Single population\n";
    // The singles get their header even when all of them are 0, since no total is kept for them.
    print_header(out);
    if (summary != pair_summary::none) out << '\n';
    print_counts(out, counts.singles);
}

void print_blue_stragglers(std::ostream& out, const census& counts)
{
    // No header is printed here. The columns are those of the single population, so this table is
    // meant to follow print_populations directly.
    out << "\n     Blue straggler population (pl=merged, di=dissrupted)\n\n";
    print_counts(out, counts.blue_stragglers);
}

}  // namespace quillon
