#pragma once

#include <array>

#include "star/history/binary_history.h"

namespace quillon {

/// A count or a weight for each stellar type from proto_star on.
using type_counts = std::array<real, stellar_type_count>;

struct pair_counts {
    /// [first type][second type]
    std::array<type_counts, stellar_type_count> by_types{};
    /// Before any normalisation, and with the pairs that were entered as blue stragglers.
    real total = 0;
};

/// How many systems of each kind a population holds. Records with a type below 0 are left out.
struct census {
    pair_counts detached;
    pair_counts in_contact;  ///< semi-detached ones too
    /// Merger products, and both stars of a disrupted binary.
    type_counts singles{};
    /// By the type of the companion; see count_at_one_time for those without one.
    type_counts blue_stragglers{};
    /// Of all binaries and single stars, before any normalisation.
    real total = 0;

    /// Enters the stars in their recorded order.
    void count(const Duet_hist& record, real weight);

    /// Enters the heavier star first. A bound pair with a main-sequence star above the turn-off
    /// mass counts among the blue stragglers only. Such a star that is the heavier one after a
    /// merger or disruption counts as single and also as a blue straggler in the column of
    /// `planet`; after a disruption, in that of `disintegrated` too.
    void count_at_one_time(const Duet_hist& record, real turn_off_mass);

    void divide_by(real divisor);
};

/// Binaries were born at the rate `factor` exp(-age / decay_time).
struct birth_rate {
    real factor = 1;
    real decay_time = 0;  ///< [Myr]; 0 for a constant rate

    real at_age(real age) const;
    real between_ages(real youngest, real oldest) const;
};

/// Counts each change of state up to `time` with the rate at its age then.
void count_births(census& counts, const binary_history& history, real time, const birth_rate& rate);

/// Counts each record up to `time` with the rate integrated over the ages that it lasted.
void count_lifetimes(census& counts, const binary_history& history, real time,
                     const birth_rate& rate);

}  // namespace quillon
