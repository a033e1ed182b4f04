#pragma once

#include <iosfwd>

#include "star/history/census_tables.h"
#include "std/options.h"

// Each report reads a whole history file and writes to the error stream. A history that ends
// before the time of the census ends the program with the status nothing_to_reduce.

namespace quillon {

struct weighted_census_request {
    real time = 0;  ///< [Myr]
    birth_rate rate;
    /// What the entries are to add up to, if above 0.
    real normalised_total = -1;

    /// Takes -t, -x, -c and -N.
    void take_option(const option& given);
};

void report_birthrates(std::istream& in, const weighted_census_request& request);
void report_population(std::istream& in, const weighted_census_request& request);
void report_census_at_time(std::istream& in, real time, bool in_percent);

/// The tables of a census of whole numbers, with its blue stragglers and without rounding.
void print_head_count(const census& counts, pair_summary summary);

}  // namespace quillon
