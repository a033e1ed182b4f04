#pragma once

#include <iosfwd>
#include <vector>

#include "star/history/record.h"

namespace quillon {

/// The records of one binary, earliest first. The functions here need at least one.
using binary_history = std::vector<Duet_hist>;

/// The latest record at or before this time; null if the history ends earlier. A time before the
/// first record is a fatal error.
const Duet_hist* Duet_hist_at_time(const binary_history& history, real time);

/// Each record as a line or, if verbose, as a block.
void put_history(std::ostream& out, const binary_history& history, bool verbose = false);

/// The state of each record, on one line.
void put_states(std::ostream& out, const binary_history& history);

void append_record(binary_history& history, const Duet_hist& record);

/// Reports the first state of each on the error stream.
void append_history(binary_history& history, const binary_history& later);

}  // namespace quillon
