/*
 * Sorts the stars of a population into count tables and prints these as text. A binary goes to one
 * of three places by the type of its final state: bound pairs to a two-dimensional table, merged
 * stars and the members of disrupted pairs to plain rows. The same counting code serves each kind
 * of table, with a function that turns a star into an index and a feature that filters the stars.
 * Printing only reads the counts, so it can be repeated, and counts add up until the profile is
 * cleared.
 */
#include "star/dstar/cluster_profile.h"

#include <iostream>

namespace quillon {

namespace {

// Counting.

/// The place of a star in a table.
using index_of = int (*)(const star_profile&);

int stellar_index(const star_profile& member)
{
    return static_cast<int>(member.stellar_type);
}

int spectral_index(const star_profile& member)
{
    return static_cast<int>(member.spectral_type);
}

// Guards the fixed-size arrays: with a size of 60, indices 0 to 59 pass.
bool is_index(int index)
{
    return index >= 0 && index < type_counts::size;
}

// Leaves out `none`, which means "no filter" to counts_for() and has no table of its own to be
// counted in.
bool is_feature(special_feature feature)
{
    return feature > special_feature::none && feature <= special_feature::disintegrated;
}

/// Without a feature, every star counts.
bool counts_for(const star_profile& member, special_feature feature)
{
    return feature == special_feature::none || member.feature.has(feature);
}

void count_in(type_counts::row& row, int index)
{
    if (is_index(index)) ++row[index];
}

void count_bound_pair(type_counts& counts, const binary_profile& binary, special_feature feature,
                      index_of first_index, index_of second_index)
{
    // If only the secondary has the feature, the two swap places: a secondary of type 3 with the
    // feature and a primary of type 5 without it count in binaries[3][5]. If both have it, the
    // pair counts once with the primary leading; if neither has, it isn't counted.
    const bool primary_leads = counts_for(binary.primary, feature);
    const star_profile& first = primary_leads ? binary.primary : binary.secondary;
    const star_profile& second = primary_leads ? binary.secondary : binary.primary;
    // The first index is checked here because it selects a row before count_in() can check the
    // second.
    if (counts_for(first, feature) && is_index(first_index(first)))
        count_in(counts.binaries[first_index(first)], second_index(second));
}

void count_binary(type_counts& counts, const binary_profile& binary, index_of index,
                  special_feature feature = special_feature::none)
{
    if (binary.binary_type == binary_type::merged) {
        // The merged star is described by the primary alone; counting the secondary too would give
        // two stars for one.
        if (counts_for(binary.primary, feature)) count_in(counts.mergers, index(binary.primary));
    } else if (binary.binary_type == binary_type::disrupted) {
        // Stars of a disrupted pair are independent, so each is filtered and counted by itself and
        // one pair can add 0, 1 or 2.
        for (const star_profile& member : {binary.primary, binary.secondary})
            if (counts_for(member, feature)) count_in(counts.runaway, index(member));
    } else {
        // Every type other than merged or disrupted lands here, `unknown` included.
        count_bound_pair(counts, binary, feature, index, index);
    }
}

void count_single(type_counts& counts, const star_profile& single, index_of index)
{
    // The merger feature is tested first, so a single star that is both a merger and a runaway
    // counts as a merger only.
    count_in(single.feature.has(special_feature::merger)    ? counts.mergers
             : single.feature.has(special_feature::runaway) ? counts.runaway
                                                            : counts.singles,
             index(single));
}

// Printing.

/// The types that a table shows along one side.
struct axis {
    // The range is half open. The printing code doesn't check it against the arrays, so `end` must
    // not exceed type_counts::size.
    int begin;
    int end;
    std::string_view (*name)(int);
};

// Starts at the main sequence: a type numbered below it can be counted, but gets no row or column.
constexpr axis stellar_axis{static_cast<int>(stellar_type::main_sequence), stellar_type_count,
                            [](int type) { return stellar_type_short_name(stellar_type{type}); }};
constexpr axis spectral_axis{0, spectral_type_count,
                             [](int type) { return spectral_type_name(spectral_type{type}); }};

// The label and each cell are followed by a tab, so a header row with an empty label stays aligned
// with the rows below it.
template <class Cell>
void print_row(std::string_view label, axis columns, Cell cell)
{
    std::cout << label << '\t';
    for (int column = columns.begin; column < columns.end; ++column)
        std::cout << cell(column) << '\t';
    std::cout << '\n';
}

void print_binaries(const type_counts& counts, axis columns, axis rows)
{
    print_row("", columns, columns.name);
    for (int row = rows.begin; row < rows.end; ++row)
        print_row(rows.name(row), columns,
                  [&](int column) { return counts.binaries[column][row]; });
}

void print_lone_stars(const type_counts& counts, axis columns)
{
    std::cout << '\n';
    print_row("", columns, columns.name);
    print_row("runaway", columns, [&](int column) { return counts.runaway[column]; });
    print_row("mergers", columns, [&](int column) { return counts.mergers[column]; });
    print_row("singles", columns, [&](int column) { return counts.singles[column]; });
}

void print_stellar_table(const cluster_profile& profile)
{
    std::cout << "\n\n";
    print_binaries(profile.by_stellar_type, stellar_axis, stellar_axis);
    print_lone_stars(profile.by_stellar_type, stellar_axis);
}

void print_spectral_table(const cluster_profile& profile)
{
    std::cout << '\n';
    print_binaries(profile.by_spectral_type, spectral_axis, spectral_axis);
    print_lone_stars(profile.by_spectral_type, spectral_axis);
}

void print_special_table(const cluster_profile& profile, special_feature feature)
{
    const type_counts& counts = profile.by_feature[static_cast<int>(feature)];
    std::cout << '\n' << special_feature_name(feature) << ": \n";
    // For these two only the heading appears, although their counts are kept in the profile.
    if (feature == special_feature::runaway || feature == special_feature::merger) return;
    print_binaries(counts, spectral_axis, spectral_axis);
    if (feature == special_feature::roche_lobe_filling || feature == special_feature::accreting)
        return;
    print_lone_stars(counts, spectral_axis);
}

void report_unknown_kind(std::string_view operation)
{
    std::cerr << "cluster_profile::" << operation << "()\nprofile type unknown\n";
}

}  // namespace

void clear_cluster_profile(cluster_profile& profile)
{
    // Assigning a fresh value also rebuilds the vector at its full length, one zeroed table per
    // feature, so the profile can be used again at once.
    profile = {};
}

void enhance_cluster_profile(cluster_profile& profile, const binary_profile_pair& pair,
                             profile_kind kind, special_feature feature)
{
    switch (kind) {
    case profile_kind::stellar:
        count_binary(profile.by_stellar_type, pair.final, stellar_index);
        break;
    case profile_kind::spectral:
        count_binary(profile.by_spectral_type, pair.final, spectral_index);
        break;
    case profile_kind::special:
        // A request without a usable feature is dropped silently here, and the check also keeps
        // the vector index in range.
        if (is_feature(feature))
            count_binary(profile.by_feature[static_cast<int>(feature)], pair.final, spectral_index,
                         feature);
        break;
    default: report_unknown_kind("enhance_cluster_profile");
    }
}

void enhance_all_kinds(cluster_profile& profile, const binary_profile_pair& pair)
{
    enhance_cluster_profile(profile, pair, profile_kind::stellar);
    enhance_cluster_profile(profile, pair, profile_kind::spectral);
    // Starts at 1 because table 0 belongs to no feature. A binary is counted in the table of each
    // feature that its stars have, so the feature tables overlap and their sums can exceed the
    // number of binaries.
    for (int feature = 1; feature < special_feature_count; ++feature)
        enhance_cluster_profile(profile, pair, profile_kind::special, special_feature{feature});
}

void add_binary_to_profile(const double_star& binary, cluster_profile& profile)
{
    // Only the final state is filled, as nothing else is counted; the pair's mass difference has
    // no meaning here.
    binary_profile_pair pair;
    fill_final_binary_profile(pair, binary);
    enhance_all_kinds(profile, pair);
}

void add_single_star_to_profile(cluster_profile& profile, const star_profile& single)
{
    count_single(profile.by_stellar_type, single, stellar_index);
    count_single(profile.by_spectral_type, single, spectral_index);
    for (int feature = 1; feature < special_feature_count; ++feature)
        if (single.feature.has(special_feature{feature}))
            count_single(profile.by_feature[feature], single, spectral_index);
}

void print_profile(const cluster_profile& profile, profile_kind kind)
{
    switch (kind) {
    case profile_kind::stellar:
        std::cout << "Stellar type data:\n";
        print_stellar_table(profile);
        break;
    case profile_kind::spectral:
        std::cout << "Spectral type data:\n";
        print_spectral_table(profile);
        break;
    case profile_kind::special: print_special_table(profile, special_feature::emission); break;
    default: report_unknown_kind("print_profile");
    }
}

void print_all_profiles(const cluster_profile& profile)
{
    print_stellar_table(profile);
    print_spectral_table(profile);
    for (int feature = 1; feature < special_feature_count; ++feature)
        print_special_table(profile, special_feature{feature});
}

void add_bound_special_feature(cluster_profile& profile, const binary_profile_pair& pair,
                               special_feature feature)
{
    // The type of the binary isn't looked at, so the caller must pass a bound pair. The first
    // index is a stellar type and the second a spectral one, which print_special_feature_by_type()
    // relies on for its axes.
    if (is_feature(feature))
        count_bound_pair(profile.by_feature[static_cast<int>(feature)], pair.final, feature,
                         stellar_index, spectral_index);
}

void print_special_feature_by_type(const cluster_profile& profile, special_feature feature)
{
    if (is_feature(feature))
        print_binaries(profile.by_feature[static_cast<int>(feature)], stellar_axis, spectral_axis);
}

}  // namespace quillon
