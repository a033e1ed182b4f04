// The orbit that a binary keeps when it sheds a giant's envelope or feeds a neutron star, and the
// braking of close orbits. The expected separations are worked out from the balances of energy and
// angular momentum.

#include <cmath>

#include "physics/constants.h"
#include "support/stars.h"

namespace quillon {
namespace {

using common_envelope = star_fixture;
using type = stellar_type;

TEST_F(common_envelope, a_giant_spirals_in_onto_a_dwarf_at_the_cost_of_orbital_energy)
{
    // a_f = (Mc / M) a / (2 Me / (alpha lambda r_L Mo) + 1), r_L = 0.45986 for q = 2.5.
    const star_pair pair(star_with(type::sub_giant, 0.5, 1.5),
                         star_with(type::carbon_dwarf, 0.8, 0), 1000);
    pair.binary->spiral_in(*pair.first, *pair.second);
    EXPECT_FALSE(pair.binary->is_merged());
    EXPECT_NEAR(pair.binary->get_semi_major_axis(), 49.2396447, 1e-6);
    EXPECT_DOUBLE_EQ(pair.first->get_total_mass(), 0.5);
}

TEST_F(common_envelope, a_giant_too_close_to_shed_its_envelope_merges_with_what_is_left)
{
    // The orbital energy set free down to contact, Mg Mo (1 / a_c - 1 / a) / 2, unbinds
    // dM = that / (Mo / (2 a_c) + Mg / (alpha lambda r_L)) of the envelope; a_c is where the first
    // of the core and the star fills its lobe.
    const auto lobe_fraction = [](real q) {
        return 0.49 * std::pow(q, 2.0 / 3) /
               (0.6 * std::pow(q, 2.0 / 3) + std::log1p(std::cbrt(q)));
    };
    const real a = 3;
    const star_pair pair(star_with(type::sub_giant, 0.5, 1.5), newborn(1), a);
    const real contact = std::max(pair.first->get_r_core() / lobe_fraction(0.5),
                                  pair.second->get_r_eff() / lobe_fraction(2));
    const real released = 2 * 1 * (1 / contact - 1 / a) / 2;
    const real lost = released / (1 / (2 * contact) + 2 / (2 * lobe_fraction(2) * a));
    ASSERT_GT(lost, 0);
    ASSERT_LT(lost, 1.5);
    pair.binary->spiral_in(*pair.first, *pair.second);
    EXPECT_TRUE(pair.binary->is_merged());
    EXPECT_NEAR(pair.binary->get_total_mass(), 3 - lost, 1e-9) << contact;
}

TEST_F(common_envelope, a_giant_sheds_its_envelope_onto_a_star_at_the_cost_of_angular_momentum)
{
    // The envelope takes 1.75 times the orbit's specific angular momentum:
    // a_f = a (Md Ma)^2 / M (1 - 1.75 Me / M)^2 (Mc + Ma) / (Mc Ma)^2 = 1000 (4/3) (1/64) 6.
    const star_pair pair(star_with(type::sub_giant, 0.5, 1.5), newborn(1), 1000);
    pair.binary->dynamic_mass_transfer(component(*pair.first), component(*pair.second));
    EXPECT_FALSE(pair.binary->is_merged());
    EXPECT_NEAR(pair.binary->get_semi_major_axis(), 125, 1e-9);
    EXPECT_DOUBLE_EQ(pair.first->get_total_mass(), 0.5);
}

TEST_F(common_envelope, two_giants_spend_both_envelopes_on_one_orbit)
{
    // a_f = Mc1 Mc2 / 2 (M1 M2 / 2a + M1 Me1 / (alpha lambda RL1) + M2 Me2 / (alpha lambda RL2)).
    const star_pair pair(star_with(type::sub_giant, 0.5, 1.5), star_with(type::sub_giant, 0.4, 1.1),
                         1000);
    pair.binary->double_spiral_in();
    EXPECT_FALSE(pair.binary->is_merged());
    EXPECT_NEAR(pair.binary->get_semi_major_axis(), 13.2610405, 1e-6);
    EXPECT_DOUBLE_EQ(pair.first->get_total_mass(), 0.5);
    EXPECT_DOUBLE_EQ(pair.second->get_total_mass(), 0.4);
}

TEST_F(common_envelope, a_giant_that_cannot_keep_within_its_lobe_gives_mass_on_the_dynamical_time)
{
    const star_pair pair(star_with(type::sub_giant, 0.5, 1.5), newborn(0.2), 20);
    pair.binary->set_donor(*pair.first, false);
    ASSERT_EQ(pair.binary->get_mass_transfer_type(), mass_transfer_type::dynamic);

    // The geometric mean of the thermal time and sqrt(R^3 / G M), here in Myr.
    const real radius = pair.first->get_radius() * cgs::r_sun;
    const real dynamical = std::sqrt(cube(radius) / (cgs::G * 2 * cgs::m_sun)) / cgs::myr;
    const real timescale = pair.binary->get_transfer_timescale();
    EXPECT_NEAR(square(timescale) / pair.first->kelvin_helmholds_timescale() / dynamical, 1, 0.01);
}

TEST_F(common_envelope, magnetic_braking_drains_only_a_nearly_circular_orbit)
{
    // Too wide for gravitational waves to matter (a > 6 sqrt(M)).
    const star_pair pair(newborn(1), newborn(0.9), 10);
    const real r1 = pair.first->get_r_eff();
    const real r2 = pair.second->get_r_eff();
    // -3.8e-30 G Msun / Rsun M^2 sum(R^2.5 / m_other) / a^5, per Myr.
    const real expected = -3.8e-30 * cgs::G * cgs::m_sun / cgs::r_sun * 1.9 * 1.9 *
                          (std::pow(r1, 2.5) / 0.9 + std::pow(r2, 2.5) / 1) / std::pow(10, 5) *
                          cgs::myr;
    EXPECT_NEAR(pair.binary->magnetic_braking_loss_rate() / expected, 1, 1e-12);
    EXPECT_NEAR(pair.binary->angular_momentum_timestep() * -expected, 0.1, 1e-12);

    pair.binary->set_orbital_eccentricity(0.001);
    EXPECT_NEAR(pair.binary->magnetic_braking_loss_rate() / expected, 1, 1e-12);
    pair.binary->set_orbital_eccentricity(0.002);
    EXPECT_EQ(pair.binary->magnetic_braking_loss_rate(), 0);
    EXPECT_EQ(pair.binary->angular_momentum_timestep(), 1000);
}

TEST_F(common_envelope, a_donor_keeps_up_with_the_angular_momentum_that_its_orbit_loses)
{
    // Md |2 (Jgw + Jmb) / (2 (Md / Ma - 1) - zeta_th + (RL' - RL) Md / (-dm RL))|, dm = Md / 100
    // and RL' the lobe after dm has moved across, worked out apart from the code. A white dwarf
    // (zeta_th = -1/3) loses only to gravitational waves; a main-sequence star of 1 Msun (zeta_th =
    // 0.9) of radius 1 brakes magnetically as well.
    const struct {
        initial_star donor, accretor;
        real a, rate;
    } cases[] = {{star_with(type::carbon_dwarf, 0.6, 0), star_with(type::carbon_dwarf, 0.9, 0), 0.5,
                  0.18162907707307113},
                 {newborn(1), star_with(type::carbon_dwarf, 0.7, 0), 3, 0.01624397822762521}};
    for (const auto& [donor, accretor, a, rate] : cases) {
        SCOPED_TRACE(a);
        const star_pair pair(donor, accretor, a);
        pair.first->set_r_eff(1);
        EXPECT_NEAR(pair.binary->aml_mass_loss_rate(*pair.first, *pair.second) / rate, 1, 1e-9);
    }
}

TEST_F(common_envelope, a_neutron_star_blows_away_what_it_does_not_keep)
{
    const star_pair pair(star_with(type::sub_giant, 0.5, 1.5),
                         star_with(type::neutron_star, 1.4, 0), 10);
    const real md = pair.first->get_total_mass();
    const real ma = pair.second->get_total_mass();
    pair.binary->set_donor(*pair.first, false);
    pair.binary->perform_mass_transfer(1e-3, component(*pair.first), component(*pair.second));

    // a' = a (M / M') / [(Md' / Md) (Ma' / Ma)^(1 / eta)]^2, eta the fraction kept.
    const real md_after = pair.first->get_total_mass();
    const real ma_after = pair.second->get_total_mass();
    const real kept = (ma_after - ma) / (md - md_after);
    ASSERT_GT(kept, 0.5);
    ASSERT_LT(kept, 1);
    const real expected = 10 * (md + ma) / (md_after + ma_after) /
                          square(md_after / md * std::pow(ma_after / ma, 1 / kept));
    EXPECT_NEAR(pair.binary->get_semi_major_axis() / expected, 1, 1e-12);
}

}  // namespace
}  // namespace quillon
