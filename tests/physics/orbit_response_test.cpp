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
    EXPECT_DOUBLE_EQ(widening_by_wind({3, 1}, {1, 1}, 0), 2);
    // An accretor that keeps nothing is the limit of one that keeps little.
    EXPECT_NEAR(widening_by_reemission({3, 1}, {2, 1}, 1, 0),
                widening_by_reemission({3, 1}, {2, 1}, 1, 1e-20), 1e-12);
}

}  // namespace
}  // namespace quillon
