/*
 * Tallies the records of binary histories into tables by stellar type. Entries go through enter,
 * which picks a pair table or the singles from the binary type; only the blue stragglers of
 * count_at_one_time are added outside it. count_births and count_lifetimes walk one history in
 * time order, stop at the first record later than `time`, and take their weights from birth_rate.
 */
#include "star/history/census.h"

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

std::size_t column(stellar_type type)
{
    return static_cast<std::size_t>(type);
}

bool has_countable_types(const Duet_hist& record)
{
    // The lower of the two types decides for both stars. This test has to come before column,
    // where a negative type would turn into a huge index.
    return std::min(record.star1.type, record.star2.type) >= stellar_type::proto_star;
}

/// Null for stars that are no longer a pair.
pair_counts* pairs_of_type(census& counts, binary_type type)
{
    switch (type) {
    case binary_type::detached: return &counts.detached;
    case binary_type::semi_detached:
    case binary_type::contact: return &counts.in_contact;
    default: return nullptr;
    }
}

void enter(census& counts, binary_type type, stellar_type first, stellar_type second, real weight)
{
    counts.total += weight;
    if (pair_counts* pairs = pairs_of_type(counts, type)) {
        pairs->by_types[column(first)][column(second)] += weight;
        pairs->total += weight;
        return;
    }
    counts.singles[column(first)] += weight;
    // A disrupted binary leaves two single stars, so with weight 1 the total rises by 2. After a
    // merger only the first star is entered.
    if (type == binary_type::disrupted) {
        counts.singles[column(second)] += weight;
        counts.total += weight;
    }
}

}  // namespace

void census::count(const Duet_hist& record, real weight)
{
    if (has_countable_types(record))
        enter(*this, record.bin_type, record.star1.type, record.star2.type, weight);
}

void census::count_at_one_time(const Duet_hist& record, real turn_off_mass)
{
    if (!has_countable_types(record)) return;
    const bool reversed = record.star2.mass > record.star1.mass;
    const recorded_star& primary = reversed ? record.star2 : record.star1;
    const recorded_star& secondary = reversed ? record.star1 : record.star2;
    const auto straggles = [&](const recorded_star& one) {
        return one.type == stellar_type::main_sequence && one.mass > turn_off_mass;
    };

    pair_counts* const pairs = pairs_of_type(*this, record.bin_type);
    if (pairs && (straggles(primary) || straggles(secondary))) {
        // If both stars straggle, the primary gives way and the column is the secondary's,
        // main_sequence.
        ++blue_stragglers[column(straggles(primary) ? secondary.type : primary.type)];
        // The matrix gets no entry here, so the total of the pairs can exceed the sum of by_types.
        ++pairs->total;
        ++total;
        return;
    }
    enter(*this, record.bin_type, primary.type, secondary.type, 1);
    if (straggles(primary)) {
        ++blue_stragglers[column(stellar_type::planet)];
        if (record.bin_type == binary_type::disrupted)
            ++blue_stragglers[column(stellar_type::disintegrated)];
    }
}

void census::divide_by(real divisor)
{
    // The totals stay undivided, since the printing code tests them to see whether a population is
    // empty.
    const auto divide = [divisor](type_counts& row) {
        for (real& entry : row) entry /= divisor;
    };
    std::ranges::for_each(detached.by_types, divide);
    std::ranges::for_each(in_contact.by_types, divide);
    divide(singles);
    divide(blue_stragglers);
}

real birth_rate::at_age(real age) const
{
    return decay_time == 0 ? factor : factor * std::exp(-age / decay_time);
}

real birth_rate::between_ages(real youngest, real oldest) const
{
    // The formula below would divide by zero for a constant rate, whose integral is just the
    // factor times the length of the interval.
    if (decay_time == 0) return factor * (oldest - youngest);
    // expm1 keeps the digits of stages that are far shorter than the decay time.
    return -decay_time * at_age(youngest) * std::expm1((youngest - oldest) / decay_time);
}

void count_births(census& counts, const binary_history& history, real time, const birth_rate& rate)
{
    // The comparison is by state, so a record that changes only masses or the orbit adds nothing.
    // With `time` 100, a stage entered at 30 gets the rate at age 70.
    for (std::size_t k = 0; k < history.size() && history[k].time <= time; ++k)
        if (k == 0 || history[k] != history[k - 1])
            counts.count(history[k], rate.at_age(time - history[k].time));
}

void count_lifetimes(census& counts, const binary_history& history, real time,
                     const birth_rate& rate)
{
    for (std::size_t k = 0; k < history.size() && history[k].time <= time; ++k) {
        // The last record lasts until `time`. With `time` 100 and records at 0, 30 and 120, the
        // first covers the ages 70 to 100, the second 0 to 70, and the third is never reached. At
        // a constant rate of 1 the weights are 30 and 70.
        const real end = k + 1 < history.size() ? std::min(time, history[k + 1].time) : time;
        counts.count(history[k], rate.between_ages(time - end, time - history[k].time));
    }
}

}  // namespace quillon
