/*
 * Tests the radii within which given fractions of the total weight lie, for equal, uneven and
 * absent weights.
 */
#include "node/dyn/analysis/lagrangian_radii.h"

#include <gmock/gmock.h>

namespace quillon {
namespace {

using testing::ElementsAre;

TEST(lagrangian_radii, equal_weights_divide_exactly_whatever_the_rounding)
{
    for (const real weight : {1.0, 0.01, 1.0 / 3}) {
        std::vector<weighted_radius> members;
        // Filled from the outside in, so the expected radii 1 to 99 also need the members ordered
        // by radius.
        for (int i = 100; i > 0; --i) members.push_back({1.0 * i, weight});
        const auto radii = lagrangian_radii(members, zone_boundary_fractions(100, false));
        ASSERT_EQ(radii.size(), 99U);
        for (int i = 0; i < 99; ++i) EXPECT_EQ(radii[i], i + 1) << "weight " << weight;
    }
}

TEST(lagrangian_radii, a_heavy_member_completes_several_zones_and_a_weightless_one_none)
{
    // In order of radius the weights add up to 1, 9, 10 and 10, so the member at 2 passes both 2.5
    // and 7.5.
    const std::array fractions{0.1, 0.25, 0.75, 1.0};
    EXPECT_THAT(lagrangian_radii({{3, 1}, {2, 8}, {4, 0}, {1, 1}}, fractions),
                ElementsAre(1, 2, 2, 3));
    EXPECT_THAT(lagrangian_radii({{1, 0}}, fractions), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(lagrangian_radii({}, fractions), ElementsAre(0, 0, 0, 0));
}

}  // namespace
}  // namespace quillon
