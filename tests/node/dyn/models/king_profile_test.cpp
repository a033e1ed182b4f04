#include "node/dyn/models/king_profile.h"

#include <algorithm>

#include "node/dyn/models/generator.h"
#include "node/dyn/models/king_model.h"
#include "std/random.h"
#include "support/reports.h"

namespace quillon {
namespace {

TEST(king_profile, has_the_known_concentrations_and_radii)
{
    // From two independent integrations; radii in virial radii, and the depth of the potential at
    // the half-mass radius from a third.
    const struct {
        real w0, concentration, tidal, half_mass, r10, r90, depth_at_half_mass;
    } models[] = {
        {3, 0.672043, 3.131075, 0.838793, 0.368646, 1.604273, 1.705149},
        {7, 1.527740, 6.975221, 0.811333, 0.223533, 2.590328, 2.971193},
        {-12, 2.738938, 6.208634, 0.978624, 0.154430, 2.657860, 1.925438},
    };
    for (const auto& known : models) {
        SCOPED_TRACE(known.w0);
        const king_profile profile = integrate_king_profile(known.w0);
        const king_summary summary = summarize(profile);
        const real unit = summary.virial_radius;
        EXPECT_NEAR(std::log10(profile.tidal_radius()), known.concentration, 1e-5);
        EXPECT_NEAR(profile.tidal_radius() / unit, known.tidal, 1e-4);
        EXPECT_NEAR(summary.half_mass_radius / unit, known.half_mass, 1e-5);
        EXPECT_NEAR(profile.shell_enclosing(0.5).psi, -known.depth_at_half_mass, 1e-4);
        EXPECT_NEAR(profile.shell_enclosing(0.1).radius / unit, known.r10, 1e-5);
        EXPECT_NEAR(profile.shell_enclosing(0.9).radius / unit, known.r90, 3e-5);
        EXPECT_EQ(profile.shell_enclosing(0).radius, 0);
        EXPECT_DOUBLE_EQ(profile.shell_enclosing(0).psi, -std::abs(known.w0));
    }
}

TEST(king_profile, spaces_its_shells_evenly_to_a_quarter_then_in_a_constant_ratio)
{
    // Each shell overshoots its target by 2%: r_i = r_(i-1) + 1.02 (target - r_(i-1)), where the
    // targets are 0.25 i / 105 up to shell 105, and then r_(i-1) times 40000^(1 / 2395).
    const struct {
        int shell;
        real radius;
    } expected[] = {{1, 0.002428571428571429},
                    {105, 0.250046685340803},
                    {106, 0.2511776390742923},
                    {500, 1.4865194789674392},
                    {1000, 14.194061536464156}};
    const king_profile profile = integrate_king_profile(7);
    ASSERT_GT(profile.nprof(), 1000);
    for (const auto& [shell, radius] : expected)
        EXPECT_NEAR(profile.shells[shell].radius / radius, 1, 1e-12) << shell;
}

TEST(king_profile, obeys_the_virial_theorem_at_every_depth)
{
    for (const real w0 : {0.01, 0.3, 1.0, 5.0, 16.0}) {
        const king_summary summary = summarize(integrate_king_profile(w0));
        EXPECT_NEAR(4 * summary.kinetic_energy * summary.virial_radius, 1, 5e-4) << w0;
        EXPECT_LE(summary.core_mass, 1) << w0;
    }
}

TEST(king_profile, with_a_cutoff_is_a_shallower_model)
{
    const king_profile cut = integrate_king_profile(-10, 0.3);
    EXPECT_NEAR(std::log10(cut.tidal_radius()), 1.527740, 1e-5);
}

TEST(king_distribution, has_the_density_and_dispersion_of_the_lowered_isothermal)
{
    // At a depth d below the edge, the density is e^W0 times the integral of (e^(d - t^2) - 1) t^2
    // from 0 to sqrt(d), and the mean square speed twice the same integral with t^4 over it. Half a
    // unit deep and more, the integrals of e^(-t^2) t^2 are interpolated linearly between exact
    // ones at t = 0.004 i, which is off by parts in 1e5 near the edge; shallower, they are exact.
    // The figures are from a quadrature in 40 digits.
    const struct {
        real depth, integral, mean_square_speed;
    } cases[] = {
        {0.3, 0.0071757476781617625, 0.25213135208271214},
        {0.51, 0.028826812798420679, 0.42255857801142626},
        {1.3, 0.38799950017018993, 1.0135062364025314},
        {4, 20.413339390478948, 2.3729590364832669},
    };
    const king_distribution speeds(2);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.depth);
        EXPECT_NEAR(speeds.king_density(-2 - c.depth) / std::exp(2) / c.integral, 1, 1e-9);
        EXPECT_NEAR(speeds.mean_square_speed(-2 - c.depth) / c.mean_square_speed, 1, 1e-9);
    }
}

TEST(king_distribution, draws_bound_speeds_with_the_right_dispersion)
{
    constexpr int draws = 20000;
    const king_distribution speeds(2);
    for (const real depth : {0.2, 1.0, 9.0}) {
        real sum = 0;
        for (int i = 0; i < draws; ++i) {
            const real vsq = square(speeds.draw_speed(-2 - depth));
            ASSERT_LE(vsq, 2 * depth);
            sum += vsq;
        }
        EXPECT_NEAR(sum / draws / speeds.mean_square_speed(-2 - depth), 1, 0.02) << depth;
    }
    // Near the edge the distribution is that of a polytrope of index 5/2.
    EXPECT_NEAR(speeds.mean_square_speed(-2.001), 6.0 / 7 * 0.001, 1e-6);
    EXPECT_EQ(speeds.draw_speed(-2 - 1e-9), 0);
}

TEST(king_model, speed_test_averages_ten_thousand_velocities_in_each_zone)
{
    // Each zone from the centre to 95% of the profile, every fifteenth of it, draws 10000
    // velocities in turn; the same draws made here give the printed maximum and mean of v^2.
    const king_profile profile = integrate_king_profile(3);
    seed_random_between(2, 0);
    std::vector<std::string> printed;
    {
        const captured_errors errors;
        print_king_speed_test(profile);
        printed = lines_of(errors.text());
    }
    seed_random_between(2, 0);
    std::size_t line = 0;
    for (int zone = 0; zone < 0.95 * profile.nprof(); zone += profile.nprof() / 15) {
        const real psi = profile.shells[zone].psi;
        real sum = 0;
        real largest = 0;
        for (int i = 0; i < 10000; ++i) {
            const real vsq = square(random_vector(profile.speeds.draw_speed(psi)));
            sum += vsq;
            largest = std::max(largest, vsq);
        }
        ASSERT_LT(line, printed.size());
        const std::vector<real> numbers = numbers_in(printed[line++]);
        ASSERT_EQ(numbers.size(), 6U) << zone;
        EXPECT_EQ(numbers[0], zone);
        EXPECT_NEAR(numbers[2] / largest, 1, 1e-5) << zone;
        EXPECT_NEAR(numbers[4] / (sum / 10000), 1, 1e-5) << zone;
    }
    EXPECT_EQ(line, printed.size());
}

}  // namespace
}  // namespace quillon
