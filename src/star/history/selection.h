#pragma once

#include <iosfwd>
#include <optional>
#include <string_view>

#include "star/history/binary_history.h"
#include "std/options.h"

namespace quillon {

/// Stands for every stellar type.
inline constexpr std::string_view any_type = "any";

/// Whether the record is of this binary type and each name is `any_type` or the long, short or
/// summary name of the star in its place.
bool types_match(const Duet_hist& record, std::string_view name1, std::string_view name2,
                 binary_type type);

/// When a history first held a star of a named type.
class first_of_type {
public:
    first_of_type(const binary_history& history, std::string_view name);

    /// If the type appeared less than `window` before `record`, writes the history's first record
    /// and that one, with the star of that type in front.
    void print_first_of_type(std::ostream& out, const Duet_hist& record, real window) const;

private:
    const Duet_hist* birth;
    const Duet_hist* onset = nullptr;
    component_order order = component_order::as_recorded;
    /// Star 2 answers to a summary name at any of its records before the onset, not just the first.
    std::optional<real> last_summary_match;
};

struct selection {
    std::string_view name1 = any_type;
    std::string_view name2 = any_type;
    binary_type type = binary_type::detached;
    value_range semi_major_axis{};
    value_range eccentricity{0, 1};
    value_range mass{};  ///< of the star that answers to name1
    /// For a search with two equal names: how long after the type's first appearance [Myr].
    real window = 10000;
    bool first_match_only = false;
    /// Also writes every history in full, and counts the mergers.
    bool verbose = false;

    /// Takes -P, -S, -B, the ranges, -t and -v. A name that means nothing gets a warning.
    void take_option(const option& given);
};

// Both searches read a whole history file. For each match they write the binary's first record and
// the matching one to standard output; counts go to the error stream.

struct reduction_request {
    selection wanted;
    /// A census at this time [Myr] takes the place of the search.
    std::optional<real> census_time;
    /// Copies every record to the error stream.
    bool list_records = false;
};

/// Works on records in the form record_form::radii.
void reduce_histories(std::istream& in, const reduction_request& request);

struct type_search {
    selection wanted{.first_match_only = true};
    /// Of the star that answers to name2 over the one that answers to name1.
    value_range mass_ratio;
    /// Writes the binary's whole history for a match.
    bool whole_histories = false;
};

/// Writes the star that answers to name1 first.
void find_types(std::istream& in, const type_search& search);

}  // namespace quillon
