/*
 * Replays one seed to show that a vector in the cube equals three single draws taken in x, y, z
 * order.
 */
#include "node/dyn/models/generator.h"

#include "support/particles.h"

namespace quillon {
namespace {

TEST(generator, draws_a_point_in_the_cube_from_three_numbers)
{
    seed_random_between(5, 0);
    // Braces evaluate their elements left to right, which fixes the order of the draws.
    const vec3 drawn{random_between(-1, 1), random_between(-1, 1), random_between(-1, 1)};
    seed_random_between(5, 0);
    EXPECT_EQ(random_vector_in_cube(), drawn);
    EXPECT_EQ(get_draw_count(), 3);
}

}  // namespace
}  // namespace quillon
