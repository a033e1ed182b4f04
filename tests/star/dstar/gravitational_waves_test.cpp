// The decay of an orbit by gravitational radiation. The expected values are Peters' (1964) rates
// evaluated with G = 6.67e-8, c = 2.9979e10, Msun = 1.989e33 g, Rsun = 6.96e10 cm and 3.15e13 s
// to the Myr.

#include "star/dstar/gravitational_waves.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillon {
namespace {

TEST(gravitational_waves, two_neutron_stars_three_solar_radii_apart)
{
    // dJ/dt / J = -(32/5) G^3 m1 m2 M / (c^5 a^4), de/dt = -(304/15) ... (1 + 121/304 e^2) e /
    // (1 - e^2)^(5/2) with the same factor.
    EXPECT_NEAR(gravitational_wave_loss_rate(1.4, 1.4, 3) / -5.61279e-5, 1, 1e-5);
    EXPECT_NEAR(eccentricity_decay_rate(1.4, 1.4, {3, 0.6}) / -3.720820e-4, 1, 1e-5);
    EXPECT_EQ(eccentricity_decay_rate(1.4, 1.4, {3, 0}), 0);

    // a^4 = a0^4 - (256/5) G^3 m1 m2 M t / c^5; they meet after 2227.06 Myr.
    EXPECT_NEAR(circular_orbit_after_decay(1.4, 1.4, 3, 100), 2.9657409, 1e-7);
    EXPECT_NEAR(circular_orbit_after_decay(1.4, 1.4, 3, 2227), 0.2128, 1e-4);
    EXPECT_EQ(circular_orbit_after_decay(1.4, 1.4, 3, 2228), 0);
}

TEST(gravitational_waves, only_close_orbits_radiate)
{
    // The widest orbit that radiates is 6 solar radii for every square root of a solar mass.
    for (const real mass : {0.25, 4.0, 100.0}) {
        const real widest = 6 * std::sqrt(mass);
        EXPECT_TRUE(radiates_gravitational_waves(widest, mass)) << mass;
        EXPECT_FALSE(radiates_gravitational_waves(widest * (1 + 1e-9), mass)) << mass;
        EXPECT_LT(gravitational_wave_loss_rate(mass / 2, mass / 2, widest), 0) << mass;
        EXPECT_EQ(gravitational_wave_loss_rate(mass / 2, mass / 2, widest * 1.01), 0) << mass;
    }
}

TEST(gravitational_waves, an_eccentric_orbit_decays_along_the_ratio_of_the_two_rates)
{
    // Along the path, d ln a / de = (da/dt) / (a de/dt) with Peters' da/dt = -(64/5) G^3 m1 m2 M
    // (1 + 73/24 e^2 + 37/96 e^4) / (c^5 a^3 (1 - e^2)^(7/2)).
    const struct {
        real e, slope;
    } cases[] = {{0.1, 6.5478149}, {0.4, 2.6446125}, {0.7, 3.8238112}, {0.9, 10.380461}};
    for (const auto [e, slope] : cases) {
        constexpr real step = 1e-6;
        const real up = semi_major_axis_after_decay({10, e}, e + step);
        const real down = semi_major_axis_after_decay({10, e}, e - step);
        EXPECT_NEAR(std::log(up / down) / (2 * step) / slope, 1, 1e-7) << e;
    }
    EXPECT_DOUBLE_EQ(semi_major_axis_after_decay({10, 0.6}, 0.6), 10);
    EXPECT_NEAR(semi_major_axis_after_decay({10, 0.6}, 0.3), 4.3731153, 1e-7);
}

}  // namespace
}  // namespace quillon
