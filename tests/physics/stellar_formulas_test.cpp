#include "physics/stellar_formulas.h"

#include <array>
#include <cmath>

#include "physics/constants.h"
#include "physics/interpolation.h"
#include "support/reports.h"

namespace quillon {
namespace {

TEST(stellar_formulas, give_the_sun_its_scales)
{
    EXPECT_NEAR(ms_duration_of_mass(1), 8497, 1);
    EXPECT_NEAR(nuclear_time(1, 1), 10286, 5);
    EXPECT_NEAR(zams_radius(1), 0.93, 0.01);
    EXPECT_NEAR(zams_radius(1.334), zams_radius(1.3340001), 5e-4);
}

TEST(stellar_formulas, the_turn_off_inverts_the_lifetime_and_always_ends)
{
    for (const real mass : {0.1, 0.957, 7.0, 60.0})
        EXPECT_NEAR(ms_duration_of_mass(find_turn_off_mass(ms_duration_of_mass(mass))),
                    ms_duration_of_mass(mass), 1e-4);
    EXPECT_NEAR(find_turn_off_mass(0), 100, 1e-5);
    EXPECT_LT(find_turn_off_mass(very_large), 0.075);
    EXPECT_TRUE(std::isfinite(find_turn_off_mass(std::nan(""))));
}

TEST(constants, a_number_outside_its_family_is_refused)
{
    EXPECT_FATAL(parameters(stellar_mass_limits{17}), "parameters(stellar_mass_limits 17)");
}

TEST(polin, is_exact_for_a_cubic_from_any_starting_point)
{
    const auto cubic = [](real x) { return 2 - x + 3 * cube(x); };
    const std::array<real, 4> xs{-1, 0.5, 2, 4};
    const std::array<real, 4> ys{cubic(-1), cubic(0.5), cubic(2), cubic(4)};
    for (const real x : {-3.0, 0.4, 2.2, 5.0}) EXPECT_NEAR(polin(xs, ys, x).value, cubic(x), 1e-11);
}

TEST(polin, estimates_its_error_by_the_last_correction_on_the_path_from_the_nearest_point)
{
    struct case_row {
        real x, value, error;
    };
    // Worked by hand through the tableau for exp at 0, 1, 2, 3 and 4.
    const std::array<real, 5> xs{0, 1, 2, 3, 4};
    const std::array<real, 5> ys{1, std::exp(1.0), std::exp(2.0), std::exp(3.0), std::exp(4.0)};
    for (const auto& [x, value, error] : {case_row{0.3, 1.1572240700829544, -0.3501050116939248},
                                          case_row{1.4, 4.143457993638064, 0.19526554029116477},
                                          case_row{2.6, 13.356538100479272, -0.3626360033978776},
                                          case_row{3.9, 49.59201625083137, -0.1801193851011695}}) {
        const interpolated_value found = polin(xs, ys, x);
        EXPECT_NEAR(found.value, value, 1e-12) << "x = " << x;
        EXPECT_NEAR(found.error, error, 1e-12) << "x = " << x;
    }
}

}  // namespace
}  // namespace quillon
