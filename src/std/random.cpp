/*
 * Provides one random sequence shared by the free functions, and independent generators as objects
 * with their own state. Both step linear congruences and pass the results through a table of 32
 * entries, so that outputs come in another order than the states. Seeding the shared sequence only
 * stores the negated seed; the next draw sees the sign and fills the table. random_gaussian takes
 * its numbers from the same sequence and so advances it too.
 */
#include "std/random.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <ctime>

#include "std/errors.h"

namespace quillon {

namespace {

using shuffle_table = std::array<std::int64_t, 32>;

constexpr real largest_deviate = 0.99999999999999;

struct congruence {
    std::int64_t multiplier, modulus;

    // The product stays below 1e14, which 64 bits hold but 32 bits would not.
    constexpr std::int64_t next(std::int64_t state) const { return multiplier * state % modulus; }

    /// Which entry of the shuffle table follows an output.
    constexpr std::size_t slot(std::int64_t output) const
    {
        // Outputs run from 1 to modulus - 1, and the divisor is rounded up so that the index stays
        // in the table: for `first`, 2147483562 / 67108862 gives 31.
        return output / (1 + (modulus - 1) / 32);
    }

    constexpr real deviate(std::int64_t output) const
    {
        return std::min(1.0 / static_cast<real>(modulus) * static_cast<real>(output),
                        largest_deviate);
    }

    /// Warms the state up by eight steps and fills the table, from its end, with the next ones.
    void fill(shuffle_table& table, std::int64_t& state) const
    {
        for (int step = 0; step < 8; ++step) state = next(state);
        for (auto entry = table.rbegin(); entry != table.rend(); ++entry)
            *entry = state = next(state);
    }
};

constexpr congruence first{40014, 2147483563};
constexpr congruence second{40692, 2147483399};
constexpr congruence minimal_standard{16807, 2147483647};

/// The combined generator of L'Ecuyer (1988), with a Bays-Durham shuffle.
struct combined_generator {
    /// Minus the seed until the first draw.
    std::int64_t state = 0;
    std::int64_t second_state = 123456789;
    shuffle_table table{};
    std::int64_t last_output = 0;

    real draw()
    {
        if (state <= 0) {
            // A state of 0 would stay 0 under multiplication, so it is raised to 1.
            second_state = state = std::max<std::int64_t>(-state, 1);
            first.fill(table, state);
            last_output = table.front();
        }
        state = first.next(state);
        second_state = second.next(second_state);
        std::int64_t& entry = table[first.slot(last_output)];
        last_output = entry - second_state;
        // Brings the difference back into 1 to modulus - 1: 5 - 8 = -3 becomes 2147483559. The
        // result is never 0, so neither is the deviate.
        if (last_output < 1) last_output += first.modulus - 1;
        entry = state;
        return first.deviate(last_output);
    }
};

/// The program's one sequence.
struct random_sequence {
    combined_generator generator;
    int initial_seed = 0;
    std::int64_t draw_count = 0;
};

random_sequence sequence;

}  // namespace

real random_between(real a, real b)
{
    ++sequence.draw_count;
    return a + sequence.generator.draw() * (b - a);
}

int seed_random_between(int seed, int warm_up_draws)
{
    if (seed == 0) seed = static_cast<int>(std::time(nullptr) % INT_MAX);
    // INT_MIN has no positive counterpart in an int, so it is raised to -INT_MAX before the
    // absolute value is taken.
    sequence.initial_seed = std::abs(std::max(seed, -INT_MAX));
    sequence.generator.state = -sequence.initial_seed;
    // Cleared before the warm-up, whose draws are to be counted.
    sequence.draw_count = 0;
    for (int i = 0; i < warm_up_draws; ++i) random_between(0, 1);
    return sequence.initial_seed;
}

void reset_random_sequence()
{
    sequence = {};
}

int get_initial_seed()
{
    return sequence.initial_seed;
}

int get_current_seed()
{
    // Only the state of the first congruence. Seeding with it does not resume the sequence, which
    // also depends on the second state and the table.
    return static_cast<int>(std::abs(sequence.generator.state));
}

std::int64_t get_draw_count()
{
    return sequence.draw_count;
}

real random_gaussian(real mean, real sigma)
{
    // One try in eight succeeds.
    for (int tries = 0; tries < 10000; ++tries) {
        const real x = random_between(-10, 10);
        // Accepts x with probability exp(-x * x / 2), about 0.135 for x = 2. A try costs two
        // draws, so the number of draws per call varies.
        if (std::exp(-x * x / 2) > random_between(0, 1)) return mean + sigma * x;
    }
    fatal_error("random_gaussian: no deviate was accepted");
}

// The seed is widened before abs, so INT_MIN works. Seeds 0 and 2147483647 both leave remainder 0
// and start from 1.
park_miller_generator::park_miller_generator(int seed)
    : state(std::max<std::int64_t>(std::abs(std::int64_t{seed}) % minimal_standard.modulus, 1))
{
    minimal_standard.fill(table, state);
    last_output = table.front();
}

real park_miller_generator::draw()
{
    state = minimal_standard.next(state);
    std::int64_t& entry = table[minimal_standard.slot(last_output)];
    last_output = entry;
    entry = state;
    return minimal_standard.deviate(last_output);
}

}  // namespace quillon
