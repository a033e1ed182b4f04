#include "node/dyn/models/plummer.h"

#include "support/particles.h"

namespace quillon {
namespace {

TEST(plummer, places_seeded_particles_by_the_published_draws)
{
    // Worked out separately from the generator and the model's formulas: the enclosed mass of
    // each slice, a direction, a speed drawn by rejection and another direction.
    const tree<dyn> root = make_node<dyn>();
    dyn& light = add_body(*root, 1);
    dyn& heavy = add_body(*root, 3);
    seed_random_between(7, 0);
    assign_plummer_phase_space(*root);

    EXPECT_THAT(
        light.get_pos() - heavy.get_pos(),
        IsNearVector((vec3{-0.5129045564195389, -0.9697282036880828, -0.2392378147757867}), 1e-12));
    EXPECT_THAT(
        light.get_vel() - heavy.get_vel(),
        IsNearVector((vec3{0.027095345407839172, 0.17954718140076276, 1.14698589742853}), 1e-12));
    EXPECT_EQ(get_draw_count(), 16);
    EXPECT_THAT(light.get_pos() + 3 * heavy.get_pos(), IsNearVector(vec3{}, 1e-15));
}

}  // namespace
}  // namespace quillon
