/*
 * Checks orbital formulas against known values, limits and independent calculations. Periods,
 * Roche lobes and the solution of Kepler's equation are compared with fixed numbers, and random
 * separations with their time average. For a supernova in a binary, the orbit after it is worked
 * out a second time from position and velocity vectors, and then tested where the answer is
 * simple.
 */
#include "physics/orbits.h"

#include <gtest/gtest.h>

#include <cmath>

#include "physics/constants.h"
#include "std/vec3.h"

namespace quillon {
namespace {

/// In Rsun (km/s)^2 / Msun.
constexpr real gravity = cgs::G * cgs::m_sun / (cgs::r_sun * square(cgs::km));

TEST(orbits, the_earth_takes_a_year)
{
    const real au = parameters(astronomical_scale_parameter::astronomical_unit) / cgs::r_sun;
    EXPECT_NEAR(orbital_period_in_days(au, 1), 365.25, 0.2);
}

TEST(orbits, roche_lobes_match_the_published_table_and_their_limits)
{
    EXPECT_NEAR(roche_lobe_radius_of_orbit(1, 1, 1), 0.3799, 0.002);
    EXPECT_NEAR(roche_lobe_radius_of_orbit(1, 10, 1), 0.5803, 0.003);
    EXPECT_NEAR(roche_lobe_radius_of_orbit(1, 1, 10), 0.2054, 0.002);
    // A companion without mass must give the limit for a tiny one, not a division by zero.
    EXPECT_NEAR(roche_lobe_radius_of_orbit(2, 1, 0), roche_lobe_radius_of_orbit(2, 1, 1e-20), 1e-9);
    EXPECT_EQ(roche_lobe_radius_of_orbit(2, 0, 1), 0);
}

TEST(orbits, kepler_iteration_stops_on_a_small_or_negative_correction)
{
    struct case_row {
        real eccentricity, mean_anomaly, anomaly;
    };
    // Worked by hand from the series start, one Newton step and the signed stopping rule. At
    // e = 0.9 a negative correction ends the iteration before the equation is solved.
    for (const auto& [e, mean, expected] :
         {case_row{0, 1, 1}, case_row{0.3, 1, 1.2880913132148264},
          case_row{0.9, 0.2, 0.9306328046003058}, case_row{0.95, 3, 3.0689499194089813}})
        EXPECT_NEAR(eccentric_anomaly(e, mean), expected, 1e-12) << "e = " << e;
}

TEST(orbits, speed_at_infinity_is_left_by_the_kinetic_energy_above_binding)
{
    // Two 1 Msun stars 10 Rsun apart are just unbound at 138.06 km/s.
    EXPECT_NEAR(relative_speed_at_infinity(500, 10, 1, 1), 339.8078501153263, 1e-9);
    EXPECT_EQ(relative_speed_at_infinity(100, 10, 1, 1), 0);
    EXPECT_EQ(relative_speed_at_infinity(138, 10, 1, 1), 0);
    EXPECT_GT(relative_speed_at_infinity(138.1, 10, 1, 1), 0);
}

TEST(orbits, random_separations_have_the_time_average)
{
    constexpr int draws = 40000;
    real sum = 0;
    for (int k = 0; k < draws; ++k) sum += random_orbital_separation(10, 0.6);
    // The time average is a (1 + e^2 / 2) = 11.8. One separation scatters by about 3.8, so the
    // mean of 40000 has an error near 0.02 and the bound is about three times that.
    EXPECT_NEAR(sum / draws, 10 * (1 + square(0.6) / 2), 0.06);
}

TEST(supernova_orbit, agrees_with_the_elements_of_the_kicked_vectors)
{
    const supernova_in_binary event{.semi_major_axis = 50,
                                    .separation = 50,
                                    .mass = 4,
                                    .companion_mass = 9,
                                    .remnant_mass = 1.4,
                                    .companion_mass_after = 9,
                                    .kick_speed = 90,
                                    .theta = 0.7,
                                    .phi = 2.1};
    // The separation lies along z and the orbital motion along x, so theta is the angle between
    // the kick and the line joining the stars.
    const vec3 position{0, 0, 50};
    // The relative speed on a circular orbit, with the total mass of 4 + 9 before the explosion.
    const vec3 old_velocity{std::sqrt(gravity * 13 / 50), 0, 0};
    const vec3 kick =
        90 * vec3{std::sin(0.7) * std::cos(2.1), std::sin(0.7) * std::sin(2.1), std::cos(0.7)};
    const vec3 velocity = old_velocity + kick;
    const real gm = gravity * 10.4;
    // The vis-viva equation solved for a, with the separation still 50 and the mass now 1.4 + 9.
    const real a = 1 / (2.0 / 50 - square(velocity) / gm);
    // Taken in the old centre-of-mass frame, where the exploding star has 9/13 of the relative
    // velocity and its companion 4/13 the other way. Divided by 10.4 it gives the speed of the new
    // pair.
    const vec3 momentum = 1.4 * (old_velocity * 9 / 13 + kick) - 9 * (old_velocity * 4 / 13);

    EXPECT_NEAR(post_supernova_semi_major_axis(event), a, 1e-10);
    EXPECT_NEAR(post_supernova_eccentricity(event),
                std::sqrt(1 - square(cross(position, velocity)) / (gm * a)), 1e-12);
    EXPECT_NEAR(post_supernova_velocity(event), length(momentum) / 10.4, 1e-10);
}

TEST(supernova_orbit, a_circle_stays_a_circle_without_mass_loss)
{
    for (int k = 1; k < 300; ++k) {
        const real a = 0.37 * k;
        const supernova_in_binary event{a, 0, a, 1.3, 0.1 * k, 1.3, 0.1 * k};
        // Eccentricity is the root of a small difference, so a rounding error of 1e-16 already
        // shows up as 1e-8.
        ASSERT_NEAR(post_supernova_eccentricity(event), 0, 1e-7) << a;
        ASSERT_EQ(post_supernova_velocity(event), 0);
    }
}

TEST(supernova_orbit, losing_more_than_half_the_mass_unbinds_a_circle)
{
    const supernova_in_binary event{100, 0, 100, 9, 1, 3, 1};
    EXPECT_LT(post_supernova_semi_major_axis(event), 0);
    // The total mass falls from 10 to 4, and a circle gets the eccentricity of lost over remaining
    // mass, 6 / 4. Above 1 the orbit is a hyperbola, hence the negative axis.
    EXPECT_NEAR(post_supernova_eccentricity(event), 6.0 / 4, 1e-12);
}

}  // namespace
}  // namespace quillon
