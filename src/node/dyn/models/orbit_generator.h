#pragma once

#include "node/dyn/models/random_orbits.h"
#include "node/program.h"

namespace quillon {

inline constexpr std::string_view orbit_generator_options = "f:l:s:o:u:e:";

/// All of gen_binaries or gen_planets: reads the options, brings the limits to the units of the
/// first snapshot, builds its orbits and writes it. Gives the status for main to return.
[[nodiscard]] int run_orbit_generator(program& self, companion_kind companion);

}  // namespace quillon
