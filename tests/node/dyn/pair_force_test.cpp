/*
 * Checks the lane-packed force kernel against a direct sum over the same bodies. Potential and
 * acceleration are compared as they are, the jerk with a numerical derivative of the plain
 * acceleration. The body counts leave the last group filled to different degrees.
 */
#include "node/dyn/pair_force.h"

#include <gtest/gtest.h>

#include <vector>

#include "std/random.h"
#include "support/particles.h"

namespace quillon {
namespace {

struct body {
    real mass;
    vec3 pos, vel;
};

/// The acceleration and the potential at body i, after all have coasted for a time.
force_terms plain_sum(const std::vector<body>& bodies, std::size_t i, real softening_sq, real time)
{
    force_terms sum;
    for (const body& b : bodies) {
        // Compared by address, so only body i itself is left out; without softening its own r
        // would be 0.
        if (&b == &bodies[i]) continue;
        const vec3 d = b.pos - bodies[i].pos + time * (b.vel - bodies[i].vel);
        const real r = std::sqrt(square(d) + softening_sq);
        sum.acc += b.mass / cube(r) * d;
        sum.pot -= b.mass / r;
    }
    return sum;
}

TEST(pair_force, equals_a_plain_sum_and_its_time_derivative_for_any_filling_of_the_lanes)
{
    for (const std::size_t n : {1, 2, 7, 8, 9, 16, 17, 43}) {
        const real softening_sq = n % 2 ? 0 : 0.01;
        // The first sits where the unused lanes do.
        std::vector<body> bodies{{1, {}, {}}};
        while (bodies.size() < n)
            bodies.push_back({random_between(0, 1), random_in_cube(), random_in_cube()});

        std::vector<particle_group> groups(padded_to_lanes(n) / lanes);
        for (std::size_t i = 0; i < n; ++i)
            groups[i / lanes].place(i % lanes, bodies[i].mass, bodies[i].pos, bodies[i].vel,
                                    softening_sq);

        for (std::size_t i = 0; i < n; ++i) {
            const real h = 1e-6;
            const force_terms found = accumulate_forces(groups, i);
            const force_terms expected = plain_sum(bodies, i, softening_sq, 0);
            // Bodies coast in straight lines, so a central difference about time 0 gives the jerk.
            // Its rounding and truncation errors call for the looser bound of 1e-7.
            const vec3 jerk = (plain_sum(bodies, i, softening_sq, h).acc -
                               plain_sum(bodies, i, softening_sq, -h).acc) /
                              (2 * h);
            EXPECT_NEAR(found.pot, expected.pot, 1e-13) << i << " of " << n;
            // For n = 1 the expected length is 0, so only an exact 0 passes.
            EXPECT_LE(length(found.acc - expected.acc), 1e-13 * length(expected.acc));
            EXPECT_LE(length(found.jerk - jerk), 1e-7 * length(jerk));
        }
    }
}

}  // namespace
}  // namespace quillon
