/*
 * Checks fits and time scales for single stars, the search for the turn-off mass, and polynomial
 * interpolation. Most expected values are fixed numbers with a relative tolerance, since the
 * results span many powers of ten. Other tests look at the edges: masses where a fit changes
 * branch or stops, input without a meaningful answer, and enumerators that do not exist. The
 * interpolation is tested both for its value and for the error it reports.
 */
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
    // The two masses lie on either side of the change of branch, where the jump must stay small.
    EXPECT_NEAR(zams_radius(1.334), zams_radius(1.3340001), 5e-4);
}

TEST(stellar_formulas, zero_age_radii_and_lifetimes_take_the_branch_of_their_mass)
{
    // Worked out from the fits; the radius changes branch above 1.334 Msun, where the branches
    // differ by 5e-4.
    for (const auto& [mass, radius] : {std::pair{0.1, 0.12280157298494043},
                                       {1.0, 0.9318592273365759},
                                       {1.334, 1.2922295651576783},
                                       {1.3341, 1.292708063090302},
                                       {1.37, 1.296326926811539},
                                       {10.0, 3.7548773655245276},
                                       {100.0, 13.586079913262594}})
        EXPECT_NEAR(zams_radius(mass), radius, 1e-9 * radius) << mass;
    // Lifetimes here run from about 99000 down to 3, so the tolerance scales with each of them.
    for (const auto& [mass, lifetime] : {std::pair{0.5, 99356.34191050407},
                                         {2.0, 801.0715699692392},
                                         {10.0, 22.398571234262818},
                                         {100.0, 3.0829550554548257}})
        EXPECT_NEAR(ms_duration_of_mass(mass), lifetime, 1e-9 * lifetime) << mass;
}

TEST(stellar_formulas, timescales_winds_and_limits_of_a_star_of_2_msun_and_3_rsun)
{
    // With L = 3 Lsun; the nuclear time scale of the sun is 0.007 c^2 Msun / Lsun.
    EXPECT_NEAR(kelvin_helmholtz_time(2, 3, 2), 21.04, 1e-9);
    EXPECT_NEAR(dynamical_time(2, 3), 1.866511184000782e-10, 1e-19);
    EXPECT_NEAR(nuclear_time(2, 3), 6857.298030761266, 1e-6);
    EXPECT_NEAR(wind_speed(2, 3), 891.1895140765515, 1e-6);
    EXPECT_NEAR(eddington_limit(3, 0.5, 2), 3132, 1e-6);
    // The limit is proportional to its last argument, which counts as 1 when left out: half of
    // 3132 is 1566.
    EXPECT_NEAR(eddington_limit(3, 0.5), 1566, 1e-6);
}

TEST(stellar_formulas, the_radius_follows_from_luminosity_and_temperature)
{
    // R = sqrt(1130 L) / (T / 1000 K)^2; no light or no temperature gives no radius.
    const struct {
        real luminosity, temperature, radius;
    } cases[] = {{1, 5770, 1.009688931512221},
                 {100, 10000, 3.361547262794322},
                 {0, 5770, 0},
                 {-1, 5770, 0},
                 {1, 0, 0},
                 {1, -5770, 0}};
    // For 100 Lsun at 10000 K this is sqrt(113000) / 10^2 = 3.36. The rows with a zero or negative
    // input must give 0 and not a NaN or an infinity.
    for (const auto& c : cases)
        EXPECT_NEAR(radius_from_light(c.luminosity, c.temperature), c.radius, 1e-12)
            << c.luminosity << ' ' << c.temperature;
}

TEST(stellar_formulas, mass_fits_hold_their_ends_outside_1_to_10_msun)
{
    const struct {
        real mass, a, b;
    } cases[] = {{0.5, 0.4008667176273028, 0.1233104833228909},
                 {3, 0.4984365013696942, 0.26696368443938373},
                 {20, 1.0814339512979376e-06, 2.0183663636815596e-11}};
    // The row for 0.5 expects the fit at 1 Msun and the row for 20 the fit at 10. At the upper end
    // both values are tiny, so an absolute tolerance would let almost anything pass.
    for (const auto& fit : cases) {
        EXPECT_NEAR(mass_fit_a(fit.mass), fit.a, 1e-9 * fit.a) << fit.mass;
        EXPECT_NEAR(mass_fit_b(fit.mass), fit.b, 1e-9 * fit.b) << fit.mass;
    }
    // The extrapolated fit at 1 equals the plain one at 0.5, which shows that the plain fit is
    // held at its lower end.
    EXPECT_EQ(extrapolated_mass_fit_a(1), mass_fit_a(0.5));
    EXPECT_NEAR(extrapolated_mass_fit_b(3), 0.26696368443938373, 1e-9);
}

TEST(stellar_formulas, the_turn_off_inverts_the_lifetime_and_always_ends)
{
    // Compares lifetimes and not masses, so what is tested is that the mass found lives as long as
    // was asked.
    for (const real mass : {0.1, 0.957, 7.0, 60.0})
        EXPECT_NEAR(ms_duration_of_mass(find_turn_off_mass(ms_duration_of_mass(mass))),
                    ms_duration_of_mass(mass), 1e-4);
    // No star lives for a time of 0, so the search ends at its upper limit of 100; an endless
    // lifetime leads to the lower end in the same way.
    EXPECT_NEAR(find_turn_off_mass(0), 100, 1e-5);
    EXPECT_LT(find_turn_off_mass(very_large), 0.075);
    // Comparisons with NaN are false, so a search that waits for agreement might never stop. Here
    // it must still end on a finite mass.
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
    // Four points fix a cubic exactly, so even -3 and 5, outside the range of the points, must
    // come out right.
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
    // The paths start at the points 0, 1, 3 and 4 in turn, each the nearest to its x. For x = 0.3
    // the estimate before the last step is 1.5073; the last correction of -0.3501 gives 1.1572 and
    // is reported as the error, with its sign.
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
