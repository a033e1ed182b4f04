// Stars that lose, gain and merge mass, and explode beside a companion.

#include "physics/stellar_formulas.h"
#include "star/sstar/pulsar.h"
#include "support/stars.h"

namespace quillon {
namespace {

using testing::HasSubstr;
using mass_exchange = star_fixture;
using type = stellar_type;

TEST_F(mass_exchange, stripping_leaves_the_core_in_its_next_form)
{
    // Removing exactly the envelope leaves the bare core, whose next form depends on the phase,
    // the mass and the progress. In the Hertzsprung gap 2.3 Msun already gives a helium star where
    // 1 Msun gives a helium dwarf, and a super giant of 4 Msun goes from helium_giant to
    // carbon_dwarf between 0.2 and 0.8 of its step.
    const struct {
        real mass;
        type phase;
        real part_of_phase;
        type result;
    } cases[] = {{5, type::main_sequence, 0.5, type::helium_star},
                 {1, type::hertzsprung_gap, 0.5, type::helium_dwarf},
                 {2.3, type::hertzsprung_gap, 0.5, type::helium_star},
                 {2.2, type::sub_giant, 0.5, type::helium_dwarf},
                 {5, type::sub_giant, 0.5, type::helium_star},
                 {3, type::horizontal_branch, 0.5, type::helium_star},
                 {4, type::super_giant, 0.2, type::helium_giant},
                 {4, type::super_giant, 0.8, type::carbon_dwarf},
                 {40, type::hyper_giant, 0.5, type::hyper_giant}};
    for (const auto& c : cases) {
        SCOPED_TRACE(concat(c.mass, ' ', stellar_type_name(c.phase)));
        const lone_star subject(newborn(c.mass));
        subject.evolve_until(c.phase);
        // The step is asked for right after the phase has begun, so the fraction places the star
        // that far into it.
        subject->evolve_to(subject->get_t_cur() + c.part_of_phase * subject->next_timestep());
        const real core = subject->get_m_core();

        const star* const result = subject->reduce_mass(subject->get_m_env());
        // reduce_mass may change the type and returns the star to go on with, which must be the
        // one that the fixture's handle now reaches.
        EXPECT_EQ(result, &*subject);
        EXPECT_EQ(subject.type(), c.result);
        EXPECT_DOUBLE_EQ(subject->get_total_mass(), core);

        evolve_the_stars(subject.home, 20000);
        EXPECT_TRUE(subject->has_finite_state());
        // A main sequence star holds a core of just 0.01 Msun. By the lifetime fit in the next
        // test that would burn for 10.76 * 0.01^-3.75 = 3.4e8 Myr, far beyond the 20000 Myr given
        // here, so this case need not end as a remnant.
        EXPECT_TRUE(subject->is_remnant() || c.phase == type::main_sequence);
    }
}

TEST_F(mass_exchange, a_stripped_super_giant_carries_what_is_left_of_its_core_growth_into_helium)
{
    // The helium giant's age lies as far before the helium-star lifetime t_He of its mass as the
    // giant's age A lay before min(1, M_rel / 8) of its phase end N: t_He - (f N - A).
    const auto helium_lifetime = [](real m) {
        // The four pieces nearly meet where they join: at 0.7 Msun the first two both give about
        // 41 Myr. A core of 1 Msun gets 17.1 Myr.
        if (m <= 0.7) return 10.76 * std::pow(m, -3.75);
        if (m <= 1.6) return 17.1 * std::pow(m, -2.45);
        if (m <= 4.8) return 11.48 * std::pow(m, -1.6);
        return 2.37 * std::pow(m, -0.6);
    };
    for (const auto& [mass, part_of_phase] : {std::pair{4.0, 0.2}, {12.0, 0.5}}) {
        SCOPED_TRACE(mass);
        const lone_star subject(newborn(mass));
        subject.evolve_until(type::super_giant);
        subject->evolve_to(subject->get_t_cur() + part_of_phase * subject->next_timestep());
        // Age, phase end and core have to be read before the stripping, which replaces all three
        // by those of the helium giant.
        const real age = subject->get_t_rel();
        const real phase_end = subject->get_next_update_age();
        const real core = subject->get_m_core();
        ASSERT_GT(age, 0);

        subject->reduce_mass(subject->get_m_env());
        ASSERT_EQ(subject.type(), type::helium_giant);
        const real t_he = helium_lifetime(core);
        // For 4 Msun the factor is 4 / 8, so half of the phase end counts; for 12 Msun it is held
        // at 1.
        const real expected = t_he - (std::min(1.0, mass / 8) * phase_end - age);
        EXPECT_NEAR(subject->get_next_update_age(), t_he, 1e-12 * t_he);
        EXPECT_NEAR(subject->get_t_rel(), expected, 1e-9 * t_he);
        // The last update age equals the age itself: the new phase starts at this point, although
        // the clock does not start at zero.
        EXPECT_NEAR(subject->get_last_update_age(), expected, 1e-9 * t_he);
    }
}

TEST_F(mass_exchange, a_helium_star_stripped_beyond_its_core_is_destroyed)
{
    // The star has 1 Msun of core and 1 Msun of envelope. Taking 1.5 uses up the envelope and half
    // of the core. Taking the remaining 0.5 equals the core mass, and that already counts as too
    // much.
    const lone_star subject(star_with(type::helium_star, 1, 1));
    subject->reduce_mass(1.5);
    EXPECT_EQ(subject.type(), type::carbon_star);
    EXPECT_EQ(subject->get_total_mass(), 0.5);
    EXPECT_EQ(subject->reduce_mass(0.5)->get_element_type(), type::disintegrated);
    EXPECT_THAT(errors.text(), HasSubstr("mdot exceeds helium core mass (0.5)\nDecision: Disint"));
}

TEST_F(mass_exchange, what_is_left_of_a_destroyed_star_neither_gives_nor_takes)
{
    const lone_star subject(star_with(type::helium_star, 1, 1));
    // Three Msun are asked of a star of 2, so it is destroyed at once. The returned pointer is
    // used from here on, since it refers to the token that stands in the star's place with a mass
    // of 2e-5 Msun.
    star* const token = subject->reduce_mass(3);
    ASSERT_EQ(token->get_element_type(), type::disintegrated);
    EXPECT_EQ(token->get_total_mass(), 2e-5);
    EXPECT_EQ(token->add_mass_to_accretor(0.5, 1), 0);
    EXPECT_EQ(token->add_mass_to_accretor(0.5), 0);
    // The amount is passed by reference, as a donor may lower it to what it can really give, so it
    // needs a variable.
    real given = 0.5;
    token->subtrac_mass_from_donor(1, given);
    EXPECT_EQ(token->get_total_mass(), 2e-5);
    mass_transfer_type kind = mass_transfer_type::unknown;
    // The timescale is a tiny positive number and not zero, so a caller can still divide by it.
    EXPECT_EQ(token->mass_transfer_timescale(kind), 1e-11);
    EXPECT_THAT(
        errors.text(),
        HasSubstr("disintegrated::add_mass_to_accretor(mdot=0.5, dt=1)\n"
                  "disintegrated::add_mass_to_accretor(mdot=0.5)\n"
                  "disintegrated::subtrac_mass_from_donor(dt=1, mdot=0.5)\n"
                  "Disintegrated cannot be donor star!\n"
                  "disintegrated::mass_transfer_timescale()\n"
                  "Disintegrated cannot be donor star!\nABSOLUTE_DT_MIN (1e-11) returned.\n"));
}

TEST_F(mass_exchange, a_helium_giant_that_loses_more_than_its_envelope_keeps_the_rest_of_its_core)
{
    // 0.5 Msun of envelope on a core of 1 Msun: taking 0.7 leaves 1 - (0.7 - 0.5) = 0.8 of core,
    // and a giant without an envelope counts as a carbon star.
    const lone_star subject(star_with(type::helium_star, 1, 1));
    // The masses are set by hand after the change of type, so that the worked amounts do not
    // depend on what the change made of them.
    subject->become(type::helium_giant);
    subject->set_m_core(1);
    subject->set_m_env(0.5);
    subject->reduce_mass(0.7);
    EXPECT_EQ(subject.type(), type::carbon_star);
    EXPECT_DOUBLE_EQ(subject->get_m_core(), 0.8);
    EXPECT_EQ(subject->get_m_env(), 0);
}

TEST_F(mass_exchange, a_thorne_zytkow_object_collapses_once_its_envelope_is_a_twentieth_of_its_core)
{
    const lone_star subject(star_with(type::thorne_zytkow, 1.4, 2));
    // The envelope may shrink to 1.4 / 20 = 0.07 Msun. The first loss leaves 0.1 and the object
    // survives; the next leaves 0.069 and it collapses.
    subject->reduce_mass(1.9);
    EXPECT_EQ(subject.type(), type::thorne_zytkow);
    EXPECT_NEAR(subject->get_m_env(), 0.1, 1e-12);
    // 0.07 Msun is all that it may keep; the rest is lost with the last step.
    subject->reduce_mass(0.031);
    EXPECT_EQ(subject.type(), type::neutron_star);
    EXPECT_EQ(subject->get_total_mass(), 1.4);
    const std::vector<std::string> dump = lines_of(folder.read("binev.data"));
    ASSERT_GE(dump.size(), 3U);
    EXPECT_EQ(dump[1], " 15 0 0 0 0 0 0");
    // The dump still shows 3.4, the 1.4 + 2 Msun that the object began with, next to the 1.4 Msun
    // that remain.
    EXPECT_THAT(dump[2], testing::MatchesRegex(" 0 0 [^ ]+ 3.4 1.4 1.4 .*"));
}

TEST_F(mass_exchange, a_thorne_zytkow_object_is_never_larger_than_100_rsun)
{
    for (const real mass : {1.0, 3.0, 5.0}) {
        SCOPED_TRACE(mass);
        const lone_star subject(newborn(mass)), swallowed(star_with(type::neutron_star, 1.4, 0));
        subject->merge_stars(&*swallowed);
        ASSERT_EQ(subject.type(), type::thorne_zytkow);
        const real light = subject->get_l_eff();
        // A giant of this light would be larger, here from 5 Msun on.
        EXPECT_EQ(subject->get_radius(), std::min(giant_radius(mass + 1.4, light), 100.0));
        // Exact equality works because the limit itself is returned once it applies, not a value
        // computed close to it.
        EXPECT_EQ(subject->get_radius() == 100, mass == 5);
    }
}

TEST_F(mass_exchange, a_thorne_zytkow_object_below_8_msun_has_no_wind)
{
    const lone_star subject(newborn(5)), swallowed(star_with(type::neutron_star, 1.4, 0));
    // The merger makes an object of 5 + 1.4 = 6.4 Msun, under the 8 Msun from which a wind would
    // be expected.
    subject->merge_stars(&*swallowed);
    ASSERT_EQ(subject.type(), type::thorne_zytkow);
    const real mass = subject->get_total_mass();
    subject->evolve_to(subject->get_t_cur() + 0.1);
    // The type is checked first, because a collapse would change the mass too and hide what the
    // wind did.
    ASSERT_EQ(subject.type(), type::thorne_zytkow);
    EXPECT_EQ(subject->get_total_mass(), mass);
}

TEST_F(mass_exchange, a_giant_destroyed_by_its_last_wind_leaves_no_remnant)
{
    const lone_star subject(star_with(type::helium_star, 1, 1));
    subject->become(type::helium_giant);
    // Without a core the envelope of 0.1 Msun is all there is. Twice the current step carries the
    // star past the end of its phase, and once the envelope is gone nothing can form a remnant.
    subject->set_m_core(0);
    subject->set_m_env(0.1);
    subject->evolve_to(2 * subject->next_timestep());
    EXPECT_EQ(subject.type(), type::disintegrated);
}

TEST_F(mass_exchange, no_donor_gives_more_than_it_loses)
{
    for (const type kind : {type::brown_dwarf, type::main_sequence, type::hertzsprung_gap,
                            type::hyper_giant, type::helium_star, type::thorne_zytkow}) {
        SCOPED_TRACE(stellar_type_name(kind));
        const star_pair pair(star_with(kind, 0.5, 2), newborn(1), 1e4);
        // The star is marked as the donor before the timescale is asked for, since the timescale
        // is that of the mass transfer from it.
        pair.binary->set_donor(*pair.first, true);
        const real timescale = pair.binary->get_transfer_timescale();
        real dm = 0;
        pair.first->subtrac_mass_from_donor(timescale / 10, dm);
        // A tenth of the timescale moves a tenth of the whole 2.5 Msun, which is 0.25. A full
        // timescale would ask for more than the 2 - 0.25 = 1.75 Msun left in the envelope, so dm
        // reports 1.75 and the core of 0.5 stays.
        EXPECT_DOUBLE_EQ(dm, 0.25);
        pair.first->subtrac_mass_from_donor(timescale, dm);
        EXPECT_DOUBLE_EQ(dm, 1.75);
        EXPECT_DOUBLE_EQ(pair.first->get_total_mass(), 0.5);
    }
}

TEST_F(mass_exchange, accretion_keeps_a_star_equally_far_through_its_phase)
{
    // The fraction of the current phase that has passed: an age of 140 in a phase from 100 to 200
    // gives 0.4. Comparing fractions is needed because accretion rescales the ages themselves.
    const auto progress = [](const single_star& s) {
        return (s.get_t_rel() - s.get_last_update_age()) /
               (s.get_next_update_age() - s.get_last_update_age());
    };
    for (const type phase : {type::main_sequence, type::hertzsprung_gap, type::sub_giant,
                             type::horizontal_branch, type::super_giant}) {
        SCOPED_TRACE(stellar_type_name(phase));
        const lone_star subject(newborn(3));
        subject.evolve_until(phase);
        subject->evolve_to(subject->get_t_cur() + 0.4 * subject->next_timestep());
        subject->add_mass_to_core(1);
        // Accretion resets the relative mass to the actual total, and so moves the star to the
        // track of a heavier one with other phase limits. Keeping the old age there would make it
        // jump ahead or even leave its phase.
        EXPECT_EQ(subject->get_relative_mass(), subject->get_total_mass());
        EXPECT_NEAR(progress(*subject), 0.4, 1e-6);
    }

    // Fresh hydrogen in the envelope also makes it younger, by its share of the mass.
    const lone_star dwarf(newborn(1));
    dwarf->evolve_to(0.8 * dwarf->main_sequence_duration());
    // The mass doubles from 1 to 2 Msun, so the old material is half of the star, and the progress
    // falls from 0.8 to 0.8 * 1 / 2 = 0.4.
    dwarf->add_mass_to_accretor(1);
    EXPECT_NEAR(progress(*dwarf), 0.4, 1e-9);
    // The features are read only after this call, which derives them from the mass accreted so
    // far.
    dwarf->update_derived_quantities();
    EXPECT_TRUE(dwarf->get_special_feature(special_feature::blue_straggler));
    EXPECT_TRUE(dwarf->get_special_feature(special_feature::emission));
}

TEST_F(mass_exchange, emission_and_barium_begin_at_their_accreted_amounts)
{
    // Emission lines from 0.1 Msun accreted; barium from 1% of the star's mass, when the
    // companion has no hydrogen left to give.
    for (const auto& [dm, shows] : {std::pair{0.1, true}, {0.099, false}}) {
        // The bound is inclusive: exactly 0.1 Msun already shows emission lines, while 0.099 does
        // not.
        const lone_star subject(newborn(1));
        subject->add_mass_to_accretor(dm);
        subject->update_derived_quantities();
        EXPECT_EQ(subject->get_special_feature(special_feature::emission) != 0, shows) << dm;
    }
    // 0.0102 >= 0.01 * 1.0102, but 0.01 < 0.01 * 1.01.
    for (const auto& [dm, shows] : {std::pair{0.0102, true}, {0.01, false}}) {
        // The helium dwarf is the companion without hydrogen. Both amounts stay far below 0.1
        // Msun, so barium is tested apart from the emission lines.
        const star_pair pair(newborn(1), star_with(type::helium_dwarf, 0.4, 0), 100);
        pair.first->add_mass_to_accretor(dm);
        pair.first->update_derived_quantities();
        EXPECT_EQ(pair.first->get_special_feature(special_feature::barium) != 0, shows) << dm;
    }
}

TEST_F(mass_exchange, a_thorne_zytkow_object_of_a_2_msun_core_keeps_an_envelope_above_a_tenth)
{
    for (const auto& [left, stays] : {std::pair{0.103, true}, {0.098, false}}) {
        // With a core of 2 Msun the twentieth that must remain is 0.1 Msun, so 0.103 keeps the
        // object and 0.098 makes it collapse and lose the rest of its envelope.
        const lone_star subject(star_with(type::thorne_zytkow, 2, 1));
        subject->reduce_mass(1 - left);
        EXPECT_EQ(subject.type() == type::thorne_zytkow, stays) << left;
        EXPECT_NEAR(subject->get_m_env(), stays ? left : 0, 1e-12) << left;
    }
}

TEST_F(mass_exchange, a_white_dwarf_keeps_a_core_below_its_limit)
{
    // Just under 1.34 Msun after a super giant, just under the Chandrasekhar mass otherwise.
    const struct {
        type origin;
        real limit;
    } cases[] = {{type::super_giant, 1.34}, {type::helium_star, 1.44}};
    for (const auto& [origin, limit] : cases) {
        // The core of 1.43 Msun lies above both results, 0.99 * 1.34 = 1.3266 and 0.99 * 1.44 =
        // 1.4256, so the limit has to act in either case.
        const lone_star subject(star_with(origin, 1.43, 1));
        subject->become(type::carbon_dwarf);
        EXPECT_DOUBLE_EQ(subject->get_m_core(), 0.99 * limit) << limit;
    }
}

TEST_F(mass_exchange, an_accretor_at_its_limit_swells_to_its_roche_lobe)
{
    const star_pair pair(newborn(6), newborn(4), 20);
    const real lobe = pair.binary->roche_lobe_radius(*pair.second);
    // Given a duration, the star takes just what it can absorb in that time. Without one, as in
    // the other tests of ordinary stars here, it takes the whole offer.
    const real taken = pair.second->add_mass_to_accretor(1, 1e-6);
    EXPECT_GT(taken, 0);
    EXPECT_LT(taken, 1e-3);
    EXPECT_NEAR(pair.second->get_r_eff() / lobe, 1, 1e-3);

    // A star larger than its lobe has no room left. This needs an answer of its own: log10(R_L /
    // R) is negative here, and the fit in the next test would raise it to a fractional power,
    // which is not a real number.
    pair.second->set_r_eff(1.1 * lobe);
    EXPECT_EQ(pair.second->accretion_limit(1, 1), 0);
    EXPECT_EQ(pair.second->add_mass_to_accretor(-1, 2), 0);
    EXPECT_THAT(errors.text(), HasSubstr("(mdot=-1, dt=2)\nmdot (-1) smaller than zero!\n"));
}

TEST_F(mass_exchange, an_accretor_takes_what_lets_it_swell_to_its_roche_lobe_in_the_step)
{
    // (log10(R_L / R) / 10^c)^(1 / k) of the thermal mass dt M / t_KH, with c = c0 + c1 m and
    // k = k0 + k1 m on four ranges of mass.
    const struct {
        // Each range but the last is sampled at two masses, so that slope and constant are both
        // tested. For 2 Msun c = -0.828 - 0.546 = -1.374 and k = 0.359 + 0.24 = 0.599.
        real mass, c0, c1, k0, k1;
    } fits[] = {{2, -0.828, -0.273, 0.359, 0.12},   {3, -0.828, -0.273, 0.359, 0.12},
                {4, -1.071, -0.192, 0.289, 0.144},  {5, -1.071, -0.192, 0.289, 0.144},
                {8, -1.5, -0.106, 0.393, 0.123},    {10, -1.5, -0.106, 0.393, 0.123},
                {12, -1.852, -0.0708, 0.772, 0.085}};
    for (const auto& fit : fits) {
        SCOPED_TRACE(fit.mass);
        const star_pair pair(newborn(1), newborn(fit.mass), 100);
        const single_star& accretor = *pair.second;
        // The room is the logarithm of how many times its present size the star may grow before it
        // fills its lobe.
        const real room =
            std::log10(pair.binary->roche_lobe_radius(accretor) / accretor.get_r_eff());
        const real thermal_mass = 1e-4 * fit.mass / accretor.kelvin_helmholds_timescale();
        const real limit =
            std::pow(room / ten_to(fit.c0 + fit.c1 * fit.mass), 1 / (fit.k0 + fit.k1 * fit.mass)) *
            thermal_mass;
        // The offer is 1 Msun and no star takes more than it is offered, so a limit above 1 would
        // compare the offer instead of the fit.
        ASSERT_LT(limit, 1);
        EXPECT_NEAR(accretor.accretion_limit(1, 1e-4) / limit, 1, 1e-12);
    }
}

TEST_F(mass_exchange, a_star_spins_with_its_own_period_or_else_with_its_orbit)
{
    // k^2 M (R Rsun)^2 2 pi / P in cgs, with R no larger than the Roche lobe.
    for (const real separation : {10.0, 2.0}) {
        SCOPED_TRACE(separation);
        // For equal masses the Roche lobe is 0.38 of the separation: 3.8 Rsun in the first pair
        // and 0.76 Rsun in the second, which is less than the size of a star like the Sun.
        const star_pair pair(newborn(1), newborn(1), separation);
        pair.first->set_p_rot(0.5);
        for (const single_star* spinning : {&*pair.first, &*pair.second}) {
            const real size =
                std::min(spinning->get_r_eff(), pair.binary->roche_lobe_radius(*spinning));
            // Periods of stars are in seconds and those of orbits in days, hence the factor. A
            // spin period of 0 means that none is known, and the star is then taken to turn with
            // its orbit.
            const real period = spinning->get_p_rot() > 0
                                    ? spinning->get_p_rot()
                                    : cgs::day * pair.binary->get_orbital_period();
            EXPECT_NEAR(
                spinning->angular_momentum() / (spinning->gyration_radius_sq() * cgs::m_sun *
                                                square(size * cgs::r_sun) * 2 * pi / period),
                1, 1e-12);
        }
        // The orbital period is used in the calculation without being stored as the star's own.
        EXPECT_EQ(pair.second->get_p_rot(), 0);
    }
}

TEST_F(mass_exchange, a_white_dwarf_swells_above_an_eddington_limit_twice_as_high_for_helium)
{
    // A dwarf of 0.8 Msun has a radius of 0.010087 Rsun, and in 1e-6 Myr an Eddington limit of
    // 1.0531e-5 Msun of hydrogen, or twice that of helium.
    const struct {
        initial_star donor;
        real offered;
        bool swells;
    } cases[] = {{newborn(1), 0.9e-5, false},
                 {newborn(1), 1.4e-5, true},
                 {star_with(type::helium_star, 0.1, 0.9), 1.4e-5, false},
                 {star_with(type::helium_star, 0.1, 0.9), 2.2e-5, true}};
    for (const auto& [donor, offered, swells] : cases) {
        SCOPED_TRACE(offered);
        const star_pair pair(star_with(type::carbon_dwarf, 0.8, 0), donor, 20);
        const real radius = pair.first->get_radius();
        // The offers lie close to limits that grow with the radius, so a drift in the radius would
        // shift the thresholds. It is pinned down before anything is fed.
        ASSERT_NEAR(radius, 0.010086972480963708, 1e-12);
        const real lobe = pair.binary->roche_lobe_radius(*pair.first);
        pair.first->add_mass_to_accretor(offered, 1e-6);
        // The lobe at a separation of 20 is about 7.2 Rsun, below the ceiling of 10, so it sets
        // the size here. At a separation of 100 it is about 36 Rsun, and the ceiling sets it.
        EXPECT_EQ(pair.first->get_r_eff(), swells ? lobe : radius);
    }
    // Never beyond 10 Rsun, however large the lobe.
    const star_pair wide(star_with(type::carbon_dwarf, 0.8, 0), newborn(1), 100);
    ASSERT_GT(wide.binary->roche_lobe_radius(*wide.first), 11);
    wide.first->add_mass_to_accretor(1.4e-5, 1e-6);
    EXPECT_EQ(wide.first->get_r_eff(), 10);
}

TEST_F(mass_exchange, a_helium_star_takes_no_more_than_its_eddington_limit)
{
    // A helium star of 1 Msun has 0.21422 Rsun, and so takes 2.2365e-4 Msun in 1e-6 Myr.
    const lone_star helium(star_with(type::helium_star, 0.1, 0.9));
    EXPECT_NEAR(helium->add_mass_to_accretor(0.5, 1e-6), 2.236434178608e-4, 1e-12);
    // An offer below the limit is taken whole. Each call is judged by its own duration, so what
    // the first call took does not count against this one.
    EXPECT_EQ(helium->add_mass_to_accretor(1e-4, 1e-6), 1e-4);
    EXPECT_NEAR(helium->get_total_mass(), 1 + 2.236434178608e-4 + 1e-4, 1e-12);
}

TEST_F(mass_exchange, a_star_offered_a_negative_mass_takes_none_and_says_so)
{
    const lone_star subject(newborn(2));
    EXPECT_EQ(subject->add_mass_to_accretor(-0.5), 0);
    EXPECT_EQ(subject->get_total_mass(), 2);
    // The refusal comes before any mark is set, so the star does not count as accreting.
    EXPECT_FALSE(subject->get_special_feature(special_feature::accreting));
    EXPECT_THAT(
        errors.text(),
        HasSubstr(
            "single_star::add_mass_to_accretor(mdot=-0.5)\nmdot (-0.5) smaller than zero!\n"));

    // Those that limit their accretion rate refuse a negative offer before they limit it.
    for (const initial_star& start :
         {star_with(type::brown_dwarf, 0.0005, 0.0495), star_with(type::carbon_dwarf, 0.8, 0)}) {
        SCOPED_TRACE(static_cast<int>(start.type));
        const lone_star limited(start);
        const real mass = limited->get_total_mass();
        // A limit that merely takes the smaller of offer and maximum would let -0.5 pass, as it is
        // below any positive maximum, and the star would lose mass. The sign therefore has to be
        // checked first.
        EXPECT_EQ(limited->add_mass_to_accretor(-0.5, 1), 0);
        EXPECT_EQ(limited->get_total_mass(), mass);
    }
}

TEST_F(mass_exchange, a_helium_star_or_brown_dwarf_offered_nothing_still_counts_as_accreting)
{
    // Only a negative offer is refused; nothing at all is accreted as it stands.
    for (const initial_star& start :
         {star_with(type::helium_star, 0.1, 0.9), star_with(type::brown_dwarf, 0.0005, 0.0495)}) {
        SCOPED_TRACE(static_cast<int>(start.type));
        // Both ways of feeding are tried, with and without a duration, since each has to treat
        // zero by itself.
        for (const bool limited : {false, true}) {
            const lone_star subject(start);
            const real mass = subject->get_total_mass();
            EXPECT_EQ(
                limited ? subject->add_mass_to_accretor(0, 1e-6) : subject->add_mass_to_accretor(0),
                0);
            EXPECT_EQ(subject->get_total_mass(), mass);
            // The mark records that accretion was accepted and not that the mass grew, which it
            // did not.
            EXPECT_TRUE(subject->get_special_feature(special_feature::accreting));
        }
    }
    EXPECT_THAT(errors.text(), testing::Not(HasSubstr("smaller than zero")));
}

TEST_F(mass_exchange, a_companion_catches_the_wind_within_its_capture_radius)
{
    // f = (G M / v_w^2)^2 / Rsun * 0.5 / (sqrt(1 - e^2) a^2) * (1 + (v / v_w)^2)^-1.5, in cgs.
    for (const auto& [e, speed] : {std::pair{0.0, 0.0}, {0.6, 30.0}}) {
        SCOPED_TRACE(concat(e, ' ', speed));
        const star_pair pair(newborn(1), star_with(type::super_giant, 4, 4), 30, e);
        pair.first->set_space_velocity(speed);
        const real wind = pair.second->wind_velocity();
        // The wind velocity is in km/s, and 1e5 turns it into cm/s. The second case has sqrt(1 -
        // 0.36) = 0.8, so its eccentricity raises the caught share by 1.25 while its speed of 30
        // km/s lowers it.
        const real capture = cgs::G * cgs::m_sun / square(1e5 * wind);
        const real fraction = square(capture) / cgs::r_sun * 0.5 /
                              (std::sqrt(1 - e * e) * square(30 * cgs::r_sun)) *
                              std::pow(1 + square(speed / wind), -1.5);
        // The formula itself knows no upper bound, so the share is first shown to stay well below
        // the whole wind.
        ASSERT_LT(fraction, 0.9);
        EXPECT_NEAR(pair.first->accrete_from_wind(1e-3, 1) / 1e-3, fraction, 1e-9 * fraction);
    }
}

TEST_F(mass_exchange, mergers)
{
    const initial_star neutron = star_with(type::neutron_star, 1.4, 0);
    const initial_star dwarf = star_with(type::carbon_dwarf, 0.8, 0);
    // Cores add up in the plain cases: two main sequence stars give 0.01 + 0.01 = 0.02, a dwarf in
    // one gives 0.8 + 0.01. Totals need not add up. The heavy star in the Hertzsprung gap keeps
    // just its core of 4 Msun as a helium star, and its envelope of 16 and the 10 Msun of the
    // other star are lost.
    const struct {
        initial_star absorber, absorbed;
        type product;
        real core, total;
    } cases[] = {
        {newborn(2), newborn(1), type::main_sequence, 0.02, 3},
        {newborn(2), dwarf, type::hertzsprung_gap, 0.81, 2.8},
        {newborn(24.5), dwarf, type::hyper_giant, 0.066 * std::pow(25.3, 1.54), 25.3},
        {newborn(10), neutron, type::thorne_zytkow, 1.41, 11.4},
        {star_with(type::sub_giant, 0.1, 3), neutron, type::sub_giant, 2.2, 4.5},
        {star_with(type::sub_giant, 0.3, 0.1), neutron, type::sub_giant, 1.8, 1.8},
        {star_with(type::sub_giant, 1, 4), star_with(type::sub_giant, 1, 2), type::sub_giant, 2, 7},
        {star_with(type::hertzsprung_gap, 4, 16), newborn(10), type::helium_star, 0, 4},
        {dwarf, dwarf, type::carbon_dwarf, 1.6, 1.6},
        {neutron, newborn(1), type::neutron_star, 1.41, 2.4},
        {star_with(type::black_hole, 10, 1), newborn(1), type::black_hole, 10.01, 11},
        {star_with(type::black_hole, 100, 0), newborn(1), type::black_hole, 101, 101},
    };
    for (const auto& c : cases) {
        // The distance from the start of the array is the index of the case. It works because c is
        // a reference into the array; a copy would have an unrelated address.
        SCOPED_TRACE(&c - cases);
        const lone_star absorber(c.absorber), absorbed(c.absorbed);
        const star* const product = absorber->merge_stars(&*absorbed);
        EXPECT_EQ(product, &*absorber);
        EXPECT_EQ(absorber.type(), c.product);
        EXPECT_NEAR(absorber->get_m_core(), c.core, 1e-12);
        EXPECT_NEAR(absorber->get_total_mass(), c.total, 1e-12);
        EXPECT_TRUE(absorber->get_special_feature(special_feature::merger));
        // The product is evolved for 20000 Myr, so that a merger which leaves ages or masses in a
        // bad state shows up later as a value that is not finite. Left alone, it may lose mass but
        // cannot gain any.
        evolve_the_stars(absorber.home, 20000);
        EXPECT_TRUE(absorber->has_finite_state());
        EXPECT_LE(absorber->get_total_mass(), c.total);
    }
}

TEST_F(mass_exchange, a_dwarf_merged_into_a_main_sequence_star_is_reported_only_into_the_gap)
{
    // Below 25 Msun the product crosses the Hertzsprung gap and says so; above it, it does not.
    for (const auto& [mass, reported] : {std::pair{2.0, true}, {24.5, false}}) {
        // The totals are 2.8 and 25.3 Msun, on either side of 25. The product of the heavier pair
        // is a hyper giant, as in the merger table.
        SCOPED_TRACE(mass);
        const lone_star absorber(newborn(mass)), absorbed(star_with(type::carbon_dwarf, 0.8, 0));
        // This capture starts after both stars are made, so what is searched is the report of the
        // merger and not that of the preparations.
        const captured_errors merge_report;
        absorber->merge_stars(&*absorbed);
        EXPECT_EQ(merge_report.text().find("Merge MS+wd\nrelative_age = ") != std::string::npos,
                  reported);
    }
}

TEST_F(mass_exchange, a_carbon_star_that_swallows_a_dwarf_stays_as_small_as_its_core)
{
    // A helium giant that has lost its envelope.
    const lone_star absorber(star_with(type::helium_star, 1, 1));
    // Helium giant with a core and no envelope counts as a carbon star. The swallowed 0.8 Msun
    // joins the core, which then has 1.8 Msun, and the radius follows from that.
    absorber->become(type::helium_giant);
    absorber->set_m_core(1);
    absorber->set_m_env(0);
    const lone_star absorbed(star_with(type::carbon_dwarf, 0.8, 0));
    absorber->merge_stars(&*absorbed);
    ASSERT_EQ(absorber.type(), type::carbon_star);
    EXPECT_DOUBLE_EQ(absorber->get_radius(), 0.2 * helium_star_radius(1.8));
    // The effective radius equals the plain one, so the merger does not leave the star swollen.
    EXPECT_EQ(absorber->get_r_eff(), absorber->get_radius());
}

TEST_F(mass_exchange,
       a_neutron_star_gives_from_its_core_what_its_envelope_lacks_and_a_hole_does_not)
{
    const struct {
        initial_star remnant;
        real taken, core;
    } cases[] = {{star_with(type::neutron_star, 1.4, 0.1), 0.05, 1.4},
                 {star_with(type::neutron_star, 1.4, 0.1), 0.3, 1.2},
                 {star_with(type::black_hole, 10, 1), 3, 10}};
    for (const auto& [remnant, taken, core] : cases) {
        SCOPED_TRACE(taken);
        const lone_star subject(remnant);
        // Of the 0.3 Msun taken in the second case the envelope gives 0.1 and the core 0.2, so 1.2
        // remains. The hole loses its envelope of 1 Msun, and the other 2 of the 3 Msun asked for
        // are not taken from its core.
        subject->reduce_mass(taken);
        EXPECT_EQ(subject.type(), remnant.type);
        EXPECT_NEAR(subject->get_m_core(), core, 1e-12);
        EXPECT_NEAR(subject->get_m_env(), std::max(remnant.m_tot - remnant.m_core - taken, 0.0),
                    1e-12);
    }
}

TEST_F(mass_exchange, a_neutron_star_weighs_by_its_progenitor_or_by_what_a_stripped_one_was)
{
    // 2.25928 - 0.268264 x + 0.0228206 x^2 - 7.06583e-4 x^3 + 7.48965e-6 x^4, with x the
    // relative mass of a giant, or 10 more than the mass of a helium giant.
    const lone_star giant(star_with(type::super_giant, 3, 2, 10));
    // The fourth value of star_with is the relative mass, so x = 10 here, although the star weighs
    // just 5 Msun.
    giant->become(type::neutron_star);
    EXPECT_NEAR(giant->get_total_mass(), 1.2270135, 1e-12);

    const lone_star helium(star_with(type::helium_star, 1, 1, 10));
    helium->become(type::helium_giant);
    helium->set_m_core(2);
    // The helium giant weighs 2 + 1 = 3 Msun, so x = 13. Its relative mass of 10 must not be used:
    // it would give 1.2270135, the result of the giant above.
    helium->set_m_env(1);
    helium->become(type::neutron_star);
    EXPECT_NEAR(helium->get_total_mass(), 1.29007844265, 1e-12);
}

TEST_F(mass_exchange, a_star_of_40_msun_or_more_collapses_whole_into_a_black_hole)
{
    for (const auto& [envelope, hole] : {std::pair{25.0, 40.0}, {24.9, 15.0}}) {
        SCOPED_TRACE(envelope);
        // The total decides: 15 + 25 = 40 Msun collapse whole, while 39.9 Msun leave a hole of the
        // core alone, 15 Msun. The bound itself belongs to the heavy stars.
        const lone_star giant(star_with(type::super_giant, 15, envelope));
        giant->become(type::black_hole);
        EXPECT_EQ(giant->get_m_core(), hole);
        EXPECT_EQ(giant->get_total_mass(), hole);
    }
}

TEST_F(mass_exchange, a_white_dwarf_names_its_kind_by_its_core_and_its_progenitor)
{
    // Helium below a core of 0.45 from below 2.3 Msun; oxygen above 1.2 from 8 Msun on.
    const struct {
        // The pairs sit on the bounds. A core of exactly 0.45 or 1.2 and a relative mass of
        // exactly 2.3 fall to the carbon dwarfs, whereas a relative mass of exactly 8 counts for
        // oxygen.
        real core, relative_mass;
        type kind;
    } dwarfs[] = {{0.44, 2.29, type::helium_dwarf}, {0.45, 2.29, type::carbon_dwarf},
                  {0.44, 2.3, type::carbon_dwarf},  {1.21, 8, type::oxygen_dwarf},
                  {1.2, 8, type::carbon_dwarf},     {1.21, 7.99, type::carbon_dwarf}};
    for (const auto& dwarf : dwarfs) {
        SCOPED_TRACE(concat(dwarf.core, ' ', dwarf.relative_mass));
        // The star is asked for as a carbon dwarf in each case, and the kind it reports is worked
        // out from its core and relative mass.
        const lone_star subject(star_with(type::carbon_dwarf, dwarf.core, 0, dwarf.relative_mass));
        EXPECT_EQ(subject.type(), dwarf.kind);
    }
}

TEST_F(mass_exchange, a_white_dwarf_keeps_a_core_below_the_limit_of_its_progenitor)
{
    // 0.99 of 1.34 Msun after a super giant, of 1.44 Msun after any other.
    const lone_star giant(star_with(type::super_giant, 1.4, 2));
    giant->become(type::carbon_dwarf);
    EXPECT_NEAR(giant->get_m_core(), 0.99 * 1.34, 1e-12);
    // The total equals the core: the envelope of 2 Msun is lost in the change and does not stay on
    // the dwarf.
    EXPECT_NEAR(giant->get_total_mass(), 0.99 * 1.34, 1e-12);

    const lone_star helium(star_with(type::helium_star, 1, 1));
    helium->become(type::helium_giant);
    helium->set_m_core(1.4);
    helium->set_m_env(0.5);
    helium->become(type::carbon_dwarf);
    // The limit is 0.99 * 1.44 = 1.4256 Msun, above the core of 1.4, so the core passes unchanged.
    // After a super giant the same core was cut to 1.3266.
    EXPECT_EQ(helium->get_m_core(), 1.4);
    EXPECT_EQ(helium->get_total_mass(), 1.4);
}

TEST_F(mass_exchange, a_white_dwarf_that_loses_more_than_its_envelope_gives_the_rest_from_its_core)
{
    const lone_star dwarf(star_with(type::carbon_dwarf, 0.8, 0));
    // This envelope is far above the mass at which such a dwarf ignites, yet it stays, because
    // ignition is looked for when the star evolves and not when it is fed.
    dwarf->add_mass_to_accretor(0.01);
    ASSERT_EQ(dwarf->get_m_env(), 0.01);
    // The envelope gives 0.01 Msun and the core the remaining 0.1, which leaves 0.7.
    dwarf->reduce_mass(0.11);
    EXPECT_EQ(dwarf->get_m_env(), 0);
    EXPECT_NEAR(dwarf->get_m_core(), 0.7, 1e-12);
    // All of it would leave nothing; a trace of 1e-5 Msun stays.
    dwarf->reduce_mass(1);
    EXPECT_NEAR(dwarf->get_m_core(), 1e-5, 1e-15);
    // With so little core left the dwarf now falls below 0.45 Msun and changes its kind to helium.
    EXPECT_EQ(dwarf.type(), type::helium_dwarf);
}

TEST_F(mass_exchange,
       a_supernova_follows_blaauw_or_sends_both_stars_off_at_their_mean_orbital_speed)
{
    // e = lost / (mass left), and the old separation is the new periastron.
    const star_pair bound(star_with(type::super_giant, 8, 4), newborn(8), 1e4);
    bound.first->become(type::black_hole);
    EXPECT_NEAR(bound.binary->get_orbital_eccentricity(), 4.0 / 16, 1e-12);
    EXPECT_NEAR(bound.binary->get_semi_major_axis() * (1 - 0.25), 1e4, 1e-6);
    EXPECT_EQ(lines_of(folder.read("Duet.data")).size(), 1U);

    // A neutron star holds at most 2 Msun, so of the 17 Msun no more than 4 remain. More than half
    // is lost at once, which unbinds a circular orbit.
    const star_pair broken(star_with(type::super_giant, 3, 12), newborn(2), 1e4);
    broken.first->become(type::neutron_star);
    EXPECT_EQ(broken.binary->get_binary_type(), binary_type::disrupted);
    EXPECT_TRUE(broken.second->get_special_feature(special_feature::runaway));
    // The Earth moves at 29.8 km/s, at 215 Rsun from 1 Msun.
    const real orbital_speed = 29.8 * std::sqrt(17 * 215 / 1e4);
    EXPECT_NEAR(broken.second->get_space_velocity(), orbital_speed * 15 / 17, 0.02);
    EXPECT_NEAR(broken.first->get_space_velocity(), orbital_speed * 2 / 17, 0.02);

    // In an eccentric orbit they take the mean speed sqrt(1 - e^2) v / (1 + e^2 / 2); with e = 0.3
    // even the far end of the orbit keeps less than half of the mass that it needs.
    const star_pair eccentric(star_with(type::super_giant, 3, 12), newborn(2), 1e4, 0.3);
    eccentric.first->become(type::neutron_star);
    ASSERT_EQ(eccentric.binary->get_binary_type(), binary_type::disrupted);
    // With e = 0.3 the factor is 0.954 / 1.045 = 0.913, so the relative speed falls to 16.4 km/s
    // and the shares to 14.5 and 1.9 km/s.
    const real mean_speed = orbital_speed * std::sqrt(1 - 0.09) / (1 + 0.09 / 2);
    EXPECT_NEAR(eccentric.second->get_space_velocity(), mean_speed * 15 / 17, 0.02);
    EXPECT_NEAR(eccentric.first->get_space_velocity(), mean_speed * 2 / 17, 0.02);
}

TEST_F(mass_exchange, a_remnant_that_runs_into_its_companion_merges_with_it)
{
    const star_pair pair(star_with(type::carbon_star, 2, 0), newborn(10), 3);
    // The change of type alone starts the whole chain: the remnant meets the companion on the
    // close orbit of 3 Rsun, the binary merges, and the companion becomes the object that carries
    // on. The remnant is left without mass.
    pair.first->become(type::neutron_star);
    EXPECT_EQ(pair.binary->get_binary_type(), binary_type::merged);
    EXPECT_EQ(pair.second.type(), type::thorne_zytkow);
    // Fields are logarithms of gauss, so 12 stands for 1e12 G.
    EXPECT_EQ(pair.second->get_b_fld(), 12);
    EXPECT_EQ(pair.first->get_total_mass(), 0);
    EXPECT_THAT(folder.read("hit.data"), testing::StartsWith("1\n 15 "));
}

TEST_F(mass_exchange, a_black_hole_is_large_only_beside_a_living_star)
{
    const star_pair pair(star_with(type::black_hole, 8, 0), newborn(1), 100);
    // Beside a living star the hole is given a size tied to its companion, 3 times the companion's
    // radius, in place of its own tiny one.
    EXPECT_DOUBLE_EQ(pair.first->get_radius(), 3 * pair.second->get_radius());
    pair.binary->merge_components(*pair.first, *pair.second);
    // 4.25e-6 Rsun is the Schwarzschild radius of 1 Msun. The hole gains just the companion's core
    // of 0.01 Msun at the merger; the rest does not count for its radius.
    EXPECT_DOUBLE_EQ(pair.first->get_radius(), 4.25e-6 * 8.01);

    const star_pair beside_a_dwarf(star_with(type::black_hole, 8, 0),
                                   star_with(type::carbon_dwarf, 0.8, 0), 100);
    EXPECT_DOUBLE_EQ(beside_a_dwarf.first->get_radius(), 4.25e-6 * 8);
}

TEST_F(mass_exchange, a_white_dwarf_envelope_ignites_at_its_critical_mass)
{
    // 0.00017 M^-0.7 (69.9 R)^2.8 is 7.470e-5 Msun for a core of 0.8 Msun; a flash blows off
    // all of a step's accretion limit.
    for (const auto& [envelope, ignites] :
         {std::pair{7.432707779544558e-05, false}, {7.507408360243497e-05, true}}) {
        SCOPED_TRACE(envelope);
        // The two envelopes lie half a percent below and above the critical mass, so a small
        // change of the formula would already show.
        const lone_star dwarf(star_with(type::carbon_dwarf, 0.8, 0));
        dwarf->add_mass_to_accretor(envelope);
        ASSERT_EQ(dwarf->get_m_env(), envelope);
        // Feeding does not ignite the envelope; evolving does. The step of 1 Myr is long enough
        // for the accretion limit to exceed the tiny envelope many times, so a flash leaves
        // nothing of it.
        dwarf->evolve_to(dwarf->get_t_cur() + 1);
        EXPECT_EQ(dwarf->get_m_env(), ignites ? 0 : envelope);
        EXPECT_EQ(errors.text().find("thermo_nucleair_flash") != std::string::npos, ignites);
    }
}

TEST_F(mass_exchange, a_white_dwarf_has_novae_when_fed_slowly_and_explodes_when_fed_fast)
{
    const star_pair pair(star_with(type::carbon_dwarf, 1.3, 0), newborn(1), 100);
    // The same kind of star is fed twice, first with 1e-4 Msun over 1000 Myr and later with 0.2
    // Msun in 1 Myr. The rate decides between a nova that removes the envelope and an explosion
    // that destroys the dwarf.
    pair.first->add_mass_to_accretor(1e-4, 1000);
    EXPECT_EQ(pair.first->get_m_env(), 1e-4);
    EXPECT_EQ(pair.first->get_relative_mass(), pair.first->get_total_mass());
    pair.first->evolve_to(1);
    EXPECT_EQ(pair.first->get_total_mass(), 1.3);
    // The ejecta leave as a fast wind, which widens the orbit by the ratio of the total masses,
    // 2.3001 before to 2.3 after.
    EXPECT_NEAR(pair.binary->get_semi_major_axis(), 100 * 2.3001 / 2.3, 1e-9);

    pair.first->add_mass_to_accretor(0.2, 1);
    pair.first->evolve_to(2);
    EXPECT_EQ(pair.first.type(), type::disintegrated);
    EXPECT_EQ(pair.binary->get_binary_type(), binary_type::disrupted);
}

TEST_F(mass_exchange, a_nova_inside_a_roche_lobe_below_1_rsun_drags_the_orbit_in)
{
    // The Roche lobe of 1.3001 Msun beside 0.1 Msun is 0.49 q^2/3 / (0.6 q^2/3 + ln(1 + q^1/3))
    // of the orbit. The ejecta of 1e-4 Msun spiral a smaller one in, with an alpha lambda of
    // 0.5 x 4, and leave a larger one as a fast wind.
    const real q = 1.3001 / 0.1;
    // With q = 13 the lobe is 0.598 of the orbit, so it reaches 1 Rsun at a separation of 1.67.
    // The three orbits have lobes of 0.6, 1.5 and 1.08 Rsun, one below that bound and two above.
    const real lobe = 0.49 * std::cbrt(q * q) / (0.6 * std::cbrt(q * q) + std::log1p(std::cbrt(q)));
    for (const real a : {1.0, 1.5 / lobe, 1.8}) {
        SCOPED_TRACE(a);
        const star_pair pair(star_with(type::carbon_dwarf, 1.3, 0), newborn(0.1), a);
        pair.first->add_mass_to_accretor(1e-4, 1000);
        ASSERT_EQ(pair.first->get_m_env(), 1e-4);
        pair.first->evolve_to(1);
        EXPECT_EQ(pair.first->get_m_env(), 0);
        // Despite its name the factor is below 1 in the first branch: 0.99992 / 1.00167 = 0.9983
        // draws the orbit in. The 2 before the lobe is the alpha lambda of 0.5 x 4. The second
        // branch gives 1.00007.
        const real widened =
            a < 1 / lobe ? (1.3 / 1.3001) / (1 + 2 * 1e-4 / (2 * lobe * 0.1)) : 1 + 1e-4 / 1.4;
        EXPECT_NEAR(pair.binary->get_semi_major_axis(), a * widened, 1e-12);
    }
    EXPECT_THAT(errors.text(),
                HasSubstr("Perform binary action\n       1.3001 a = 1 -->1.3001 a = "));
}

TEST_F(mass_exchange, accretion_recycles_a_pulsar_until_it_collapses)
{
    // The companion is as heavy as the star that explodes. About 10.7 of the 24 Msun are lost,
    // less than half, so the pair can survive to feed the pulsar later.
    const star_pair pair(star_with(type::super_giant, 3, 9), newborn(12), 1e4);
    pair.first->become(type::neutron_star);
    // These 50 Myr let the pulsar slow down to more than 1 s, so the spin-up that follows has
    // something to undo.
    pair.first->evolve_to(50);
    ASSERT_GT(pair.first->get_p_rot(), 1);

    // Ten Msun are far more than the star can take, so each step adds exactly its Eddington limit.
    // The limit is computed before the feeding, because it depends on the radius, which changes
    // with the mass.
    const auto feed = [&](real dt) {
        const real limit = eddington_limit(pair.first->get_radius(), dt);
        EXPECT_DOUBLE_EQ(pair.first->add_mass_to_accretor(10, dt), limit);
        pair.first->evolve_to(pair.first->get_t_cur() + dt);
    };
    // At about 0.02 Msun per Myr these five steps add roughly 0.1 Msun, enough to speed up the
    // pulsar and bury its field but too little to make it collapse.
    for (int step = 0; step < 5; ++step) feed(1);
    EXPECT_LT(pair.first->get_p_rot(), 0.01);
    EXPECT_LT(pair.first->get_b_fld(), 9);
    // About the Eddington luminosity of 1.4 Msun, 1.8e38 erg/s.
    EXPECT_NEAR(std::log10(pair.first->get_l_eff() * 3.862e33), 38.25, 0.2);

    // Another 50 Myr add about 1 Msun to a star born with about 1.26, which takes it past the 2
    // Msun that a neutron star can hold.
    feed(50);
    EXPECT_EQ(pair.first.type(), type::black_hole);
}

TEST_F(mass_exchange, a_neutron_star_holds_up_to_2_msun)
{
    // A core of exactly 2 Msun still holds. The collapse is decided when the star evolves, so a
    // single step is enough to show either outcome.
    for (const auto& [core, next] :
         {std::pair{2.0, type::neutron_star}, {2.000001, type::black_hole}}) {
        SCOPED_TRACE(core);
        const lone_star subject(star_with(type::neutron_star, core, 0));
        subject->evolve_to(1);
        EXPECT_EQ(subject.type(), next);
    }
}

TEST(pulsar_physics, a_dipole_spins_down_as_its_radiation_says)
{
    // 1.4 Msun of 15.12 km / 1.4^(1/3), 1e12 G and 0.1 s, worked out from the dipole formula
    // with the system's constants.
    const pulsar spinning{.mass = 1.4,
                          .birth_mass = 1.4,
                          .radius = neutron_star_radius(1.4),
                          .log_field = 12,
                          .period = 0.1};
    EXPECT_NEAR(spinning.radius, 1.941928369347716e-05, 1e-18);
    // The moment of inertia is a quarter of M R^2: 0.25 * 1.4 * 1.989e33 g * (1.3516e6 cm)^2 =
    // 1.272e45 g cm^2. Ratios are compared, since an absolute tolerance means little at such
    // sizes.
    EXPECT_NEAR(spinning.moment_of_inertia() / 1.2717089253676504e+45, 1, 1e-12);
    EXPECT_NEAR(spinning.period_derivative() / 4.682567079827121e-14, 1, 1e-12);
    EXPECT_NEAR(spinning.spindown_luminosity(), 1537.545591934039, 1e-8);
    EXPECT_NEAR(spinning.pulsar_spin_down(1), 0.4076171875, 1e-12);
    // The death line: 1e12 G stops the pulsar at 2.425 s.
    EXPECT_FALSE(spinning.is_past_death_line());
    for (const real period : {2.42, 2.43})
        EXPECT_EQ((pulsar{.radius = spinning.radius, .log_field = 12, .period = period})
                      .is_past_death_line(),
                  period > 2.425);
    // A star not known to spin, or too slow for its braking to register, shines at 1 Lsun.
    for (const real period : {0.0, 1e100}) {
        // A copy is changed, so that all but the period stays as in the pulsar above. A period of
        // 0 would otherwise be a divisor.
        pulsar slow = spinning;
        slow.period = period;
        EXPECT_EQ(slow.spindown_luminosity(), 1) << period;
    }
}

TEST(pulsar_physics, accretion_spins_a_pulsar_up_or_brakes_it_by_its_fastness)
{
    // 1.4 Msun of 15.12 km / 1.4^(1/3) and 1e12 G: a magnetic moment of 2.469e30 G cm^3 and an
    // Eddington rate of 0.020274 Msun/Myr; worked out from the accretion torque formulas.
    const pulsar slow{.mass = 1.4,
                      .birth_mass = 1.4,
                      .radius = neutron_star_radius(1.4),
                      .log_field = 12,
                      .period = 1};
    // The fastness is held between 0.1 and 0.99; the torque turns negative above 0.9494.
    for (const auto& [rate, fastness, torque] :
         {std::tuple{100.0, 0.2821492757084771, 1.1134807870599457},
          {1e5, 0.1, 1.1493827160493828},
          {1.0, 0.99, -4.443333333333329}}) {
        // A higher rate pushes the magnetosphere inwards and lowers the fastness. At 1e5 it is
        // held at 0.1 and at 1 it is held at 0.99, where the torque is negative and brakes the
        // star.
        EXPECT_NEAR(slow.fastness_parameter(rate), fastness, 1e-12) << rate;
        EXPECT_NEAR(slow.dimension_less_accretion_torque(rate), torque, 1e-9) << rate;
    }
    // 1e-6 Msun in 1e-6 Myr is the rate of 1 above, whose negative torque lengthens the period.
    // 1e-4 Msun in the same time is the rate of 100, where the torque is positive, so the
    // propeller leaves the period at 1 s.
    EXPECT_NEAR(slow.pulsar_propeller_torque(1e-6, 1e-6), 1.0011705547739218, 1e-12);
    EXPECT_EQ(slow.pulsar_propeller_torque(1e-4, 1e-6), 1);
    // Spun up to 0.0019 s (B / 1e9 G)^(6/7) / f^(3/7) at f times the Eddington rate.
    EXPECT_NEAR(slow.spin_up_to_equilibrium(0.020273732175990152, 1), 0.7082428068598384, 1e-12);
    pulsar slower = slow;
    slower.period = 5;
    EXPECT_NEAR(slower.spin_up_to_equilibrium(0.0020273732175990155, 1), 1.9, 1e-12);
    // A pulsar of 1 s is already faster than the 1.9 s of this rate, and spinning up must not slow
    // it down.
    EXPECT_EQ(slow.spin_up_to_equilibrium(0.0020273732175990155, 1), 1);
    // This is G M mdot / R in Lsun, the energy set free by 1e-8 Msun falling onto the surface
    // within 1 Myr.
    EXPECT_NEAR(slow.accretion_luminosity(1e-8, 1), 0.02246767673773257, 1e-14);
    // A wind of 100 km/s is thrown back up to 1.2558e-9 Msun in a Myr.
    EXPECT_TRUE(slow.repels(1.25e-9, 1, 100));
    EXPECT_FALSE(slow.repels(1.26e-9, 1, 100));
}

TEST(pulsar_physics, the_buried_field_only_ever_falls)
{
    const pulsar spinning{1.4, 1.4, neutron_star_radius(1.4), 12, 0.1};
    real previous = 0;
    // The steps are tenths of a decade of accreted mass, from 1e-9 to 0.1 Msun. After the loop
    // previous holds the offset of the last one, which has reached the floor of -5.
    for (int tenth = -90; tenth <= -10; ++tenth) {
        const real offset = spinning.field_decay_offset(1.4 + ten_to(tenth / 10.0), 1);
        EXPECT_LE(offset, previous);
        previous = offset;
    }
    EXPECT_EQ(previous, -5);
    EXPECT_NEAR(spinning.field_decay_offset(1.4 + 1e-5, 1), -2, 1e-4);
    // A star below its birth mass has accreted nothing, so its field is not changed, and no
    // logarithm of a negative mass may arise.
    EXPECT_EQ(spinning.field_decay_offset(1.3, 1), 0);

    // At the Eddington rate the decay follows the curve through these points, every half decade
    // of accreted mass from 10^-7.5 Msun on, and lies on the straight line between them.
    const real curve[] = {0, -0.4, -0.7, -1.1, -1.5, -2.0, -2.4, -3.1, -4.5, -4.9};
    for (int i = 0; i < 10; ++i) {
        const real x = -7.5 + 0.5 * i;
        SCOPED_TRACE(x);
        // The function counts 1e-10 Msun on top of the accreted mass, which keeps the logarithm
        // finite at zero. It is subtracted here to land exactly on the points of the curve;
        // without that the first ones would miss the tolerance.
        EXPECT_NEAR(spinning.field_decay_offset(1.4 + ten_to(x) - 1e-10, 1), curve[i], 1e-6);
        // The last point has no successor, and reading curve[i + 1] there would run past the
        // array. Between -5.5 and -5, for example, the middle is (-1.5 - 2.0) / 2 = -1.75.
        if (i < 9) {
            EXPECT_NEAR(spinning.field_decay_offset(1.4 + ten_to(x + 0.25) - 1e-10, 1),
                        (curve[i] + curve[i + 1]) / 2, 1e-6);
        }
    }
    // Accretion lowers the field by the change of the offset over the mass that it brings.
    const real dm = 1e-5;
    // The Eddington rate is 1.5e-8 times the radius in cm, here 0.0203 Msun per Myr, so 1e-5 Msun
    // take about 4.9e-4 Myr. Accreting for just that long gives a rate ratio of 1, the one passed
    // to field_decay_offset below.
    const real eddington_time = dm / (1.5e-8 * spinning.radius * cgs::r_sun);
    EXPECT_NEAR(spinning.accretion_field_decay(dm, eddington_time),
                12 + spinning.field_decay_offset(1.4 + dm, 1), 1e-9);
    // A hundredth of that rate counts the mass half a decade less, and adds 0.4 to the decay.
    EXPECT_NEAR(spinning.field_decay_offset(1.4 + ten_to(-4.5) - 1e-10, 0.01), -2.0 + 0.4, 1e-6);
}

}  // namespace
}  // namespace quillon
