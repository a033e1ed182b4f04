#pragma once

#include "node/dyn/dyn.h"

// The report on a cluster's stars, on the error stream. It needs `use_sstar`.

namespace quillon {

struct content_options {
    /// Adds the luminosity and mass functions and the massive stars.
    bool full = true;
    /// For the massive stars; zero asks for the standard centre.
    vec3 center;
    /// Adds the headings.
    bool verbose = true;
};

/// Whether the Star chapter of the first top-level node, or of its first leaf, names a type.
bool has_recorded_stars(const dyn& root);

/// Gives every leaf the star that its chapter describes, or a new one, and sets `use_sstar`.
void revive_stars(dyn& root);

void print_stellar_content(dyn& root, const content_options& options = {});

// Each prints one line of `bins` counts: below its range, in equal logarithmic steps, and above it.

/// The stars' luminosities, from 0.01 to 1e6 Lsun.
void print_luminosity_function(const dyn& root, int bins, bool verbose);

/// The leaves' own masses, not their stars', from 0.1 to 100 Msun.
void print_mass_spectrum(const dyn& root, int bins, bool verbose);

/// The age of the system, the mass that leaves the main sequence at that age, and the unit scales.
void print_turn_off_mass();

}  // namespace quillon
