#include "physics/orbit_response.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(orbit_response, has_the_textbook_limits)
{
    // Conservative transfer keeps a (m1 m2)^2, and a fast wind keeps a M.
    EXPECT_DOUBLE_EQ(widening_by_transfer({3, 1}, {2, 2}), 9.0 / 16);
    EXPECT_DOUBLE_EQ(widening_by_reemission({3, 1}, {2, 2}, 1, 1), 9.0 / 16);
    EXPECT_DOUBLE_EQ(widening_by_wind({3, 1}, {2, 2}, 1), 9.0 / 16);
    // Half of the offered mass kept: a / a0 = (M0 / M) / ((m_d / m_d0) (m_a / m_a0)^(1 / 0.5))^2.
    EXPECT_DOUBLE_EQ(widening_by_reemission({3, 1}, {2, 1.5}, 1, 0.5), 32.0 / 63);
    EXPECT_DOUBLE_EQ(widening_by_wind({3, 1}, {1, 1}, 0), 2);
    // An accretor that keeps nothing is the limit of one that keeps little.
    EXPECT_NEAR(widening_by_reemission({3, 1}, {2, 1}, 1, 0),
                widening_by_reemission({3, 1}, {2, 1}, 1, 1e-20), 1e-12);
}

TEST(orbit_response, follows_the_angular_momentum_that_leaves_and_the_envelope_that_is_unbound)
{
    // Mass that leaves with 3 times the specific angular momentum of the orbit: a ~ M^(1 + 2 3).
    EXPECT_DOUBLE_EQ(widening_by_mass_loss(4, 3), 0.13348388671875);
    EXPECT_DOUBLE_EQ(widening_by_transfer({3, 1}, {2, 1.5}), 0.39269590377807617);
    // An envelope of 1 Msun unbound by a companion of 2 Msun from half the orbit, with
    // alpha lambda = 4 times 0.5: the core's share of 0.8 shrinks by 1 + 2 / 2.
    EXPECT_DOUBLE_EQ(widening_by_spiral_in(0.8, 1, 0.5, 2), 0.4);
}

}  // namespace
}  // namespace quillon
