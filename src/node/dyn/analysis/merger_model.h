#pragma once

#include <vector>

#include "node/dyn/analysis/encounters.h"

// A crude model of how collisions change a mass function. Bins are numbered from 1, and a merger of
// stars from bins i and j makes one in bin i + j; past the last bin it leaves the model. Reports go
// to the error stream.

namespace quillon {

/// Takes `steps` steps of `dt` [Myr], and reports the mass that each moves and the final function.
void report_mergers_in(std::vector<core_population> bins, int steps, real dt);

struct power_law_population {
    int bins = 10000;
    real lowest_mass = 0.1;   ///< [Msun]
    real highest_mass = 100;  ///< [Msun]
    real exponent = 2.35;     ///< dN/dm falls with this power of the mass
    real core_radius = 0.1;   ///< [pc]
    real speed = 10;          ///< of a star of one solar mass [km/s]
};

/// The same for a population with one star in its heaviest bin, and room for products of four times
/// that mass. It reports the running sum of the rates, and the functions per initial star.
void report_mergers_in(const power_law_population& model, int steps, real dt);

}  // namespace quillon
