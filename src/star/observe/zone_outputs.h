#pragma once

#include "star/observe/zones.h"

// What the two reducers print on the error stream: a heading, and a row for each zone.

namespace quillon {

/// The one property that the options choose.
void print_zone_property(std::span<const zone_totals> zones, const zone_options& options);

/// All properties side by side; `scaled` gives them in parsec, solar masses and km/s.
void print_zone_table(std::span<const zone_totals> zones, bool scaled);

}  // namespace quillon
