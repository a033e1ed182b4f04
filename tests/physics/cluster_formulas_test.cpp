/*
 * Checks a virial radius and a relaxation time by known values and by how they scale with their
 * arguments.
 */
#include "physics/cluster_formulas.h"

#include "support/reports.h"

namespace quillon {
namespace {

TEST(cluster_formulas, standard_units_give_a_virial_radius_of_one)
{
    EXPECT_DOUBLE_EQ(virial_radius(1, -0.5), 1);
    EXPECT_DOUBLE_EQ(virial_radius(2, -0.5), 4);
}

TEST(cluster_formulas, relaxation_time_grows_with_size_and_star_count)
{
    EXPECT_NEAR(relaxation_time(1000, 1, 1), 36.97, 0.01);
    // Size enters to the power 1.5, and 4^1.5 = 8.
    EXPECT_NEAR(relaxation_time(1000, 1, 4), 8 * relaxation_time(1000, 1, 1), 1e-9);
    EXPECT_NEAR(relaxation_time(1000, 4, 1), relaxation_time(1000, 1, 1) / 2, 1e-9);
    // For so few stars the logarithm is negative.
    EXPECT_LT(relaxation_time(2, 1, 1), 0);
}

}  // namespace
}  // namespace quillon
