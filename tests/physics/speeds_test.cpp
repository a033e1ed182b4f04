/*
 * Checks random speeds by their averages and encounter rates by their integral. Averages over many
 * draws are compared with analytic moments within a few standard errors, while one seeded run
 * fixes the exact sequence of deviates. Values outside a valid range must end in a fatal message.
 */
#include "physics/speeds.h"

#include <cmath>

#include "physics/constants.h"
#include "std/random.h"
#include "support/reports.h"

namespace quillon {
namespace {

template <class Draw>
real mean_of(Draw draw)
{
    constexpr int draws = 20000;
    real sum = 0;
    for (int k = 0; k < draws; ++k) sum += draw();
    return sum / draws;
}

TEST(kicks, have_the_moments_of_their_distributions)
{
    using enum super_nova_kick_distribution;
    EXPECT_EQ(super_nova_kick(kick_none, 600), 0);
    EXPECT_EQ(super_nova_kick(kick_fixed_speed, 600), 600);
    // The mean square is 1, so the scale passed in is the rms speed in three dimensions.
    EXPECT_NEAR(mean_of([] { return square(super_nova_kick(kick_maxwellian, 1)); }), 1, 0.02);
    // The integrals of u / (1 + u^2)^2 and 1 / (1 + u^2)^2 from 0 to 4.
    const real paczynski_mean = (8.0 / 17) / (2.0 / 17 + std::atan(4.0) / 2);
    EXPECT_NEAR(mean_of([] { return super_nova_kick(kick_paczynski, 1); }), paczynski_mean, 0.015);
    EXPECT_FATAL(super_nova_kick(super_nova_kick_distribution{5}, 1),
                 "super_nova_kick(super_nova_kick_distribution 5)");
}

TEST(kicks, a_seeded_paczynski_kick_takes_its_threshold_before_its_speed)
{
    // Each try draws the threshold, then the speed over 4 scales; the sum of 1000 kicks after
    // seeding with 7, and the deviates they took, worked out separately.
    seed_random_between(7, 0);
    real sum = 0;
    for (int k = 0; k < 1000; ++k) sum += paczynski_kick_speed(1);
    EXPECT_NEAR(sum, 589.9200998708651, 1e-9);
    // At two deviates a try this is 5105 tries, about five for each kick accepted.
    EXPECT_EQ(get_draw_count(), 10210);
}

TEST(encounters, the_rate_integrates_to_the_analytic_collision_rate)
{
    real integral = 0;
    // The midpoint rule over bins of 0.1 km/s up to 100 km/s, five times the dispersion; cgs::km
    // turns the bin width into cm/s.
    for (int k = 0; k < 1000; ++k)
        integral += maxwellian_encounter_rate(1, 2, 3, 0.1 * (k + 0.5), 20) * 0.1 * cgs::km;

    // The dispersion of 20 km/s is three-dimensional, so one component has it divided by the root
    // of 3.
    const real sigma = 20 * cgs::km / std::sqrt(3.0);
    const real r = 3 * cgs::r_sun;
    const real gm = cgs::G * 3 * cgs::m_sun;
    EXPECT_NEAR(integral / (std::sqrt(8 * pi) * (r * r * sigma + gm * r / sigma)), 1, 1e-4);
}

TEST(encounters, focused_speeds_follow_a_rayleigh_distribution)
{
    EXPECT_NEAR(mean_of([] { return random_encounter_speed(1, 1, 1, 10, 40); }),
                10 / std::sqrt(3.0) * std::sqrt(pi / 2), 0.1);
    EXPECT_FATAL(random_encounter_speed(1, 1, 1, 10, 0), "no encounters");
}

}  // namespace
}  // namespace quillon
