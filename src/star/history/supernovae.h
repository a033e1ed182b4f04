#pragma once

#include <iosfwd>

namespace quillon {

/// Reads a whole history file and counts on the error stream, by the type of the progenitor, the
/// stars that became neutron stars or black holes. Finding none ends the program with the status
/// nothing_to_reduce.
void report_supernovae(std::istream& in, bool in_percent);

}  // namespace quillon
