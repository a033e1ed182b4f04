/*
 * Checks the magnitudes in five bands computed from a star's luminosity, temperature and mass. The
 * tests of the tables go through colours_at, which chooses a mass to reach a wanted gravity and
 * turns the magnitudes back into a bolometric correction and four colours. These are held against
 * observed dwarfs, fixed anchors, the output of the script that makes the tables, and the rule for
 * going past the nodes. The remaining tests add the light of two bodies and compare the printed
 * colours with the printed magnitudes.
 */
#include "star/observe/photometry.h"

#include <gmock/gmock.h>

#include <cmath>
#include <sstream>

#include "star/observe/magnitudes.h"
#include "std/precision.h"
#include "std/text.h"
#include "support/reports.h"
#include "support/shell.h"

namespace quillon {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::Pointwise;

/// BC, U-B, B-V, V-R and R-I of a star of 100 Lsun whose mass gives it the gravity asked for.
band_values colours_at(real temperature, real log_gravity)
{
    const real log_l = 2, log_t = std::log10(temperature);
    // Solves log g = log M + 4 log T - log L - 10.6071 for the mass. The constant gives the Sun,
    // with M = L = 1 and 5770 K, a log g of 4.44. For 10000 K and log g 4 the exponent is 4 - 16 +
    // 2 + 10.6071 = 0.6071, a mass of about 4.05.
    const real mass = std::pow(10, log_gravity - 4 * log_t + log_l + 10.6071);
    const ubvri m = compute_ubvri(log_l, log_t, mass);
    // The bolometric magnitude is 4.75 - 5 = -0.25 here, so a correction of -4.4 belongs to V =
    // 4.15. The order of the five values is the one that the tables of expected colours use.
    return {4.75 - 2.5 * log_l - m.v, m.u - m.b, m.b - m.v, m.v - m.r, m.r - m.i};
}

struct colour_case {
    real temperature;
    real log_gravity;
    band_values colours;
};

void expect_colours(std::initializer_list<colour_case> cases, real tolerance)
{
    for (const colour_case& c : cases)
        EXPECT_THAT(colours_at(c.temperature, c.log_gravity),
                    Pointwise(DoubleNear(tolerance), c.colours))
            << c.temperature << " K, log g " << c.log_gravity;
}

TEST(photometry, follows_the_observed_dwarfs)
{
    // Pecaut & Mamajek (2013), every type from K8 to B1.
    expect_colours({{3990, 4.65, {-1.03, 1.216, 1.363, 0.843, 0.789}},
                    {4300, 4.63, {-0.75, 1.184, 1.240, 0.759, 0.661}},
                    {4600, 4.59, {-0.52, 0.986, 1.090, 0.635, 0.547}},
                    {5100, 4.56, {-0.26, 0.581, 0.884, 0.482, 0.438}},
                    {5290, 4.51, {-0.195, 0.436, 0.816, 0.443, 0.410}},
                    {5480, 4.49, {-0.14, 0.284, 0.730, 0.404, 0.382}},
                    {5770, 4.44, {-0.085, 0.133, 0.650, 0.363, 0.350}},
                    {6180, 4.35, {-0.04, 0.001, 0.530, 0.300, 0.299}},
                    {6550, 4.28, {-0.02, -0.029, 0.440, 0.252, 0.254}},
                    {6820, 4.23, {-0.005, -0.008, 0.370, 0.213, 0.219}},
                    {7220, 4.17, {0.01, 0.053, 0.295, 0.166, 0.173}},
                    {7760, 4.20, {0.01, 0.091, 0.210, 0.117, 0.125}},
                    {8100, 4.21, {0.00, 0.100, 0.160, 0.089, 0.097}},
                    {8840, 4.20, {-0.07, 0.063, 0.070, 0.042, 0.049}},
                    {9700, 4.10, {-0.21, -0.005, 0.000, 0.001, 0.003}},
                    {10700, 4.19, {-0.42, -0.200, -0.070, -0.028, -0.033}},
                    {12300, 4.05, {-0.73, -0.364, -0.109, -0.048, -0.060}},
                    {14000, 4.14, {-1.05, -0.459, -0.128, -0.058, -0.075}},
                    {15700, 4.12, {-1.34, -0.581, -0.156, -0.070, -0.095}},
                    {17000, 4.05, {-1.54, -0.673, -0.178, -0.080, -0.112}},
                    {20600, 4.08, {-2.03, -0.790, -0.215, -0.094, -0.136}},
                    {26000, 4.00, {-2.58, -0.995, -0.278, -0.115, -0.210}}},
                   0.1);

    // A correction near -0.08 at 5770 K puts V at about 4.75 + 0.08 = 4.83.
    const ubvri sun = compute_ubvri({.luminosity = 1, .temperature = 5770, .mass = 1});
    EXPECT_NEAR(sun.v, 4.83, 0.03);
    EXPECT_NEAR(sun.b - sun.v, 0.65, 0.03);
}

TEST(photometry, passes_through_the_anchors)
{
    expect_colours({{2800, 2, {-4.400, 3.407, 2.617, 1.847, 2.615}},
                    {2800, 4, {-3.793, 2.134, 2.108, 1.645, 2.185}},
                    {5000, 2, {-0.098, 0.522, 0.888, 0.402, 0.399}},
                    {5000, 4, {-0.232, 0.568, 0.883, 0.487, 0.439}},
                    {10000, 2, {-0.299, -0.241, -0.075, 0.003, 0.008}},
                    {10000, 4, {-0.281, -0.061, -0.047, -0.012, -0.010}},
                    {30000, 2, {-2.964, -1.455, -0.233, -0.130, -0.137}},
                    {30000, 4, {-3.010, -1.036, -0.286, -0.130, -0.137}}},
                   1e-9);
    EXPECT_NEAR(colours_at(2800, 0)[0], -5.006, 1e-9);
    EXPECT_NEAR(colours_at(2800, 6)[0], -3.187, 1e-9);
    EXPECT_NEAR(colours_at(50000, 0)[0], -5.076, 1e-9);
    EXPECT_NEAR(colours_at(50000, 6)[0], -4.472, 1e-9);

    // The coolest bolometric corrections run straight between their four anchors, to the
    // three decimals of the table.
    const real anchors[] = {-5.006, -4.400, -3.793, -3.187};
    for (int column = 0; column <= 12; ++column) {
        const real log_gravity = 0.5 * column;
        // Four columns of 0.5 make one span of 2 in log g. Column 12 would give span 3, which has
        // no upper anchor, so it is held at the last span. Column 5, log g 2.5, lies in span 1 and
        // gives -4.400 + 0.607 * 0.5 / 2 = -4.24825.
        const int span = std::min(column / 4, 2);
        const real straight =
            anchors[span] + (anchors[span + 1] - anchors[span]) * (log_gravity - 2 * span) / 2;
        // Rounding to three decimals moves a value by up to 0.0005, and the tolerance is just
        // above that.
        EXPECT_NEAR(colours_at(2800, log_gravity)[0], straight, 5.1e-4) << "log g " << log_gravity;
    }
}

/// The five tables as the script that makes them writes them, node by node: BC, U-B, B-V, V-R and
/// R-I for each temperature, gravity by gravity. Empty without python3.
std::vector<band_values> generated_nodes()
{
    const std::string script = (source_tree() / "src/star/observe").string();
    // With -B, Python leaves no bytecode cache in the source tree. The path stands in double
    // quotes for Python, inside the single quotes of the shell.
    const outcome made =
        run(concat("python3 -B -c 'import sys; sys.path.insert(0, \"", script,
                   "\"); import make_photometric_tables as t; print(t.header())'"));
    // An empty list makes the caller skip its test.
    if (made.status != 0) return {};

    // A row is "{v, v, ...},  // T K"; the tables follow one another.
    std::vector<std::vector<real>> rows;
    std::istringstream text(made.out);
    for (std::string line; std::getline(text, line);) {
        const std::size_t open = line.find('{'), close = line.find('}');
        // Only rows of values end in a temperature with its K. Other lines of the header,
        // including those with braces, are passed over.
        if (!line.ends_with(" K") || close == std::string::npos) continue;
        std::istringstream values(line.substr(open + 1, close - open - 1));
        std::vector<real> row;
        for (std::string value; std::getline(values, value, ',');) row.push_back(std::stod(value));
        rows.push_back(row);
    }
    // The rows come table by table, but a node needs one value from each table. With 34
    // temperatures the first node takes rows 0, 34, 68, 102 and 136. The nodes come out with
    // gravity running fastest, 13 to a temperature.
    const std::size_t temperatures = rows.size() / 5;
    std::vector<band_values> nodes;
    for (std::size_t t = 0; t < temperatures; ++t)
        for (std::size_t g = 0; g < rows[t].size(); ++g)
            nodes.push_back({rows[t][g], rows[temperatures + t][g], rows[2 * temperatures + t][g],
                             rows[3 * temperatures + t][g], rows[4 * temperatures + t][g]});
    return nodes;
}

TEST(photometry, gives_at_each_node_what_the_script_of_its_tables_writes)
{
    const std::vector<band_values> nodes = generated_nodes();
    if (nodes.empty()) GTEST_SKIP() << "needs python3 to run the script that makes the tables";
    // Has to keep the order of the script's rows, because the loop below walks through the nodes
    // with a single counter.
    const real temperatures[] = {2800,  3000,  3250,  3500,  3750,  4000,  4250,  4500,  5000,
                                 5500,  6000,  6500,  7000,  7500,  8000,  8500,  9000,  9500,
                                 10000, 11000, 12000, 13000, 14000, 15000, 16000, 18000, 20000,
                                 22500, 25000, 30000, 35000, 40000, 45000, 50000};
    // Guards the index into the nodes: 34 temperatures times 13 gravities make 442.
    ASSERT_EQ(nodes.size(), std::size(temperatures) * 13);
    // Just above each gravity node: at a node half-way between whole values the lookup moves on to
    // the next pair, and rounding must not decide which pair it takes.
    std::size_t k = 0;
    for (const real temperature : temperatures)
        for (int column = 0; column <= 12; ++column, ++k)
            EXPECT_THAT(colours_at(temperature, 0.5 * column + 1e-9),
                        Pointwise(DoubleNear(1e-7), nodes[k]))
                << temperature << " K, log g " << 0.5 * column;
}

TEST(photometry, extrapolates_along_the_nearest_pair_of_nodes)
{
    const auto u_minus_b = [](real t, real g) { return colours_at(t, g)[1]; };
    // One step is the distance between the two nodes, counted from the second one away from the
    // first; a negative count goes back towards the first.
    const auto beyond = [](real first, real second, real steps) {
        return second + steps * (second - first);
    };
    // The nodes are 0.5 apart, so log g 4.3 is (4.3 - 4) / 0.5 = 0.6 steps past 4. The lookup
    // extends the pair 3.5 and 4 although there is a node at 4.5.
    EXPECT_NEAR(u_minus_b(3000, 4.3), beyond(u_minus_b(3000, 3.5), u_minus_b(3000, 4), 0.6), 1e-9);
    // The pair moves up at the node half-way between whole values, where U-B bends.
    EXPECT_NEAR(u_minus_b(3000, 4.49), beyond(u_minus_b(3000, 3.5), u_minus_b(3000, 4), 0.98),
                1e-9);
    EXPECT_NEAR(u_minus_b(3000, 4.51), beyond(u_minus_b(3000, 4.5), u_minus_b(3000, 5), -0.98),
                1e-9);
    // Below the lowest gravity the pair is taken downwards: from 0 to -1 is two steps of 0.5.
    // Above the highest, from 6 to 8 is four.
    EXPECT_NEAR(u_minus_b(3000, -1), beyond(u_minus_b(3000, 0.5), u_minus_b(3000, 0), 2), 1e-9);
    EXPECT_NEAR(u_minus_b(3000, 8), beyond(u_minus_b(3000, 5.5), u_minus_b(3000, 6), 4), 1e-9);
    // Steps in temperature are equal in the logarithm. 2800 * 2800 / 3000 is as far below 2800, as
    // a ratio, as 2800 is below 3000, which makes exactly one step.
    EXPECT_NEAR(u_minus_b(2800. * 2800 / 3000, 4),
                beyond(u_minus_b(3000, 4), u_minus_b(2800, 4), 1), 1e-9);
    EXPECT_NEAR(u_minus_b(50000. * 50000 / 45000, 4),
                beyond(u_minus_b(45000, 4), u_minus_b(50000, 4), 1), 1e-9);
}

TEST(photometry, adds_fluxes_and_gives_dark_bodies_none)
{
    const photosphere sun{1, 5770, 1}, vega{40, 9600, 2.1};
    // Magnitudes are logarithms and cannot be added, so the expected light of the pair is summed
    // as flux, band by band.
    band_values sum = fluxes_of(compute_ubvri(sun));
    for (int band = 0; band < 5; ++band) sum[band] += fluxes_of(compute_ubvri(vega))[band];
    EXPECT_THAT(fluxes_of(binary_ubvri(sun, vega)), Pointwise(DoubleNear(1e-12), sum));

    // The values are luminosity, temperature and mass. No luminosity, a temperature of 0 or 1 K,
    // or a negative mass leaves a body dark, and a dark body must not shift its companion's
    // magnitude even by rounding.
    for (const photosphere dark : {photosphere{0, 5770, 1}, {1, 0, 1}, {1, 1, 1}, {1, 5770, -1}}) {
        EXPECT_THAT(fluxes_of(compute_ubvri(dark)), Each(0));
        EXPECT_EQ(binary_ubvri(dark, sun).v, compute_ubvri(sun).v);
        EXPECT_EQ(binary_ubvri(dark, dark).v, no_light);
    }
}

TEST(given_stars, print_colours_that_agree_with_their_magnitudes)
{
    const captured_errors report;
    const scoped_precision digits(std::cerr, 6);
    print_given_stars({1, 5770, 1}, {40, 9600, 2.1});
    const std::string text = report.text();
    const auto lines = lines_of(text);
    // Three blocks of three lines. In each block the first line holds V and the colours, and the
    // second the U, B and V to compare them with.
    ASSERT_EQ(lines.size(), 9) << text;
    for (std::size_t star = 0; star < 3; ++star) {
        const std::string& colours = lines[3 * star];
        const std::string& ubv = lines[3 * star + 1];
        const real v = number_after(ubv, "V = "), b = number_after(ubv, "B = ");
        EXPECT_EQ(number_after(colours, "Mv = "), v) << colours;
        // Six digits leave five decimals for a magnitude below 10. B, V and the colour may each be
        // off by half a unit of the fifth decimal, 1.5e-5 together.
        EXPECT_NEAR(number_after(colours, "B-V = "), b - v, 2e-5) << colours;
        EXPECT_NEAR(number_after(colours, "U-B = "), number_after(ubv, "U = ") - b, 2e-5)
            << colours;
    }
    EXPECT_NEAR(number_after(text, "B-V = "), 0.65, 0.03);  // The Sun's.
}

}  // namespace
}  // namespace quillon
