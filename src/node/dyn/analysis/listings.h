#pragma once

#include <iosfwd>

#include "node/dyn/dyn.h"

// Plain-text views of the top-level nodes of a snapshot, at the precision of the stream.

namespace quillon {

/// Mass, position and velocity, a line for each node; `with_time` puts the node's own "t" first.
void write_plain_dump(const dyn& root, bool with_time, std::ostream& out);

/// A speck point list: position, a colour value from the index, and the mass as brightness.
void write_speck_points(const dyn& root, std::ostream& out);

/// The masses in solar masses, lightest first, to the error stream. Needs the mass scale.
void list_sorted_masses(const dyn& root);

}  // namespace quillon
