/*
 * Checks the radii that hold given parts of a cluster's mass or light, and the King model fitted
 * to a ratio of such radii. The radii tests use small clusters whose answers can be worked out by
 * hand, partly through the command line tools and partly by direct calls. The fit gives its result
 * as text on the error stream, so each test of it captures that stream first and then reads W0 and
 * c back from the report.
 */
#include "star/observe/luminosity_radii.h"

#include "star/observe/king_fit.h"
#include "std/precision.h"
#include "support/direct_sums.h"
#include "support/reports.h"
#include "support/star_snapshots.h"

namespace quillon {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

/// A faint heavy star at distance 1, and a bright light binary whose stars are at 5 and 13.
std::string star_and_binary(real time = 0, const std::string& centres = "")
{
    const auto shining = [](real mass, vec3 pos, real light) {
        return particle({"1", mass, pos, {}, star_lines("main_sequence", mass, light)});
    };
    // The stars of the pair are placed relative to it: (4, 0, 8) and (-1, 0, -4) add up to (3, 0,
    // 4), at distance 5, and the other star comes to (5, 0, 12), at distance 13.
    const std::string binary = particle(
        {"pair", 2, {4, 0, 8}, {}, "", shining(1, {-1, 0, -4}, 10) + shining(1, {1, 0, 4}, 9)});
    return cluster(shining(4, {1, 0, 0}, 1) + binary, time, centres);
}

TEST(projected_radii, weighs_each_star_where_it_is)
{
    // The light adds up to 20, with 1 within distance 1, 11 within 5 and 20 within 13. The
    // quarters 5, 10 and 15 are therefore reached at 5, 5 and 13.
    EXPECT_EQ(run("projected_radii", star_and_binary()).err,
              "Lagrangian luminosity radii\n     (unprojected)\n    r_lagr =  5  5  13\n");
    // Seen along z the stars lie at 1, 3 and 5 and hold 4, 1 and 1 of the mass of 6. The quarters
    // 1.5, 3 and 4.5 are reached at 1, 1 and 3. The last line repeats the radii stored in the
    // snapshot, which are not the ones just computed.
    EXPECT_EQ(
        run("projected_radii -m -z", star_and_binary(0, "  n_lagr = 2\n  r_lagr = 7 8\n")).err,
        "Lagrangian mass radii\n\nprojected along the z-axis\n"
        "     (projected along z-axis)\n    r_lagr =  1  1  3\nr_lagr = 7 8\n");
    // Seen along x the stars lie at 0, 4 and 12, with 1, 11 and 20 of the light inside. The fourth
    // fixed fraction, 5 per cent of 20, is just the 1 of the innermost star, so a sum equal to the
    // fraction is enough to reach it.
    EXPECT_THAT(run("projected_radii -a 0 -t -s", star_and_binary()).err,
                EndsWith("=  0  0  0  0  4  4  4  12  12\n"));
    // Light 1 at 1, 10 at 5 and 9 at 13: a half lies within 5, four fifths within 13. Fewer than
    // two zones are the four of the default.
    const std::pair<const char*, const char*> zones[] = {{"-n 2", "r_lagr =  5\n"},
                                                         {"-n 5", "r_lagr =  5  5  13  13\n"},
                                                         {"-n 1", "r_lagr =  5  5  13\n"}};
    for (const auto& [options, radii] : zones)
        EXPECT_THAT(run(concat("projected_radii ", options), star_and_binary()).err,
                    EndsWith(radii))
            << options;
    expect_refusal("projected_radii -a 3", "the axis must be");
}

TEST(projected_radii, reach_each_fixed_fraction_with_the_star_that_passes_it)
{
    // Stars at the distances 1 to 10 whose masses add up to a little more than 0.5, 1, 2, 5, 10,
    // 25, 50, 75 and 90 of the total of 100.
    const real masses[] = {0.501, 0.5, 1, 3, 5, 15, 25, 25, 15, 9.999};
    // The running sums are 0.501, 1.001, 2.001, 5.001 and so on. The excess of 0.001 is far above
    // the rounding of the sums, so each fraction is reached by its own star and not by the next.
    std::string members;
    for (int k = 0; k < std::ssize(masses); ++k) {
        vec3 pos{};
        // Takes the axes in turn with alternating signs, which leaves the distance at k + 1.
        pos[k % 3] = (k + 1) * (k % 2 ? -1 : 1);
        members += particle({concat(k + 1), masses[k], pos, {}, star_lines("main_sequence", 1)});
    }
    EXPECT_THAT(run("projected_radii -m -s", cluster(members)).err,
                EndsWith("r_lagr =  1  2  3  4  5  6  7  8  9\n"));
}

TEST(projected_radii, takes_the_centre_of_mass_only_in_place_of_an_old_density_centre)
{
    // The star of mass 4 at (1, 0, 0) holds more than half of the 6, so the half-mass radius is
    // its distance from the centre in use: 0 from the density centre, 2 from the centre of mass
    // and 1 from the origin. The origin serves when both centres are old, and also when only a
    // centre of mass is given, even a current one.
    const std::string density = "  density_center_time = 0\n  density_center_pos = 1 0 0\n";
    const std::string mass = "  com_time = 1\n  com_pos = -1 0 0\n";
    const struct {
        real time;
        std::string centres;
        real half_mass_radius;
        std::string warning;
    } cases[] = {
        {0, density + mass, 0, ""},
        {1, density + mass, 2, "neglecting out-of-date density center"},
        {2, density + mass, 1, "neglecting out-of-date center of mass"},
        {1, mass, 1, ""},
    };
    for (const auto& [time, centres, radius, warning] : cases) {
        const std::string report =
            run("projected_radii -m -n 2", star_and_binary(time, centres)).err;
        EXPECT_EQ(number_after(report, "r_lagr ="), radius) << time << centres;
        EXPECT_THAT(report, HasSubstr(warning));
    }
}

TEST(luminosity_radii, honour_a_filter_and_refuse_fixed_fractions_for_other_than_ten_zones)
{
    const auto root = tree_from<dyn>(star_and_binary());
    const captured_errors errors;
    // The refusal is silent: nothing is printed, and the 9 that comes back cannot be a ratio of an
    // inner to an outer radius. A caller has to look at the value.
    EXPECT_EQ(compute_general_luminosity_radii(*root, {.zones = 9, .fixed_fractions = true}), 9);
    EXPECT_EQ(errors.text(), "");
    // Keeps only the two stars of the pair, of mass 1 each, so a tenth of the mass is reached at 5
    // and nine tenths at 13. With the single star the ratio would be 1 / 13.
    const auto in_binary = [](const dyn& leaf) { return leaf.is_below_top(); };
    EXPECT_DOUBLE_EQ(
        compute_general_luminosity_radii(*root, {.by_luminosity = false, .filter = in_binary}),
        5.0 / 13);
}

TEST(king_fit, recovers_the_central_potential_of_a_king_model)
{
    for (const int w0 : {3, 5, 7}) {
        const auto root = system_from(concat("gen_king -n 4000 -u -s 1 -w ", w0));
        for (const int axis : {no_projection, 2}) {
            const captured_errors report;
            // The kind of ratio has to match the way the radii were measured, since projection
            // makes r10/r90 smaller for the same model.
            fitted_king_model(
                compute_general_luminosity_radii(*root, {.axis = axis, .by_luminosity = false}),
                is_axis(axis) ? king_ratio::projected_r10_over_r90 : king_ratio::r10_over_r90);
            EXPECT_NEAR(number_after(report.text(), "Wo = "), w0, 0.6) << "axis " << axis;
        }
    }
}

/// W0 and c.
std::pair<real, real> king_fit_of(real ratio, king_ratio kind)
{
    const captured_errors report;
    // The results are read back from print, and table values such as 1.03059 need all six digits
    // to compare equal.
    const scoped_precision digits(std::cerr, 6);
    fitted_king_model(ratio, kind);
    return {number_after(report.text(), "Wo = "),
            number_after(report.text(), "concentration c = ")};
}

TEST(king_fit, goes_through_each_model_of_the_core_radius_table)
{
    // rcore/rvir and c of the King models W0 = 2 to 15.
    constexpr std::array<std::pair<real, real>, 14> models{{{0.4711, 0.5054},
                                                            {0.4274, 0.6739},
                                                            {0.3718, 0.8405},
                                                            {0.3136, 1.03059},
                                                            {0.2479, 1.256},
                                                            {0.1744, 1.5284},
                                                            {0.1087, 1.8341},
                                                            {0.05839, 2.1202},
                                                            {0.0324, 2.3516},
                                                            {0.01895, 2.5495},
                                                            {0.01335, 2.7396},
                                                            {0.009796, 2.9346},
                                                            {0.007413, 3.1414},
                                                            {0.006709, 3.357}}};
    const auto fit = [](real ratio) { return king_fit_of(ratio, king_ratio::core_over_virial); };
    for (std::size_t k = 0; k + 1 < models.size(); ++k) {
        const auto [ratio, c] = models[k];
        EXPECT_EQ(fit(ratio), std::pair(k + 2.0, c)) << ratio;
        // A quarter of the way to the next model.
        const auto [next_ratio, next_c] = models[k + 1];
        // Both W0 and c are linear in the ratio between two models. From W0 = 7 to 8 the ratio
        // 0.75 * 0.1744 + 0.25 * 0.1087 = 0.157975 gives W0 = 7.25 and c = 0.75 * 1.5284 + 0.25 *
        // 1.8341 = 1.604825. The tolerances cover the six printed digits.
        const auto [w0, between] = fit(0.75 * ratio + 0.25 * next_ratio);
        EXPECT_NEAR(w0, k + 2.25, 1e-5) << ratio;
        EXPECT_NEAR(between, 0.75 * c + 0.25 * next_c, 1e-5 * c) << ratio;
    }
    // The last ratio only closes the interval before it. No interval starts there, so it already
    // counts as outside the table.
    EXPECT_EQ(fit(models.back().first), std::pair(-1.0, -1.0));
}

TEST(king_fit, reads_the_central_potential_from_the_light_radii)
{
    // r10/r90 of King models, in space and in projection, from a separate integration of King's
    // equation. The ratio turns round above W0 = 9, and a fit answers -1 below its last value.
    const struct {
        real w0, r10_over_r90, projected;
    } models[] = {{1.5, 0.26458, 0.19063}, {2, 0.25421, 0.18453},  {3, 0.22979, 0.16976},
                  {4, 0.2001, 0.15104},    {5, 0.16508, 0.12788},  {6, 0.12579, 0.10044},
                  {7, 0.0863, 0.07122},    {-1, 0.05536, 0.04706}, {-1, 0.04017, 0.03464}};
    for (const auto& [w0, ratio, projected] : models) {
        // Between whole values the fit is a straight line, and the model is not.
        const real tolerance = w0 == std::floor(w0) ? 0.01 : 0.05;
        EXPECT_NEAR(king_fit_of(ratio, king_ratio::r10_over_r90).first, w0, tolerance) << ratio;
        EXPECT_NEAR(king_fit_of(projected, king_ratio::projected_r10_over_r90).first, w0, tolerance)
            << projected;
    }
}

TEST(concentration_fit, interpolates_within_its_table_only)
{
    EXPECT_EQ(run("concentration_fit -l 0.1 -R 0.1744").err,
              "     (non projected rcore/rvir)\n"
              "    King model Wo = 7   concentration c = 1.5284\n");
    // W0 = 5.3 lies three tenths of the way from model 5 to model 6, and c is mixed in the same
    // way: 0.7 * 1.03059 + 0.3 * 1.256 = 1.09821.
    EXPECT_EQ(run("concentration_fit -L 0.11968").err,
              "     (projected r at 10% / 90% light )\n"
              "    King model Wo = 5.3   concentration c = 1.09821\n");
    // A ratio of 0.5078 is above the 0.4711 of the first model and gets -1, not an extrapolated
    // value. Giving no ratio at all ends the same way.
    for (const char* options : {"", "-R 0.6", "-R 0.5078", "-L 0.05"})
        EXPECT_THAT(run(concat("concentration_fit ", options)).err,
                    EndsWith("Wo = -1   concentration c = -1\n"));
}

}  // namespace
}  // namespace quillon
