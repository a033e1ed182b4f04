#pragma once

#include "node/node.h"
#include "star/vocabulary.h"

// Evolving stars for their own sake, with their tracks on the error stream. Times are in Myr.

namespace quillon {

/// attach_stars at time 0, with as many digits in its messages as a track has.
void attach_stars_verbosely(node& root, stellar_type default_type);

/// Prints the star's profile and record at each stop on the way, and its profile at the end.
void evolve_and_print(node& leaf, real end_time);

/// Prints the star's record too at each of `outputs` evenly spaced times, and then a summary.
void print_life_of_star(node& leaf, real end_time, int outputs);

/// Evolves the star of every leaf. A positive time is reached in `outputs` equal steps. Otherwise
/// each star gets a random age, and its node the star's new mass: for 0, an age within its
/// main-sequence lifetime; for a negative time, an age up to its size, reached at time 0.
void evolve_star_set(node& root, real end_time, int outputs);

}  // namespace quillon
