#pragma once

#include "node/dyn/dyn.h"
#include "node/program.h"
#include "star/observe/zone_options.h"

// What zone_report and zone_table share.

namespace quillon {

/// Prints the chosen criterion and sort key to the error stream, and tells whether the reducer
/// knows both, and the binning.
bool print_zone_options(const zone_options& options);

/// Divides one snapshot into zones and prints them to the error stream. The root gains the centre
/// and the radii, and a projection flattens the leaves.
void zone_report(dyn& root, const zone_options& options);

/// A reducer's frame, which prints its summary of the options after a bad one.
frame_style zone_frame_style(zone_reducer reducer);

/// Reads the options, on top of the program's defaults, and reduces every snapshot. Gives the
/// status for main to return.
[[nodiscard]] int run_zone_reducer(program& self, zone_options options);

}  // namespace quillon
