#pragma once

#include <array>
#include <vector>

#include "star/dstar/binary_profile.h"

// Counts of stars and binaries by type, and their tab-separated tables on standard output.

namespace quillon {

/// Counts by stellar or by spectral type. A type that is no index is not counted.
struct type_counts {
    static constexpr int size = 60;
    using row = std::array<int, size>;

    std::array<row, size> binaries{};  ///< [primary][secondary]
    row runaway{};
    row mergers{};
    row singles{};
};

struct cluster_profile {
    type_counts by_stellar_type;
    type_counts by_spectral_type;
    /// By spectral type, for each special feature. The star with the feature counts as the primary.
    std::vector<type_counts> by_feature = std::vector<type_counts>(special_feature_count);
};

enum class profile_kind { stellar, spectral, special };

void clear_cluster_profile(cluster_profile& profile);

/// Counts the final state of a binary; only the special kind uses the feature.
void enhance_cluster_profile(cluster_profile& profile, const binary_profile_pair& pair,
                             profile_kind kind, special_feature feature = special_feature::none);
void enhance_all_kinds(cluster_profile& profile, const binary_profile_pair& pair);
void add_binary_to_profile(const double_star& binary, cluster_profile& profile);
void add_single_star_to_profile(cluster_profile& profile, const star_profile& single);

/// The special kind prints the emission stars.
void print_profile(const cluster_profile& profile, profile_kind kind);
void print_all_profiles(const cluster_profile& profile);

// These use a feature's table of binaries with the stellar type of the star that has the feature,
// and the spectral type of its companion. Don't mix them with the operations above.
void add_bound_special_feature(cluster_profile& profile, const binary_profile_pair& pair,
                               special_feature feature);
void print_special_feature_by_type(const cluster_profile& profile, special_feature feature);

}  // namespace quillon
