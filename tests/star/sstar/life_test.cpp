// Stars that live alone.

#include "physics/stellar_formulas.h"
#include "star/sstar/tracks.h"
#include "star/sstar/white_dwarf.h"
#include "std/quantities.h"
#include "support/stars.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using single_life = star_fixture;

/// The times at which the star changed its type, up to the end time.
std::vector<real> live(const lone_star& subject, real end_time)
{
    std::vector<real> changes;
    stellar_type last = subject.type();
    evolve_the_stars(subject.home, end_time, [&](star& now) {
        EXPECT_TRUE(now.has_finite_state());
        EXPECT_GE(now.get_m_env(), 0);
        if (now.get_element_type() != last) changes.push_back(now.get_t_cur());
        last = now.get_element_type();
    });
    return changes;
}

/// At 1 Lsun, with the radius that gives the temperature as nearly as it can.
void shine_at(single_star& subject, real temperature)
{
    subject.set_l_eff(1);
    subject.set_r_eff(square(5770 / temperature));
    for (int nudge = 0; nudge < 16 && subject.get_t_eff() != temperature; ++nudge)
        subject.set_r_eff(
            std::nextafter(subject.get_r_eff(), subject.get_t_eff() > temperature ? 1e300 : 0));
    ASSERT_NEAR(subject.get_t_eff(), temperature, 1e-9 * temperature);
}

TEST_F(single_life, ends_as_in_an_independent_model)
{
    const struct {
        real mass, main_sequence_end, death;
        stellar_type remnant;
        real remnant_mass;
    } lives[] = {{1, 8497.49, 10057.8, stellar_type::carbon_dwarf, 0.539558},
                 {5, 85.2091, 124.611, stellar_type::carbon_dwarf, 0.924224},
                 {15, 11.4952, 13.9721, stellar_type::neutron_star, 1.36440},
                 {40, 4.09546, 4.54948, stellar_type::black_hole, 19.3516}};
    for (const auto& life : lives) {
        SCOPED_TRACE(life.mass);
        const lone_star subject(newborn(life.mass));
        const std::vector<real> changes = live(subject, 30000);
        EXPECT_NEAR(changes.front() / life.main_sequence_end, 1, 5e-6);
        EXPECT_NEAR(changes.back() / life.death, 1, 5e-6);
        EXPECT_EQ(subject.type(), life.remnant);
        EXPECT_NEAR(subject->get_total_mass() / life.remnant_mass, 1, 5e-6);
    }
}

TEST_F(single_life, every_mass_reaches_its_end)
{
    constexpr real lowest_star = parameters(stellar_mass_limits::lowest_star);
    for (int i = 0; i <= 120; ++i) {
        const real mass = 0.01 * std::pow(15000, i / 120.0);
        SCOPED_TRACE(mass);
        const lone_star subject(newborn(mass));
        live(subject, 2 * subject->total_lifetime());
        EXPECT_EQ(subject.type() == stellar_type::brown_dwarf, mass < lowest_star);
        EXPECT_EQ(subject->is_remnant(), mass >= lowest_star && mass < 100);
        EXPECT_EQ(subject->count_live_stars(), mass < 100);
        // Splitting a brown dwarf into core and envelope may round its mass up by a unit.
        EXPECT_LE(subject->get_total_mass(), mass * (1 + 1e-15));
    }
}

TEST_F(single_life, a_star_can_start_as_any_type)
{
    for (int type = 0; type < static_cast<int>(stellar_type::binary); ++type)
        for (const real mass : {0.5, 30.0}) {
            SCOPED_TRACE(concat(type, ' ', mass));
            initial_star start = newborn(mass);
            start.type = stellar_type{type};
            const lone_star subject(start);
            EXPECT_TRUE(subject->has_finite_state());
            live(subject, 3000);
        }
}

TEST_F(single_life, neither_the_date_of_birth_nor_the_stops_change_the_remnant)
{
    for (const real mass : {0.9, 2.0, 3.3, 7.0, 11.0, 22.0, 30.0, 70.0}) {
        SCOPED_TRACE(mass);
        const lone_star reference(newborn(mass));
        const real span = 1.05 * live(reference, 30000).back();
        for (const real birth : {0.1, 10.0, 1234.5}) {
            const lone_star late(newborn(mass, birth));
            live(late, birth + span);
            EXPECT_NEAR(late->get_total_mass(), reference->get_total_mass(), 1e-6);
        }
        for (const int stops : {7, 100}) {
            const lone_star watched(newborn(mass));
            for (int k = 1; k <= stops; ++k) live(watched, span * k / stops);
            EXPECT_NEAR(watched->get_total_mass() / reference->get_total_mass(), 1, 0.01);
        }
    }
}

TEST_F(single_life, the_model_sun_looks_like_the_sun)
{
    const lone_star sun(newborn(1));
    live(sun, 4570);
    EXPECT_NEAR(sun->get_l_eff(), 1, 0.35);
    EXPECT_NEAR(sun->get_radius(), 1, 0.1);
    EXPECT_NEAR(sun->get_t_eff(), 5770, 300);
    EXPECT_NEAR(sun->visual_magnitude(), 4.83, 0.4);
    EXPECT_NEAR(sun->wind_velocity(), 2.5 * 437, 60);
    EXPECT_NEAR(sun->gravitational_energy() / -3.8e48, 1, 0.1);
    EXPECT_TRUE(sun->has_magnetic_braking());
    // Magnetic braking reaches down to main-sequence stars of 0.7 Msun.
    for (const auto& [mass, brakes] : {std::pair(0.71, true), std::pair(0.69, false)}) {
        const lone_star dwarf(newborn(mass));
        EXPECT_EQ(dwarf->has_magnetic_braking(), brakes) << mass;
    }
}

TEST(star_fits, join_where_their_branches_meet)
{
    const auto jump = [](real (*fit)(real), real mass) {
        return fit(mass * (1 + 1e-12)) / fit(mass);
    };
    EXPECT_NEAR(jump(luminosity_at_ms_end_of_mass, 1.093), 1, 1e-3);
    for (const real mass : {0.7, 1.6, 4.8})
        EXPECT_NEAR(jump(helium_star_lifetime_of_mass, mass), 1, 0.02);
    for (const real mass : {5.0, 10.0}) EXPECT_NEAR(jump(convective_giant_radius, mass), 1, 0.04);
    // Sirius B has 1.02 Msun and 0.0084 Rsun.
    EXPECT_NEAR(white_dwarf_radius(1.02, 200), 0.0084, 0.001);
    for (const real age : {0.0, 1e4, 1e8}) EXPECT_GT(white_dwarf_radius(0.2, age), 0.01);
}

TEST_F(single_life, magnitudes_follow_the_three_branches_of_the_bolometric_correction)
{
    // Worked out by hand from the fits below 4195 K, up to 10890 K and above, at 1 Lsun. A brown
    // dwarf keeps the correction that most types share.
    const lone_star subject(star_with(stellar_type::brown_dwarf, 0.0005, 0.0495));
    const struct {
        real temperature, correction;
    } cases[] = {{3000, -3.266881445},
                 {4195, -0.5113771052},
                 {5770, -0.1190846986},
                 {10890, -0.4065651660},
                 {20000, -2.025364408}};
    for (const auto& [temperature, correction] : cases) {
        SCOPED_TRACE(temperature);
        shine_at(*subject, temperature);
        // The limits of the middle fit belong to it, so they must be met to the last digit.
        if (temperature == 4195 || temperature == 10890) {
            ASSERT_EQ(subject->get_t_eff(), temperature);
        }
        EXPECT_NEAR(subject->bolometric_correction(), correction, 1e-9);
        EXPECT_NEAR(subject->visual_magnitude(), 4.75 - correction, 1e-9);
    }
}

TEST_F(single_life, a_main_sequence_star_has_bolometric_corrections_of_its_own)
{
    // Worked out from the three fits, which change at 4452 K and 10840 K.
    const lone_star subject(newborn(1));
    const struct {
        real temperature, correction;
    } cases[] = {{3000, -3.165741009655399},    {4000, -1.0073866975853283},
                 {4452, -0.5163217319549486},   {6000, -0.08884370116824108},
                 {10000, -0.25230026014848483}, {10840, -0.3914940214906429},
                 {20000, -2.025364408351715}};
    for (const auto& [temperature, correction] : cases) {
        SCOPED_TRACE(temperature);
        shine_at(*subject, temperature);
        // Each limit belongs to the fit above it.
        if (temperature == 4452 || temperature == 10840) {
            ASSERT_EQ(subject->get_t_eff(), temperature);
        }
        EXPECT_NEAR(subject->bolometric_correction(), correction, 1e-9);
    }
}

TEST_F(single_life, main_sequence_stars_spin_with_a_gyration_radius_from_their_surface_gravity)
{
    // k = 10^(a log g + b) in cgs, with a = 0.77 - 0.44 M and b = 1.8 M - 3.8 up to 1.5 Msun, and
    // a = 0.2 and b = -1.5 above; the result is k^2.
    for (const auto& [mass, size, squared] : {std::tuple{0.8, 0.9, 0.09666627433800111},
                                              {1.5, 1.6, 0.05311125392137679},
                                              {3.0, 2.0, 0.05309350059682892}}) {
        SCOPED_TRACE(mass);
        const lone_star subject(newborn(mass));
        subject->set_r_eff(size);
        EXPECT_NEAR(subject->gyration_radius_sq(), squared, 1e-12 * squared);
    }
}

TEST_F(single_life, main_sequence_tracks_rise_from_the_zero_age_values)
{
    // L / L0 and R / R0 at half and all of the lifetime, worked out from the fits by hand. At 1.334
    // the radius takes the fit of the lighter stars and the luminosity that of the heavier ones.
    const struct {
        real mass, light_half, size_half, light_end, size_end;
    } tracks[] = {{0.8, 1.511322137, 1.123285315, 2.958636727, 1.508061542},
                  {1.334, 1.113124985, 1.177229167, 1.220846965, 1.796033810},
                  {10, 1.293392982, 1.323966130, 1.974676692, 2.651886912}};
    for (const auto& track : tracks) {
        SCOPED_TRACE(track.mass);
        const lone_star subject(newborn(track.mass));
        const real lifetime = subject->main_sequence_duration();
        const real start_light = luminosity_at_ms_end_of_mass(track.mass);
        const real start_size = zams_radius(track.mass);
        subject->evolve_to(0.5 * lifetime);
        EXPECT_NEAR(subject->get_l_eff() / start_light, track.light_half, 1e-8);
        EXPECT_NEAR(subject->get_radius() / start_size, track.size_half, 1e-8);
        subject->evolve_to(lifetime);
        EXPECT_EQ(subject.type(), stellar_type::main_sequence);
        EXPECT_NEAR(subject->get_l_eff() / start_light, track.light_end, 1e-8);
        EXPECT_NEAR(subject->get_radius() / start_size, track.size_end, 1e-8);
    }
}

TEST_F(single_life, giants_shine_and_swell_along_their_tracks)
{
    // Worked out from the fits: across the gap the luminosity and radius go geometrically from
    // the main sequence's end to the giant branch's base; the giants climb as (climb / left)^1.17
    // and swell by their luminosity; the horizontal branch shrinks by a tenth below 25 Rsun and
    // tends to 25 Rsun above it. The stars of 2 and 5 Msun fall on either side of both.
    const struct {
        real mass;
        stellar_type type;
        real age, luminosity, radius;
    } cases[] = {
        {2, stellar_type::hertzsprung_gap, 808.5621093247958, 18.97256298385427,
         3.4753132552666344},
        {2, stellar_type::sub_giant, 890.9817673182854, 42.32261306200536, 9.086047170093263},
        {2, stellar_type::horizontal_branch, 963.6593229346164, 76.82247311776227,
         12.941325388346158},
        {2, stellar_type::super_giant, 1023.0415014650423, 4067.3148015289066, 179.55883627970968},
        {5, stellar_type::hertzsprung_gap, 85.69598639800675, 719.704348949438, 12.22962979287684},
        {5, stellar_type::sub_giant, 90.21410598872876, 826.4554229359546, 49.03316244238332},
        {5, stellar_type::horizontal_branch, 100.47722277894546, 625.5280662454392,
         35.24827943168595},
        {5, stellar_type::super_giant, 121.57192671863064, 2553.7900600318044, 103.08656372114663},
    };
    for (const auto& moment : cases) {
        SCOPED_TRACE(concat(moment.mass, ' ', moment.age));
        const lone_star subject(newborn(moment.mass));
        evolve_the_stars(subject.home, moment.age);
        ASSERT_EQ(subject.type(), moment.type);
        ASSERT_NEAR(subject->get_t_rel(), moment.age, 1e-9 * moment.age);
        EXPECT_NEAR(subject->get_l_eff(), moment.luminosity, 1e-8 * moment.luminosity);
        EXPECT_NEAR(subject->get_radius(), moment.radius, 1e-8 * moment.radius);
    }
}

TEST_F(single_life, winds_take_their_share_of_the_phase)
{
    // The wind of a phase is lost as (age / length)^6.8: 42 Msun on the main sequence from
    // 85 Msun on, 0.01 M^2 over the whole life from 8 Msun on, and 0.01 M across the gap below.
    const struct {
        real mass, age, mass_left;
    } cases[] = {{90, 2.815360323642842, 69.48373242277445},
                 {20, 6.9477715635519095, 19.35420718998937},
                 {5, 85.81771365141302, 4.999551289705079}};
    for (const auto& wind : cases) {
        SCOPED_TRACE(wind.mass);
        const lone_star subject(newborn(wind.mass));
        evolve_the_stars(subject.home, wind.age);
        EXPECT_NEAR(subject->get_total_mass(), wind.mass_left, 1e-9 * wind.mass);
    }
}

TEST_F(single_life, a_sub_giant_below_2_5_msun_blows_away_2_5_minus_its_mass_over_7_5)
{
    for (const auto& [mass, lost] : {std::pair{1.0, 0.2}, {2.0, 0.5 / 7.5}, {3.0, 0.0}}) {
        SCOPED_TRACE(mass);
        const lone_star subject(newborn(mass));
        subject.evolve_until(stellar_type::sub_giant);
        ASSERT_EQ(subject.type(), stellar_type::sub_giant);
        const real start = subject->get_total_mass();
        subject.evolve_until(stellar_type::horizontal_branch);
        ASSERT_EQ(subject.type(), stellar_type::horizontal_branch);
        EXPECT_NEAR(start - subject->get_total_mass(), lost, 1e-9);
    }
}

TEST_F(single_life, a_horizontal_branch_star_blows_away_a_twentieth_of_what_lies_above_its_tip_core)
{
    // The core at the tip of the giant branch, from the luminosity there.
    const auto tip_core = [](real mass) {
        const real light = luminosity_at_giant_tip_of_mass(mass);
        return light < 15725 ? std::sqrt(light / 47488 + 0.18) + 0.015
                             : light / (46818 * std::pow(mass, 0.25)) + 0.46;
    };
    for (const real mass : {1.0, 5.0}) {
        SCOPED_TRACE(mass);
        const lone_star subject(newborn(mass));
        subject.evolve_until(stellar_type::horizontal_branch);
        ASSERT_EQ(subject.type(), stellar_type::horizontal_branch);
        const real start = subject->get_total_mass();
        subject.evolve_until(stellar_type::super_giant);
        ASSERT_EQ(subject.type(), stellar_type::super_giant);
        EXPECT_NEAR(start - subject->get_total_mass(), 0.05 * (mass - tip_core(mass)), 1e-9);
    }
}

TEST_F(single_life, a_sub_giant_core_grows_by_the_light_it_gives_or_by_its_luminosity)
{
    // From 2.3 Msun on the core gains the hydrogen burnt by L_base (climb / left)^1.17, here
    // between 30% and 80% of the phase; below, it is 0.146 L^0.143 once that is the larger.
    const lone_star heavy(newborn(5));
    evolve_the_stars(heavy.home, 88.32022795358654);
    ASSERT_EQ(heavy.type(), stellar_type::sub_giant);
    const real core = heavy->get_m_core();
    evolve_the_stars(heavy.home, 91.47669134549025);
    EXPECT_NEAR(heavy->get_m_core() - core, 0.035189992762077016, 1e-12);

    const lone_star light(newborn(2));
    evolve_the_stars(light.home, 937.251269142386);
    ASSERT_EQ(light.type(), stellar_type::sub_giant);
    EXPECT_NEAR(light->get_m_core(), 0.4048882811270263, 1e-12);

    // A core already above 0.146 L^0.143 grows only by burning, from 2.3 Msun on.
    for (const auto& [mass, grows] : {std::pair{2.29, false}, {2.3, true}}) {
        SCOPED_TRACE(mass);
        const lone_star subject(star_with(stellar_type::sub_giant, 0.6, mass - 0.6));
        ASSERT_LT(0.146 * std::pow(subject->get_l_eff(), 0.143), 0.6);
        subject->evolve_to(subject->get_t_cur() + 0.1 * subject->next_timestep());
        ASSERT_EQ(subject.type(), stellar_type::sub_giant);
        EXPECT_EQ(subject->get_m_core() > 0.6, grows);
    }
}

TEST_F(single_life, the_response_to_mass_loss_changes_with_the_convective_envelope)
{
    // d ln R / d ln M: fully convective stars up to 0.4 Msun, convective envelopes up to 1.5 Msun,
    // radiative ones above; across the gap, adiabatically 4, and thermally -2 above 0.4 Msun.
    const struct {
        real mass, adiabatic, thermal, gap_thermal;
    } cases[] = {{0.4, -1.0 / 3, 0, 0}, {0.41, 2, 0.9, -2}, {1.5, 2, 0.9, -2}, {1.51, 4, 0.55, -2}};
    for (const auto& zeta : cases) {
        SCOPED_TRACE(zeta.mass);
        const lone_star subject(newborn(zeta.mass));
        EXPECT_DOUBLE_EQ(subject->zeta_adiabatic(), zeta.adiabatic);
        EXPECT_EQ(subject->zeta_thermal(), zeta.thermal);
        subject->become(stellar_type::hertzsprung_gap);
        ASSERT_EQ(subject.type(), stellar_type::hertzsprung_gap);
        EXPECT_EQ(subject->zeta_adiabatic(), 4);
        EXPECT_EQ(subject->zeta_thermal(), zeta.gap_thermal);
    }
}

TEST_F(single_life, stripped_burning_and_compact_stars_answer_mass_loss_by_their_own_exponents)
{
    // A helium giant above 0.4 Msun follows the convective polynomial in its core fraction.
    const auto convective = [](real q) {
        return (((57.8109 * q - 75.6863) * q + 32.0344) * q - 2.84699) * q - 0.220823;
    };
    const struct {
        stellar_type kind;
        real core, envelope, adiabatic, thermal;
    } cases[] = {
        {stellar_type::helium_star, 0.09, 0.1, 15, -0.19},
        {stellar_type::helium_star, 0.1, 0.1, 15, 1},
        {stellar_type::helium_giant, 0.2, 0.2, -1.0 / 3, -1.0 / 3},
        {stellar_type::helium_giant, 0.4, 0.1, convective(0.8), -1.0 / 3},
        {stellar_type::helium_giant, 0.41, 0.1, convective(0.41 / 0.51), -2},
        {stellar_type::horizontal_branch, 0.5, 2.5, 15, 15},
        {stellar_type::proto_star, 0.01, 1, NAN, -10},
        {stellar_type::carbon_dwarf, 0.8, 0, 12.25, -1.0 / 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(concat(stellar_type_name(c.kind), ' ', c.core, ' ', c.envelope));
        const bool giant = c.kind == stellar_type::helium_giant;
        const lone_star subject(star_with(giant ? stellar_type::helium_star : c.kind, 1, 1));
        if (giant) subject->become(stellar_type::helium_giant);
        subject->set_m_core(c.core);
        subject->set_m_env(c.envelope);
        ASSERT_EQ(subject.type(), c.kind);
        if (!std::isnan(c.adiabatic)) {
            EXPECT_NEAR(subject->zeta_adiabatic(), c.adiabatic, 1e-12);
        }
        EXPECT_NEAR(subject->zeta_thermal(), c.thermal, 1e-12);
    }
}

TEST_F(single_life, a_sub_giant_responds_as_a_convective_envelope_once_it_is_large)
{
    // A sub-giant of 3 Msun starts at 10.75 Rsun and passes 2.4 M^1.56 = 13.32 Rsun on its climb.
    const lone_star subject(newborn(3));
    evolve_the_stars(subject.home, 274.52254819683765);
    ASSERT_EQ(subject.type(), stellar_type::sub_giant);
    ASSERT_NEAR(subject->get_radius(), 10.750407276976809, 1e-8);
    EXPECT_EQ(subject->zeta_adiabatic(), 4);
    evolve_the_stars(subject.home, 298.31693454621234);
    ASSERT_NEAR(subject->get_radius(), 21.31025540404947, 1e-8);
    EXPECT_EQ(subject->zeta_adiabatic(),
              convective_zeta_adiabatic(subject->get_m_core() / subject->get_total_mass()));
}

TEST_F(single_life, cores_start_the_gap_by_their_fit_and_burn_helium_at_half_the_light)
{
    // (0.11 M^1.2 + 7e-5 M^4) / (1 + 2e-4 M^3) as the gap begins, 1e-6 Myr after the main
    // sequence ends.
    for (const auto& [mass, age, core] : {std::tuple{1.0, 8497.491419008978, 0.11004799040191962},
                                          {5.0, 85.20907838438171, 0.7830256720035786}}) {
        SCOPED_TRACE(mass);
        const lone_star subject(newborn(mass));
        evolve_the_stars(subject.home, age);
        ASSERT_EQ(subject.type(), stellar_type::hertzsprung_gap);
        EXPECT_NEAR(subject->get_m_core(), core, 1e-7);
    }
    // The core never takes more than the star's mass less 1e-5 Msun.
    const lone_star stripped(star_with(stellar_type::main_sequence, 0.01, 0.49, 5));
    stripped->become(stellar_type::hertzsprung_gap);
    EXPECT_NEAR(stripped->get_m_core(), 0.5 - 1e-5, 1e-12);
    EXPECT_NEAR(stripped->get_m_env(), 1e-5, 1e-12);

    // On the horizontal branch the core grows by half of the light over 0.7 of the nuclear time,
    // here from 20% to 70% of the phase of a star of 5 Msun.
    const lone_star subject(newborn(5));
    evolve_the_stars(subject.home, 97.89790742004756);
    ASSERT_EQ(subject.type(), stellar_type::horizontal_branch);
    const real core = subject->get_m_core();
    evolve_the_stars(subject.home, 110.79448421453709);
    EXPECT_NEAR(subject->get_m_core() - core, 0.05602075133087747, 1e-12);
}

TEST_F(single_life, a_giant_without_a_core_has_a_core_radius_of_0_and_says_so)
{
    const lone_star subject(star_with(stellar_type::sub_giant, 1, 3));
    ASSERT_GT(subject->get_r_core(), 0);
    subject->set_m_core(0);
    subject->update_derived_quantities();
    EXPECT_EQ(subject->get_r_core(), 0);
    EXPECT_THAT(errors.text(), HasSubstr("WARNING single_star::helium_core_radius():\n"
                                         "        core_radius == 0\n"
                                         "        action: return 0;\n"));
}

TEST_F(single_life, a_hyper_giant_ends_when_its_wind_has_taken_the_envelope)
{
    // The wind takes w ((t / T)^6.8 - (t0 / T)^6.8) by the age t, with w = 0.01 m^2 below 85 Msun
    // and m - 43 from there on, so that an envelope of 20 Msun lasts from birth to
    // T (20 / w)^(1 / 6.8).
    for (const auto& [mass, wind] :
         {std::pair{60.0, 36.0}, {84.0, 70.56}, {85.0, 42.0}, {100.0, 57.0}}) {
        SCOPED_TRACE(mass);
        const lone_star subject(star_with(stellar_type::hyper_giant, 30, 20, mass));
        const real lifetime = subject->total_lifetime();
        EXPECT_NEAR(subject->get_next_update_age(), lifetime * std::pow(20 / wind, 1 / 6.8) + 0.001,
                    1e-9 * lifetime);
    }
}

TEST_F(single_life, a_hyper_giant_is_a_helium_star_once_its_envelope_is_below_1e_5_msun)
{
    for (const auto& [envelope, next] :
         {std::pair{1e-5, stellar_type::hyper_giant}, {0.99e-5, stellar_type::helium_star}}) {
        SCOPED_TRACE(envelope);
        const lone_star subject(star_with(stellar_type::hyper_giant, 20, 1, 30));
        subject->set_m_env(envelope);
        subject->evolve_to(0.001);
        EXPECT_EQ(subject.type(), next);
    }
}

TEST_F(single_life, a_hyper_giant_leaves_a_black_hole_from_a_core_of_5_msun)
{
    for (const auto& [core, remnant] :
         {std::pair{5.0, stellar_type::black_hole}, {4.99, stellar_type::neutron_star}}) {
        SCOPED_TRACE(core);
        const lone_star subject(star_with(stellar_type::hyper_giant, core, 20, 30));
        live(subject, subject->get_next_update_age() + 1);
        EXPECT_EQ(subject.type(), remnant);
    }
}

TEST_F(single_life, a_hyper_giant_starts_with_a_core_by_its_mass)
{
    // 0.066 m^1.54, but at most 0.27 m + 20, and all of the star from 100 Msun on.
    for (const real mass : {30.0, 80.0, 99.0, 100.0}) {
        SCOPED_TRACE(mass);
        const lone_star subject(
            star_with(stellar_type::main_sequence, 0.01, 0.7 * mass - 0.01, mass));
        subject->become(stellar_type::hyper_giant);
        ASSERT_EQ(subject.type(), stellar_type::hyper_giant);
        const real core =
            mass < 100 ? std::min(0.066 * std::pow(mass, 1.54), 0.27 * mass + 20) : 0.7 * mass;
        EXPECT_NEAR(subject->get_m_core(), core, 1e-9);
    }
    // Stripped of more than all, it keeps a core of 0.33 Msun.
    const lone_star stripped(star_with(stellar_type::hyper_giant, 10, 20, 30));
    stripped->reduce_mass(40);
    EXPECT_EQ(stripped->get_m_core(), 0.33);
    EXPECT_EQ(stripped->get_m_env(), 0);
}

TEST_F(single_life, a_hyper_giant_swells_towards_1000_rsun_as_its_wind_blows)
{
    // A star of 30 Msun leaves the main sequence at 5.0338 Myr with a core of 0.066 M^1.54 and
    // shines at 1e6 Lsun; halfway to the end of its life it has swollen to 500 Rsun and lost
    // 9 (t / 5.7371 Myr)^6.8 Msun.
    const lone_star subject(newborn(30));
    evolve_the_stars(subject.home, 5.385449054845429);
    ASSERT_EQ(subject.type(), stellar_type::hyper_giant);
    EXPECT_NEAR(subject->get_m_core(), 12.425408277562568, 1e-9);
    EXPECT_EQ(subject->get_l_eff(), 1e6);
    EXPECT_NEAR(subject->get_radius(), 500, 1e-6);
    EXPECT_NEAR(subject->get_total_mass(), 24.1464172997896, 1e-9);
    EXPECT_DOUBLE_EQ(subject->zeta_adiabatic(), -1.0 / 3);

    // Stripped there, it goes on as a helium star that has burnt half of its helium.
    subject->reduce_mass(subject->get_m_env());
    subject->evolve_to(subject->get_t_cur());
    ASSERT_EQ(subject.type(), stellar_type::helium_star);
    EXPECT_NEAR(subject->get_t_rel() / subject->get_next_update_age(), 0.5, 1e-6);
}

TEST_F(single_life, a_super_giant_grows_its_carbon_core_for_five_eighths_of_the_phase_from_5_msun)
{
    // For 5 Msun the phase runs from 118.53 to 124.61 Myr; the carbon-oxygen core grows until
    // 122.33 Myr, and then the core follows the luminosity, sqrt(L / 47488 + 0.1804) + 0.015 below
    // 15725 Lsun and L / (46818 M^0.25) + 0.46 above. Stripped while the core grows, the star
    // goes on as a helium giant; afterwards it is a white dwarf.
    const struct {
        real age, luminosity, core;
        stellar_type stripped;
    } cases[] = {
        {118.83637993397079, 1285.7091953073245, 0, stellar_type::helium_giant},
        {123.39562457507053, 6206.404563471483, 0.5727581610144522, stellar_type::carbon_dwarf},
        {124.55063321748247, 27466.39089852133, 0.8523252301695667, stellar_type::carbon_dwarf}};
    for (const auto& moment : cases) {
        SCOPED_TRACE(moment.age);
        const lone_star subject(newborn(5));
        evolve_the_stars(subject.home, moment.age);
        ASSERT_EQ(subject.type(), stellar_type::super_giant);
        EXPECT_NEAR(subject->get_l_eff(), moment.luminosity, 1e-8 * moment.luminosity);
        if (moment.core > 0) {
            EXPECT_NEAR(subject->get_m_core(), moment.core, 1e-12);
        }
        subject->reduce_mass(subject->get_m_env());
        EXPECT_EQ(subject.type(), moment.stripped);
    }
}

TEST_F(single_life, stripped_stars_and_white_dwarfs_shine_and_swell_by_their_fits)
{
    // A helium star of 1 Msun has log T = 4.7143 and log L = 8.33 log T - 36.8.
    const real helium_light = 295.2017991, helium_size = 0.2142178332;
    const lone_star helium(star_with(stellar_type::helium_star, 0.1, 0.9));
    EXPECT_NEAR(helium->get_l_eff(), helium_light, 1e-6);
    EXPECT_NEAR(helium->get_radius(), helium_size, 1e-9);
    EXPECT_NEAR(helium->get_r_core(), 0.2 * helium_size, 1e-9);

    // A giant of helium swells by a factor that depends on its mass, or to 12 / M from 2.7 Msun.
    const struct {
        real mass, compact_size, size;
    } giants[] = {{0.99, 0.2121242063, 6 * 0.2121242063},
                  {1, helium_size, 150 * helium_size},
                  {1.99, 0.3995909669791527, 150 * 0.3995909669791527},
                  {2, 0.4012675210605188, 250 * 0.4012675210605188},
                  {2.69, 0.5093258398530842, 250 * 0.5093258398530842},
                  {2.7, 0.5107905690677434, 12 / 2.7},
                  {3, 0.5535366335, 4}};
    for (const auto& giant : giants) {
        SCOPED_TRACE(giant.mass);
        const lone_star subject(star_with(stellar_type::helium_star, 0.1, giant.mass - 0.1));
        subject->become(stellar_type::helium_giant);
        EXPECT_EQ(subject.type(), stellar_type::helium_giant);
        EXPECT_NEAR(subject->get_radius(), giant.size, 1e-8);
        EXPECT_NEAR(subject->get_r_core(), 0.2 * giant.compact_size, 1e-9);
    }

    // A white dwarf of 0.6 Msun cools as 10^(3.83 - 4.77 * 0.6) / t^1.4 after its progenitor's
    // life, and shrinks from 0.017 Rsun by 0.001 Rsun per decade of age.
    const lone_star dwarf(star_with(stellar_type::carbon_dwarf, 0.6, 0, 5));
    // At an age of 0 the fit has no bound, and the dwarf has the largest radius, 0.1 Rsun.
    EXPECT_EQ(dwarf->get_radius(), 0.1);
    // It shines with 40 Lsun, held at the end of its progenitor's life, until it is older.
    EXPECT_EQ(dwarf->get_l_eff(), 40);
    const lone_star newer(star_with(stellar_type::carbon_dwarf, 0.6, 0, 5));
    newer->evolve_to(10);
    EXPECT_EQ(newer->get_l_eff(), 40);
    EXPECT_EQ(newer->get_t_rel(), newer->total_lifetime());
    dwarf->evolve_to(1000);
    const real age = dwarf->get_t_rel();
    ASSERT_GT(age, dwarf->total_lifetime());
    EXPECT_NEAR(dwarf->get_l_eff() / (9.289663868 / std::pow(age - dwarf->total_lifetime(), 1.4)),
                1, 1e-9);
    EXPECT_NEAR(dwarf->get_radius(), 0.017 - 0.001 * std::log10(age), 1e-12);

    // Fresh hydrogen shortens the cooling time by its share of the mass.
    dwarf->add_mass_to_accretor(0.01);
    EXPECT_NEAR(dwarf->get_t_rel(),
                (age - dwarf->total_lifetime()) * (1 - 0.01 / 0.61) + dwarf->total_lifetime(),
                1e-9 * age);

    // A heavier dwarf cools as one of 0.6 Msun, a lighter one as one of 0.18 Msun.
    for (const auto& [mass, light] : {std::pair{0.62, 9.289663868}, {0.15, 936.2676115}}) {
        SCOPED_TRACE(mass);
        const lone_star bounded(star_with(stellar_type::carbon_dwarf, mass, 0, 5));
        bounded->evolve_to(1000);
        const real cooling_age = bounded->get_t_rel() - bounded->total_lifetime();
        ASSERT_GT(cooling_age, 0);
        EXPECT_NEAR(bounded->get_l_eff() * std::pow(cooling_age, 1.4) / light, 1, 1e-9);
    }
}

TEST_F(single_life, a_helium_star_from_2_5_msun_on_loses_mass_as_0_05_m_to_the_2_5_per_myr)
{
    // M - (M^-1.5 + 0.075 dt)^(-2/3), the integral over a step dt of 0.1 Myr.
    for (const auto& [mass, lost] : {std::pair{5.0, 0.26132923794471985},
                                     {3.0, 0.07549569888316032},
                                     {2.5, 0.04822120299593191},
                                     {2.49, 0.0}}) {
        SCOPED_TRACE(mass);
        const lone_star subject(star_with(stellar_type::helium_star, 0.1, mass - 0.1));
        subject->evolve_to(0.1);
        EXPECT_EQ(subject.type(), stellar_type::helium_star);
        EXPECT_NEAR(subject->get_total_mass(), mass - lost, 1e-12);
    }
}

TEST_F(single_life, a_helium_star_below_0_2_msun_is_degenerate_and_its_phase_never_ends)
{
    // 0.029 M^-0.19 Rsun, with the end of its phase always 1000 Myr ahead.
    const lone_star subject(star_with(stellar_type::helium_star, 0.05, 0.1, 3));
    for (const real time : {10.0, 100.0}) {
        subject->evolve_to(time);
        ASSERT_EQ(subject.type(), stellar_type::helium_star);
        EXPECT_NEAR(subject->get_radius(), 0.04158537849983185, 1e-12);
        EXPECT_NEAR(subject->get_next_update_age(), subject->get_t_rel() + 1000, 1e-9);
    }
    // From 0.2 Msun on it follows the fits of helium stars, and its phase has an end.
    const lone_star heavier(star_with(stellar_type::helium_star, 0.1, 0.1, 3));
    heavier->evolve_to(10);
    ASSERT_EQ(heavier.type(), stellar_type::helium_star);
    ASSERT_EQ(heavier->get_total_mass(), 0.2);
    // The degenerate size would be 0.029 x 0.2^-0.19 = 0.0394 Rsun.
    EXPECT_NEAR(heavier->get_radius(), helium_star_radius(0.2), 1e-12);
    EXPECT_LT(heavier->get_radius(), 0.036);
    EXPECT_GT(std::abs(heavier->get_next_update_age() - (heavier->get_t_rel() + 1000)), 1);
}

TEST(star_fits, a_phase_loses_its_wind_once_and_never_before_it_begins)
{
    EXPECT_DOUBLE_EQ(wind_fraction(1, 1.5, 4) + wind_fraction(4, 3, 4), 1);
    EXPECT_EQ(wind_fraction(-1, 1, 4), 0);
    EXPECT_EQ(wind_fraction(1, 1, 0), 0);
    EXPECT_EQ(wind_fraction(-1, 1, -4), 0);
}

TEST_F(single_life, blue_stragglers_are_the_stars_above_the_turn_off)
{
    for (const real mass : {0.08, 0.2, 1.0, 7.0, 60.0, 99.9, 100.0, 120.0}) {
        const lone_star subject(newborn(mass));
        const real lifetime = ms_duration_of_mass(mass);
        for (const real offset : {-lifetime, -1.0, -3e-4, -5e-5, 0.0, 5e-5, 3e-4, 1.0, 3e6}) {
            subject->set_t_cur(lifetime + offset);
            subject->detect_special_features();
            EXPECT_EQ(subject->get_special_feature(special_feature::blue_straggler) != 0,
                      mass > find_turn_off_mass(lifetime + offset))
                << mass << ' ' << offset;
        }
    }
}

TEST_F(single_life, a_supernova_is_logged_dumped_and_handed_to_the_tree_once)
{
    set_star_scales(10, 1, 1);
    const lone_star subject(newborn(15));
    subject->set_star_id(7);
    subject.evolve_until(stellar_type::super_giant);
    EXPECT_EQ(folder.read("binev.data"), "");
    subject.evolve_until(stellar_type::neutron_star);

    std::ostringstream log;
    subject.home.write_log_story(log);
    EXPECT_THAT(log.str(), HasSubstr("\nmain_sequence_to_hertzsprung_gap_at_time =  11.50\n"));
    EXPECT_THAT(log.str(), HasSubstr("_to_neutron_star_at_time =  13.97\nv_kick = "));
    EXPECT_THAT(errors.text(), HasSubstr("Supernova kick v = 0 [km/s]\n"));

    // The giant's record, and the neutron star's twice.
    const std::vector<std::string> dump = lines_of(folder.read("binev.data"));
    ASSERT_EQ(dump.size(), 9U);
    EXPECT_EQ(dump[1], " 8 0 0 0 0 0 0");
    EXPECT_EQ(dump[7], " 18 0 0 0 0 0 0");
    EXPECT_THAT(dump[8],
                testing::MatchesRegex(" 7 13.9721 0 15 1.3644 1.3644( [^ ]+){6} 0 12 0.1"));

    // The wind has taken 0.01 M^2 = 2.25 Msun.
    EXPECT_NEAR(sudden_mass_loss_in_dyn_units(subject.home), (15 - 2.25 - 1.3644) / 10, 1e-5);
    EXPECT_EQ(sudden_mass_loss_in_dyn_units(subject.home), 0);
}

TEST_F(single_life, a_pair_instability_leaves_a_token_whose_clock_runs_on)
{
    const lone_star subject(newborn(120, 500));
    const real death = live(subject, 600).back();
    EXPECT_EQ(subject.type(), stellar_type::disintegrated);
    EXPECT_NEAR(death, 503.5, 0.5);
    EXPECT_EQ(subject->get_t_cur(), 600);
    EXPECT_EQ(subject->get_total_mass(), 2e-5);
    EXPECT_GT(subject->take_sudden_mass_loss(), 5);
    EXPECT_THAT(errors.text(),
                HasSubstr("within reasonable limits <0, 100] \nbut found (mass = 120)"));

    // 100 Msun itself is within them.
    const lone_star heaviest(newborn(100));
    EXPECT_THAT(errors.text(), testing::Not(HasSubstr("(mass = 100)")));
}

TEST_F(single_life, a_lone_pulsar_slows_down_as_its_field_decays)
{
    const lone_star pulsar(star_with(stellar_type::neutron_star, 1.4, 0.2));
    // While the field lasts, P dP/dt = (B / 3.2e19)^2.
    for (int step = 1; step <= 1000; ++step) pulsar->evolve_to(step * 1e-3);
    EXPECT_NEAR(pulsar->get_p_rot(), std::sqrt(0.01 + 2 * 3.15e13 * square(1e12 / 3.2e19)), 2e-3);
    EXPECT_EQ(pulsar->get_total_mass(), 1.4);
    pulsar->evolve_to(100);
    EXPECT_NEAR(pulsar->get_b_fld(), std::log10(1e12 / std::exp(1)), 1e-9);
    pulsar->evolve_to(1e4);
    EXPECT_EQ(pulsar->get_b_fld(), 0);
}

TEST_F(single_life, proto_stars_become_stars_or_brown_dwarfs)
{
    std::vector<stellar_type> results;
    // A core of just 0.075 Msun is not yet a star.
    for (const real mass : {0.002, 0.05, 0.075, 1.0}) {
        const lone_star cloud(star_with(stellar_type::proto_star, 0, mass));
        live(cloud, 2);
        results.push_back(cloud.type());
        EXPECT_DOUBLE_EQ(cloud->get_total_mass(), mass);
        EXPECT_DOUBLE_EQ(cloud->get_m_core(), 0.01 * mass);
    }
    EXPECT_THAT(results, ElementsAre(stellar_type::planet, stellar_type::brown_dwarf,
                                     stellar_type::brown_dwarf, stellar_type::main_sequence));
}

TEST_F(single_life, a_proto_star_lasts_a_random_time_of_up_to_a_million_years)
{
    real longest = 0;
    for (int i = 0; i < 20; ++i) {
        const lone_star cloud(star_with(stellar_type::proto_star, 0, 1));
        longest = std::max(longest, cloud->get_next_update_age());
    }
    EXPECT_LT(longest, 1);
    EXPECT_GT(longest, 0.5);
}

TEST_F(single_life, a_brown_dwarf_from_a_proto_star_cools_from_its_birth)
{
    // 938 M^2.64 / t^1.3, with t counted from the end of the proto star's phase.
    const lone_star cloud(star_with(stellar_type::proto_star, 0, 0.05));
    const std::vector<real> changes = live(cloud, 2);
    ASSERT_EQ(changes.size(), 1);
    ASSERT_EQ(cloud.type(), stellar_type::brown_dwarf);
    cloud->evolve_to(changes[0] + 10);
    EXPECT_NEAR(cloud->get_l_eff(), 0.017277609331159148, 1e-12);
}

TEST_F(single_life, a_proto_star_is_ten_thousand_times_its_zero_age_size)
{
    // For 2 Msun: a core of all the mass, and the light of the end of the main sequence.
    const lone_star cloud(star_with(stellar_type::proto_star, 0, 2));
    EXPECT_EQ(cloud->get_m_core(), 2);
    EXPECT_NEAR(cloud->get_radius(), 14867.435395932602, 1e-8);
    EXPECT_NEAR(cloud->get_l_eff(), 17.237024487910055, 1e-10);
    EXPECT_EQ(cloud->get_p_rot(), 1000);
}

TEST_F(single_life, a_proto_star_with_a_stellar_core_reports_how_it_could_split)
{
    // A core of 10 Msun by then: the two parts add up to it in the ratio q, at least 1 / 10
    // apart, and the core's size 2 r bounds the eccentricities by 1 - (1 / 2 m r)^2 and 1 - 2 m r.
    const lone_star cloud(star_with(stellar_type::proto_star, 0, 10));
    live(cloud, 2);
    ASSERT_EQ(cloud.type(), stellar_type::main_sequence);
    const std::string report = errors.text();
    const real q = number_after(report, "q = ");
    const real primary = number_after(report, "mprim = "),
               secondary = number_after(report, "msec = ");
    EXPECT_NEAR(primary + secondary, 10, 1e-4);
    EXPECT_NEAR(secondary / primary, q, 1e-5);
    EXPECT_NEAR(number_after(report, "a_min = "), 0.1, 1e-9);
    const real size = 10 * number_after(report, "two_r = ");
    ASSERT_GT(size, 1);
    EXPECT_NEAR(number_after(report, "ecc_min = "), 1 - 1 / square(size), 1e-5);
    EXPECT_NEAR(number_after(report, "ecc_max = "), 1 - size, 1e-4);
}

TEST_F(single_life, brown_dwarfs_and_planets_cool_as_938_m_to_the_2_64_over_t_to_the_1_3)
{
    // At 10 Myr; a planet, below 0.00314 Msun, is 1.5 M^(1/3) / ((M / 0.00314)^2 + 1) in size: 0.11
    // just below the limit, where a brown dwarf of 0.1 takes over.
    const struct {
        real mass, luminosity, radius;
        stellar_type type;
    } cases[] = {{0.05, 0.017277609331159148, 0.1, stellar_type::brown_dwarf},
                 {0.00314, 1.1590364905338665e-05, 0.1, stellar_type::brown_dwarf},
                 {0.0031399999, 1.159036393086215e-05, 0.10982582861949253, stellar_type::planet},
                 {0.002, 3.5230761218766514e-06, 0.13444454656205979, stellar_type::planet}};
    for (const auto& dwarf : cases) {
        SCOPED_TRACE(dwarf.mass);
        const lone_star subject(
            star_with(stellar_type::brown_dwarf, 0.01 * dwarf.mass, 0.99 * dwarf.mass));
        subject->evolve_to(10);
        EXPECT_EQ(subject.type(), dwarf.type);
        EXPECT_NEAR(subject->get_l_eff(), dwarf.luminosity, 1e-9 * dwarf.luminosity);
        EXPECT_NEAR(subject->get_radius(), dwarf.radius, 1e-12);
    }
}

TEST_F(single_life, a_toy_star_evaporates_on_the_relaxation_time)
{
    const lone_star toy(star_with(stellar_type::toymod_star, 0, 2));
    toy->evolve_to(0.25);
    EXPECT_DOUBLE_EQ(toy->get_total_mass(), 1.5);
    EXPECT_THAT(errors.text(), HasSubstr("warning: no relaxation time available in TOYMOD_star"));

    putrq(toy.root->get_dyn_chapter(), "t_relax", 30);
    toy->evolve_to(10.25);
    EXPECT_DOUBLE_EQ(toy->get_total_mass(), 1);
    toy->evolve_to(100);
    EXPECT_THAT(errors.text(), HasSubstr("TOYMOD_star reduced to zero mass at t=100\n"));
}

TEST_F(single_life, a_toy_star_is_all_envelope_and_times_its_loss_by_the_cluster_energy)
{
    // Three stars of a cluster of mass 1 and potential energy -0.25: R = M (-0.5 M) / E = 2 and
    // t_r = N 0.0962 sqrt(R^3 / M) / log10(0.4 N).
    const tree<dyn> cluster = build_flat_tree<dyn>(3);
    cluster->set_mass(1);
    putrq(cluster->get_dyn_chapter(), "potential_energy", -0.25);
    for (dyn& member : daughters(*cluster))
        new_single_star(star_with(stellar_type::toymod_star, 0.5, 1.5), member);
    const star_handle toy{*cluster->get_first_daughter()};
    EXPECT_EQ(toy->get_m_core(), 0);
    EXPECT_EQ(toy->get_m_env(), 2);
    for (const real value :
         {toy->get_l_eff(), toy->get_radius(), toy->get_r_eff(), toy->get_r_core()})
        EXPECT_EQ(value, 1);

    toy->evolve_to(1);
    const real relaxation = 3 * 0.0962 * std::sqrt(8.0) / std::log10(1.2);
    EXPECT_NEAR(toy->get_total_mass(), 2 - 2 / relaxation, 1e-12);
}

TEST_F(single_life, a_step_can_be_undone_and_a_record_read_back)
{
    const lone_star giant(newborn(3));
    giant.evolve_until(stellar_type::horizontal_branch);
    giant->save_state_copy();
    const real mass = giant->get_total_mass(), radius = giant->get_radius();
    giant->evolve_to(giant->get_t_cur() + 0.9 * giant->next_timestep());
    const real later_mass = giant->get_total_mass(), later_light = giant->get_l_eff();
    giant->append_to_binev();
    ASSERT_LT(later_mass, mass);

    giant->restore_state_copy();
    EXPECT_EQ(giant->get_total_mass(), mass);
    EXPECT_EQ(giant->get_radius(), radius);

    std::istringstream record(folder.read("binev.data"));
    EXPECT_THAT(record.str(), testing::StartsWith("-1 "));
    std::streambuf* const keyboard = std::cin.rdbuf(record.rdbuf());
    giant->set_l_eff(1);
    giant->read_record();
    std::cin.rdbuf(keyboard);
    EXPECT_NEAR(giant->get_total_mass(), later_mass, 1e-5);
    EXPECT_NEAR(giant->get_l_eff() / later_light, 1, 1e-4);
}

}  // namespace
}  // namespace quillon
