/*
 * Checks the random laws for the orbits and masses of binaries, then the functions that combine
 * them. Single laws are compared with analytic medians, quartiles and limits over large samples;
 * draw_random_binary is checked for limits that hold together and, by replaying a seed, for the
 * order in which it uses its deviates. The draws share one generator, so seed_random_between fixes
 * what follows it, and an extra draw in between would shift the later ones. The last test splits
 * the nodes of a tree into pairs.
 */
#include "star/dstar/initial_conditions.h"

#include <algorithm>
#include <cmath>

#include "node/tree_edit.h"
#include "physics/stellar_formulas.h"
#include "std/random.h"
#include "support/reports.h"

namespace quillon {
namespace {

using axis_kind = semimajor_axis_distribution;
using shape_kind = eccentricity_distribution;

// The odd count gives a true middle, with 10000 values on each side. The share of the law below it
// scatters by about 0.5 / sqrt(20001) = 0.0035, which sets how tight the tolerances can be.
template <class Draw>
real median_of(Draw draw)
{
    std::vector<real> sample(20001);
    std::generate(sample.begin(), sample.end(), draw);
    std::sort(sample.begin(), sample.end());
    return sample[sample.size() / 2];
}

TEST(binary_distributions, have_their_analytic_medians)
{
    const auto eccentricity = [](distribution<shape_kind> law) {
        return median_of([&] { return get_random_eccentricity(law); });
    };
    // A thermal law is uniform in e^2: halfway between 0.09 and 0.25 is 0.17.
    EXPECT_NEAR(eccentricity({shape_kind::Thermal_Distribution, 0.3, 0.5}), std::sqrt(0.17), 0.003);
    // The lower limit of -1 counts as 0. With the slope -0.5 the root of e is uniform, so the
    // median is 0.8 / 4 = 0.2.
    EXPECT_NEAR(eccentricity({shape_kind::Power_Law, -1, 0.8, -0.5}), 0.2, 0.01);
    // A slope of -1 that reaches down to 0 has all its weight there, so the median is exactly 0.
    EXPECT_EQ(eccentricity({shape_kind::Power_Law, 0, 0.8, -1}), 0);

    // Half of (1 + q)^-4 lies below (1 + q)^3 = 16/9.
    EXPECT_NEAR(median_of([] { return hogeveen_mass_ratio(0, 1); }), std::cbrt(16.0 / 9) - 1,
                0.008);

    const auto log_period = [](axis_kind kind) {
        const real a = median_of([&] {
            return get_random_semimajor_axis({kind, 1e-9, 1e16}, 4, 1);
        });
        return std::log10(semimajor_axis_to_period(a, 4, 1));
    };
    // The limits above are too wide to cut the law. The median of 20001 draws with a width of 2.3
    // has a standard error of 0.02, so 0.07 allows for more than three.
    EXPECT_NEAR(log_period(axis_kind::Duquennoy_Mayor), 4.8, 0.07);
    EXPECT_NEAR(log_period(axis_kind::Eggleton), std::log10(50000.0 / 32), 0.07);
}

TEST(binary_distributions, spread_the_periods_by_their_widths)
{
    // Between the quartiles: 2 x 0.6745 x 2.3 of a normal law, and 2 x 3.3 log10(3) of Eggleton's,
    // whose y / (1 + y) is uniform.
    seed_random_between(11);
    const std::pair<axis_kind, real> cases[] = {{axis_kind::Duquennoy_Mayor, 3.1027},
                                                {axis_kind::Eggleton, 3.1491}};
    for (const auto& [kind, width] : cases) {
        std::vector<real> log_periods(20000);
        for (real& log_period : log_periods) {
            const real a = get_random_semimajor_axis({kind, 1e-9, 1e16}, 4, 1);
            log_period = std::log10(semimajor_axis_to_period(a, 4, 1));
        }
        std::sort(log_periods.begin(), log_periods.end());
        EXPECT_NEAR(log_periods[15000] - log_periods[5000], width, 0.07);
    }
}

TEST(binary_distributions, stay_within_extreme_limits)
{
    // A slope of 100 up to 1e6 means powers near 1e606, and the cube of 1e300 overflows too. The
    // last two windows lie where the laws have almost no weight; the very last is about seven
    // widths out.
    const distribution<axis_kind> laws[] = {{axis_kind::Power_Law, 1, 1e6, 100},
                                            {axis_kind::Eggleton, 1, 1e300},
                                            {axis_kind::Eggleton, 1e59, 1e60},
                                            {axis_kind::Duquennoy_Mayor, 1e15, 1.00001e15}};
    for (const auto& law : laws) {
        const real a = get_random_semimajor_axis(law, 4, 1);
        // A result that is not a number fails here as well, since both comparisons are then false.
        EXPECT_TRUE(law.lower <= a && a <= law.upper) << a << " below " << law.upper;
    }
    EXPECT_EQ(get_random_eccentricity({shape_kind::Thermal_Distribution, -1, -0.5}), 0);
}

TEST(binary_distributions, find_a_window_that_the_law_reaches_once_in_a_million_draws)
{
    // log10 P is normal about 4.8 with the width 2.3; for 5 Msun, axes from 2e11 to 4e11 Rsun lie
    // 4.72 to 4.92 widths out, a chance of 7e-7 for each draw.
    seed_random_between(5);
    // At 7e-7 for each draw, plain repetition would need about 1.4 million draws on average for
    // every one of these axes.
    for (int k = 0; k < 3; ++k) {
        const real a = get_random_semimajor_axis({axis_kind::Duquennoy_Mayor, 2e11, 4e11}, 4, 1);
        EXPECT_TRUE(2e11 <= a && a < 4e11) << a;
    }
}

TEST(draw_random_binary, keeps_every_binary_within_the_limits_and_its_stars_apart)
{
    const distribution<shape_kind> shapes[] = {{shape_kind::Thermal_Distribution, -1, 1},
                                               {shape_kind::Thermal_Distribution, 0.2, 0.5},
                                               {shape_kind::Equal_ecc, 0, 1},
                                               {shape_kind::Power_Law, 0, 1, 3}};
    for (const axis_kind kind :
         {axis_kind::Power_Law, axis_kind::Duquennoy_Mayor, axis_kind::Eggleton})
        for (const auto& shape : shapes) {
            // The axis has no lower limit of its own, and a slope of -1 has no finite weight down
            // to 0, so the lower end must come from the stars' radii.
            const initial_distributions laws{
                .primary_mass = {mass_function_kind::Power_Law, 1, 20, -1},
                .mass_ratio = {mass_ratio_distribution::Hogeveen, 0, 1},
                .semi_major_axis = {kind, 0, 60, -1},
                .eccentricity = shape};
            for (int k = 0; k < 200; ++k) {
                const auto [m1, m2, a, e] = draw_random_binary(laws);
                // The secondary is held to the lower mass limit too: a primary of 2 needs a ratio
                // of at least 0.5.
                ASSERT_TRUE(1 <= m2 && m2 <= m1 && m1 <= 20) << m1 << ' ' << m2;
                ASSERT_TRUE(shape.lower <= e && e <= shape.upper) << e;
                ASSERT_LE(a, 60);
                ASSERT_GE(a * (1 - e), zams_radius(m1) + zams_radius(m2));
            }
        }
}

TEST(draw_random_binary, keeps_eccentric_stars_apart_at_periastron)
{
    const real touching = zams_radius(2) + zams_radius(1);
    // A positive a_min is kept for a circular orbit even below the touching distance; only 0 gives
    // way to it. At e = 0.5 the periastron is half the axis, so the axis must be at least twice
    // that distance, unless a_min is larger.
    const struct {
        real e, a_min, lowest;
    } cases[] = {{0, 0.5, 0.5}, {0, 0, touching}, {0.5, 0.5, 2 * touching}, {0.5, 9, 9}};
    for (const auto [e, a_min, lowest] : cases)
        EXPECT_DOUBLE_EQ(minimum_semimajor_axis(2, 1, e, a_min), lowest) << e << ' ' << a_min;
}

TEST(draw_random_binary, takes_four_deviates_in_order)
{
    seed_random_between(7);
    real u[4];
    for (real& deviate : u) deviate = random_between(0, 1);

    seed_random_between(7);
    const auto [m1, m2, a, e] =
        draw_random_binary({.primary_mass = {mass_function_kind::Power_Law, 1, 3, 0},
                            .mass_ratio = {mass_ratio_distribution::Flat_q, 0.5, 1},
                            .semi_major_axis = {axis_kind::Power_Law, 100, 1e4, -1},
                            .eccentricity = {shape_kind::Thermal_Distribution, 0, 0.5}});
    // The eccentricity takes the third deviate and the axis the fourth, although they are returned
    // the other way round: the smallest axis depends on e. The slope -1 makes log10 a uniform from
    // 2 to 4.
    EXPECT_NEAR(m1, 1 + 2 * u[0], 1e-12);
    EXPECT_NEAR(m2 / m1, 0.5 + 0.5 * u[1], 1e-12);
    EXPECT_NEAR(e, 0.5 * std::sqrt(u[2]), 1e-12);
    EXPECT_NEAR(std::log10(a), 2 + 2 * u[3], 1e-12);
}

TEST(add_secondaries, splits_evenly_spaced_nodes_into_named_pairs)
{
    const tree<node> root = build_flat_tree<node>(5);
    add_secondaries(*root, 0.5, 0.9);

    std::string names;
    real total_mass = 0;
    for (const node& leaf : leaves(*root)) {
        names += leaf.get_name() + ',';
        total_mass += leaf.get_mass();
    }
    // A fraction of 0.5 splits nodes 2 and 4 of five. A leaf without a name adds only its comma.
    EXPECT_EQ(names, ",2a,2b,,4a,4b,,");
    // A node with no name takes its index, 0 too.
    const tree<node> single = build_flat_tree<node>(1);
    node& leaf = *single->get_first_daughter();
    leaf.set_index(0);
    make_binary_components(leaf, 0.5);
    EXPECT_EQ(leaf.get_first_daughter()->get_name(), "0a");
    EXPECT_EQ(leaf.get_first_daughter()->get_next_sister()->get_name(), "0b");
    EXPECT_NEAR(total_mass, 6.9, 0.1);
    EXPECT_DOUBLE_EQ(root->get_mass(), total_mass);
}

}  // namespace
}  // namespace quillon
