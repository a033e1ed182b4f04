#pragma once

#include "star/binary_vocabulary.h"
#include "star/observe/stellar_content.h"

// The report on a cluster's binaries, on the error stream.

namespace quillon {

/// Counts the top-level double stars in this state: a column for each type of primary, and a row
/// for each type of secondary that occurs.
void print_binary_census(const dyn& root, binary_type state);

/// The stellar content, then a census for each state of a bound binary.
void print_binary_content(dyn& root, const content_options& options = {});

}  // namespace quillon
