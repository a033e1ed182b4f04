// The analytic tracks, evaluated on both sides of the masses at which their fits change branch.
// Every expected value was worked out from the fits by a separate calculation.

#include "star/sstar/tracks.h"

#include "star/sstar/white_dwarf.h"

#include "support/reports.h"

namespace quillon {
namespace {

/// Close to 1e-9 of the value: far below any change of a coefficient or a branch.
#define EXPECT_CLOSE(found, expected) EXPECT_NEAR(found, expected, 1e-9 * std::abs(expected))

TEST(tracks, landmark_luminosities_take_the_branch_of_their_mass)
{
    // The main sequence ends on a new branch above 1.093 Msun, the gap above 1.334 Msun, and
    // helium ignites on a law of its own above 2.3 Msun, up to 20 Msun.
    const struct {
        real mass, ms_end, hg_end, giant_base, helium_ignition, horizontal_branch, tip;
    } cases[] = {
        {0.5, 0.03268168848606915, 0.1342684384446538, 0.5424761639025397, 2454.7,
         38.12710617041842, 2125.0},
        {1.093, 1.3322127974242568, 3.1695486199758798, 2.863759492253641, 2454.7,
         51.83941740747453, 4969.3245},
        {1.0931, 1.332964533557951, 3.1711344673275708, 2.8643675744099926, 2454.7,
         51.84155212294012, 4969.833805},
        {1.3339, 3.1798363739537865, 6.582731891209945, 4.63889321941001, 2454.7, 57.1404446553057,
         6225.244605},
        {1.334, 3.180863166965862, 3.7163006108366576, 4.639775765729282, 2454.7, 57.14274613394202,
         6225.778},
        {2.3, 30.083831081654758, 40.50745781784914, 23.76974165862452, 2454.7, 90.42000574569514,
         11845},
        {2.3001, 30.08897916215343, 40.51484856530226, 23.77338516821981, 97.40700497433524,
         90.4252415712539, 11845.630005},
        {19, 34968.63076659062, 81620.74097016519, 81352.52971208414, 93081.32563397719,
         93081.32563397719, 256500},
        {25, 74160.47333240692, 185928.93729583084, 183692.9238985314, 109966.61139781866,
         185928.93729583084, 412500},
    };
    for (const auto& fits : cases) {
        SCOPED_TRACE(fits.mass);
        EXPECT_CLOSE(luminosity_at_ms_end_of_mass(fits.mass), fits.ms_end);
        EXPECT_CLOSE(luminosity_at_hg_end_of_mass(fits.mass), fits.hg_end);
        EXPECT_CLOSE(luminosity_at_giant_base_of_mass(fits.mass), fits.giant_base);
        EXPECT_CLOSE(luminosity_at_helium_ignition_of_mass(0, fits.mass), fits.helium_ignition);
        EXPECT_EQ(luminosity_at_helium_ignition_of_mass(1e6, fits.mass), 1e6);
        EXPECT_CLOSE(luminosity_on_horizontal_branch_of_mass(fits.mass), fits.horizontal_branch);
        EXPECT_CLOSE(luminosity_at_giant_tip_of_mass(fits.mass), fits.tip);
        EXPECT_CLOSE(luminosity_at_agb_base_of_mass(fits.mass), fits.tip);
    }
}

TEST(tracks, phases_last_as_their_fits_say)
{
    // A star of 30 Msun ignites helium before it reaches the giant branch.
    const struct {
        real mass, gap, sub_giant, horizontal_branch, lifetime, climb_left;
    } cases[] = {
        {0.8, 473.70836132674015, 2924.0564497518644, 70.77095676235255, 22997.18390499893,
         3.703453096132618},
        {1, 206.695737194813, 1271.2957465862455, 80.9285719315957, 10057.757315710445,
         1.9821241262895886},
        {2.3, 12.199758537478155, 78.9910251712344, 80.49177059117947, 709.6016404150935,
         0.397670709958887},
        {2.3001, 12.198161720122922, 56.40099621548421, 80.49025363380056, 709.52423617321,
         0.3976568703655146},
        {5, 1.217272534062596, 6.31292678380742, 25.793153588979074, 124.61142314603046,
         0.3894419690501767},
        {30, 0.0031596286953237177, 0, 0.3850505515595425, 5.737141504900127, 0.4398887708640783},
    };
    for (const auto& phases : cases) {
        SCOPED_TRACE(phases.mass);
        const life_plan plan = life_plan::of_mass(phases.mass);
        const real t_ms = main_sequence_duration_of_mass(phases.mass);
        EXPECT_EQ(plan.gap.start, t_ms);
        EXPECT_CLOSE(plan.gap.length, phases.gap);
        EXPECT_EQ(plan.sub_giant.start, plan.gap.end());
        EXPECT_NEAR(plan.sub_giant.length, phases.sub_giant, 1e-9 * phases.gap);
        EXPECT_EQ(plan.horizontal_branch.start, plan.sub_giant.end());
        EXPECT_CLOSE(plan.horizontal_branch.length, phases.horizontal_branch);
        EXPECT_CLOSE(plan.total_lifetime, phases.lifetime);
        EXPECT_CLOSE(plan.giant_climb, 0.15 * t_ms);
        EXPECT_CLOSE(plan.climb_left_at_end, phases.climb_left);
    }
}

TEST(tracks, the_main_sequence_changes_fits_at_1_334_radius_last)
{
    // L / L0 and R / R0 at half and all of the lifetime. At 1.334 itself the radius still takes
    // the fit of the lighter stars, the luminosity already that of the heavier ones.
    const struct {
        real mass, light_half, size_half, light_end, size_end;
    } cases[] = {
        {1.3339, 1.4062644654325918, 1.1772210712680506, 2.0701479941324847, 1.795987794401116},
        {1.334, 1.113124985382731, 1.1772291668694463, 1.2208469647474631, 1.7960338098148938},
        {1.3341, 1.1131343852180469, 1.2491874854103275, 1.2208827728151233, 1.7771739223879826},
        {30, 1.3157022408230277, 1.366620047311965, 1.9810390501044262, 3.2988228437557456},
    };
    for (const auto& track : cases) {
        SCOPED_TRACE(track.mass);
        const main_sequence_track fit = main_sequence_track::of_mass(track.mass);
        EXPECT_EQ(fit.start_luminosity, luminosity_at_ms_end_of_mass(track.mass));
        EXPECT_CLOSE(fit.luminosity(0.5) / fit.start_luminosity, track.light_half);
        EXPECT_CLOSE(fit.radius(0.5) / fit.start_radius, track.size_half);
        EXPECT_CLOSE(fit.luminosity(1) / fit.start_luminosity, track.light_end);
        EXPECT_CLOSE(fit.radius(1) / fit.start_radius, track.size_end);
    }
}

TEST(tracks, giants_and_cores_follow_their_fits_across_their_breaks)
{
    EXPECT_CLOSE(giant_radius(2, 1000), 71.17690762381072);
    // The core-mass luminosity relation turns linear at 15725 Lsun.
    EXPECT_CLOSE(core_mass_at_luminosity(4, 15724.999, 0.18), 0.7299379455617411);
    EXPECT_CLOSE(core_mass_at_luminosity(4, 15725, 0.18), 0.6974995543201004);
    for (const auto& [mass, radius] : {std::pair{5.0, 29.553195618144137},
                                       {5.0001, 29.708485522953158},
                                       {10.0, 113.20135908091606},
                                       {10.0001, 109.48056238341168}})
        EXPECT_CLOSE(convective_giant_radius(mass), radius) << mass;
    EXPECT_CLOSE(convective_zeta_adiabatic(0.3), 0.23291418999999958);
    EXPECT_CLOSE(hot_bolometric_correction(20), -2.025364408351715);
}

TEST(tracks, helium_stars_follow_their_fits_across_their_breaks)
{
    EXPECT_CLOSE(helium_star_luminosity(0.5), 18.094612265190285);
    EXPECT_CLOSE(helium_star_radius(0.5), 0.10368213906463902);
    EXPECT_CLOSE(helium_star_luminosity(3), 11387.767475016399);
    EXPECT_CLOSE(helium_star_radius(3), 0.5535366334512054);
    for (const auto& [mass, lifetime] : {std::pair{0.7, 40.99157650520931},
                                         {0.7001, 40.95943149654821},
                                         {1.6, 5.406325040127725},
                                         {1.6001, 5.411360755617165},
                                         {4.8, 0.9331595569814312},
                                         {4.8001, 0.9246942880786855}})
        EXPECT_CLOSE(helium_star_lifetime_of_mass(mass), lifetime) << mass;
    // Carbon and oxygen: all of a light core, 65% of a heavy one, and a linear fall between.
    for (const auto& [core, fraction] :
         {std::pair{0.8, 1.0}, {1.5, 0.776}, {2.19, 0.5552}, {2.2, 0.65}})
        EXPECT_CLOSE(carbon_oxygen_fraction(core), fraction) << core;
}

TEST(tracks, winds_rise_to_the_end_of_the_phase_and_heavy_stars_have_their_own)
{
    // (8/10)^6.8 - (7/10)^6.8, and (0.5/10)^6.8 for a step that began before the phase.
    EXPECT_CLOSE(wind_fraction(8, 1, 10), 0.1308428548798583);
    EXPECT_CLOSE(wind_fraction(0.5, 1, 10), 1.4223157836141266e-09);
    EXPECT_CLOSE(massive_star_wind(84.9, 42), 0.01 * 84.9 * 84.9);
    EXPECT_EQ(massive_star_wind(85, 42), 42);
    EXPECT_EQ(giant_wind(7.99, -1), 0);
    EXPECT_EQ(giant_wind(7.99, 0.3), 0.3);
    EXPECT_CLOSE(giant_wind(8, 5), 0.64);
    EXPECT_EQ(giant_wind(85, 5), 55);
}

TEST(tracks, white_dwarfs_shrink_by_their_table_and_end_on_the_cold_relation)
{
    // Between the table's masses the radius at 1 Myr and its shrinkage per decade are
    // interpolated; from 0.8 Msun on the cold relation holds, and no dwarf exceeds 0.1 Rsun.
    const struct {
        real core, age, radius;
    } cases[] = {{0.1, 100, 0.065},
                 {0.3, 100, 0.0431},
                 {0.3, 0.5, 0.06829627845252059},
                 {0.2, 0.01, 0.1},
                 {0.4, 100, 0.0212},
                 {0.5, 100, 0.0181},
                 {0.6, 100, 0.015},
                 {0.7, 100, 0.0125},
                 {0.79, 100, 0.01025},
                 {0.8, 100, 0.010086972480963708},
                 {1.2, 100, 0.0055536092694596076},
                 {1.43, 100, 0.0013023082834022228},
                 {1.44, 100, 0.0013023082834022228}};
    for (const auto& dwarf : cases)
        EXPECT_CLOSE(white_dwarf_radius(dwarf.core, dwarf.age), dwarf.radius)
            << dwarf.core << ' ' << dwarf.age;
}

}  // namespace
}  // namespace quillon
