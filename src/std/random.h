#pragma once

#include <array>
#include <cstdint>

#include "std/real.h"

// All code draws from one sequence, so the order of draws is part of a program's behaviour. Never
// put two draws in one expression or argument list: compilers order them differently.

namespace quillon {

/// Uniform between a and b. An unseeded program draws as if seeded with 1.
real random_between(real a, real b);

/// Restarts the sequence and returns the seed used: the clock for 0, else the absolute value.
int seed_random_between(int seed, int warm_up_draws = 0);

/// Returns the sequence to where an unseeded program starts.
void reset_random_sequence();

int get_initial_seed();
int get_current_seed();

/// Draws since the last seeding, warm-up included.
std::int64_t get_draw_count();

/// A normal deviate, cut off at ten sigma.
real random_gaussian(real mean, real sigma);

/// The minimal standard generator of Park and Miller (1988), with a Bays-Durham shuffle.
class park_miller_generator {
public:
    explicit park_miller_generator(int seed);

    /// Uniform in (0, 1).
    real draw();

private:
    std::int64_t state;
    std::array<std::int64_t, 32> table;
    std::int64_t last_output;
};

}  // namespace quillon
