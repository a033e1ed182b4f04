#pragma once

#include <optional>

#include "node/dyn/models/scaling.h"
#include "std/help.h"

// All the scaling operations in one call, on which a scaling program can be built.

namespace quillon {

struct scale_request {
    real eps = 0;  ///< softening length
    bool to_com_frame = false;
    std::optional<real> energy;
    std::optional<real> mass;
    std::optional<real> virial_ratio;  ///< kinetic over minus potential energy
    std::optional<real> virial_radius;
    bool debug = false;
};

/// Reads -c, -d, -e eps, -E energy, -m or -M mass, -q or -Q ratio, -r or -R radius, and -s or -S
/// for standard units. Warns of values that make no sense. After any other option it prints the
/// usage line and gives nothing.
std::optional<scale_request> read_scale_options(argument_list arguments);

using energy_routine = system_energies (*)(const dyn& root, real eps_sq);

/// Imposes the mass, then the virial radius (at constant virial ratio), then the virial ratio and
/// the energy, all about the centre of mass, and reports on the error stream. At time 0 the Log's
/// initial mass and virial radius are trusted, and the initial values are rewritten afterwards.
void scale(dyn& root, const scale_request& wanted, energy_routine energies = top_level_energies);

}  // namespace quillon
