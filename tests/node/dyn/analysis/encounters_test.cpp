#include "node/dyn/analysis/encounters.h"

#include "node/dyn/analysis/mass_range_reports.h"
#include "physics/constants.h"
#include "std/quantities.h"
#include "support/particles.h"
#include "support/reports.h"
#include "support/shell.h"
#include "support/snapshots.h"

namespace quillon {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr real pc_per_myr_in_kms = 0.9796;

std::string particle(real mass, const vec3& pos, const vec3& vel, std::string_view rest = "")
{
    return concat("(Particle\n(Dynamics\n  m = ", mass, "\n  r = ", pos, "\n  v = ", vel,
                  "\n)Dynamics\n", rest, ")Particle\n");
}

/// In solar masses, parsec and Myr.
std::string cluster_of(const std::string& stars)
{
    return particle(
        1, {}, {},
        "(Star\n  mass_scale = 1\n  size_scale = 2.255e-8\n  time_scale = 1\n)Star\n" + stars);
}

/// A star at the centre, and one at 1 pc on each half axis; all move at 3 pc/Myr and have twice
/// the Sun's radius. The densities are 5 / (4 pi / 3) at the centre and 8 times less outside, so
/// the core has a radius of sqrt(6 / 70) pc and holds the central star only.
std::string octahedron(real mass, const vec3& centre = {})
{
    const std::string star = "(Star\n  T_eff = 5798\n  L_eff = 4\n)Star\n";
    std::string stars = particle(mass, centre, {3, 0, 0}, star);
    for (const vec3 axis : {vec3{1, 0, 0}, vec3{0, 1, 0}, vec3{0, 0, 1}})
        stars += particle(mass, centre + axis, 3 * axis, star) +
                 particle(mass, centre - axis, -3 * axis, star);
    return stars;
}

const real octahedron_core = std::sqrt(6.0 / 70);

/// Collisions per Myr of n1 and n2 stars in a sphere [pc], for a Maxwellian of this rms speed.
real collision_rate(real n1, real n2, real sphere, real total_mass, real reach, real speed)
{
    const real sigma = speed * cgs::km / std::sqrt(3.0);
    const real r = reach * cgs::r_sun;
    const real swept =
        std::sqrt(8 * pi) * (r * r * sigma + cgs::G * cgs::m_sun * total_mass * r / sigma);
    return n1 * n2 * swept * cgs::myr / (4 * pi / 3 * cube(sphere * cgs::parsec));
}

TEST(encounters, pair_rates_are_those_of_a_maxwellian_gas)
{
    for (const real speed : {5.0, 5000.0}) {
        const core_population a{100, 1, 2, 3 * speed, 0.5};
        const core_population b{30, 4, 1, 4 * speed, 0.5};
        EXPECT_NEAR(
            bin_pair_encounter_rate(a, b, false) / collision_rate(100, 30, 0.5, 5, 3, 5 * speed), 1,
            0.005);
        EXPECT_NEAR(bin_pair_encounter_rate(b, b, true) /
                        collision_rate(30, 29 / 2.0, 0.5, 8, 2, std::sqrt(32) * speed),
                    1, 0.005);
    }
}

TEST(mass_range, sees_only_its_own_stars)
{
    const auto root = tree_from<dyn>(cluster_of(octahedron(2) + particle(9, {0.1, 0, 0}, {})));
    const mass_range range{2, 2};

    const range_core core = mass_range_core(*root, 6, 7, range);
    EXPECT_NEAR(length(core.center), 0, 1e-15);
    EXPECT_NEAR(core.r_core, octahedron_core, 1e-14);
    EXPECT_EQ(core.n_core, 1);
    EXPECT_EQ(mass_range_core_about(*root, {}, 1, range).v_core, 3);
    // Off the centre, the heavy star at 0.1 pc and the one at 1 pc lie within 0.95 of x = 1.
    const range_core off_centre = mass_range_core_about(*root, {1, 0, 0}, 0.95, {2, 9});
    EXPECT_EQ(off_centre.n_core, 2);
    EXPECT_EQ(off_centre.m_core, 5.5);
    EXPECT_EQ(off_centre.v_core, std::sqrt(9 / 2.0));
    // The core of an octahedron away from the origin has the same radius about its own centre.
    const auto moved = tree_from<dyn>(cluster_of(octahedron(2, {5, 0, 0})));
    const range_core moved_core = mass_range_core(*moved, 6, 7, range);
    EXPECT_THAT(moved_core.center, IsNearVector(vec3{5, 0, 0}, 1e-14));
    EXPECT_NEAR(moved_core.r_core, octahedron_core, 1e-14);
    EXPECT_EQ(moved_core.n_core, 1);
    // One star of the seven sits at that centre and the others 1 pc from it.
    const captured_errors errors;
    print_lagrangian_radii(*moved, moved_core.center, percentile_kind::quartiles, range);
    EXPECT_EQ(errors.text(), "    quartiles:  1 1 1 [pc]\n");

    const system_energies energies = mass_range_top_level_energies(*root, 0, range);
    EXPECT_EQ(energies.kinetic, 63);
    EXPECT_NEAR(energies.potential, -4 * (6 + 12 / std::sqrt(2) + 1.5), 1e-12);

    const stellar_means means = mean_stellar_properties(*root, range);
    EXPECT_NEAR(means.radius, 2, 1e-3);
    EXPECT_NEAR(means.speed, 3 * pc_per_myr_in_kms, 1e-3);
    EXPECT_NEAR(mean_stellar_properties(*root, {9, 9}).radius, std::sqrt(0.1), 1e-15);
}

TEST(mass_range, needs_more_stars_than_the_rank_of_the_neighbour)
{
    const auto root = tree_from<dyn>(cluster_of(octahedron(2) + particle(9, {0.1, 0, 0}, {})));
    const mass_range range{2, 2};
    const captured_errors errors;
    const std::vector<real> sixth = compute_density(*root, 6, 7, range);
    ASSERT_EQ(sixth.size(), 7U);
    EXPECT_NEAR(sixth[0], 5 / (4 * pi / 3), 1e-12);
    EXPECT_NEAR(sixth[1], 5 / (4 * pi / 3) / 8, 1e-12);
    // The second nearest lies at 1 from the centre, and at sqrt(2) from the others.
    const std::vector<real> second = compute_density(*root, 2, 7, range);
    EXPECT_NEAR(second[0], 1 / (4 * pi / 3), 1e-12);
    EXPECT_NEAR(second[6], 1 / (4 * pi / 3 * std::pow(2, 1.5)), 1e-12);
    EXPECT_EQ(errors.text(), "");

    // None of the seven has seven others.
    for (const real density : compute_density(*root, 7, 7, range)) EXPECT_LT(density, 1e-300);
    EXPECT_EQ(errors.text(), "compute_density: k = 7 >= n = 7\n");
    EXPECT_THAT(compute_density(*root, 1, 7, range), testing::Each(0));
    EXPECT_THAT(errors.text(), testing::EndsWith("\ncompute_density: k = 1 <= 1\n"));

    // Without densities the core is empty and has no radius.
    const range_core none = mass_range_core(*root, 7, 7, range);
    EXPECT_EQ(none.r_core, 0);
    EXPECT_EQ(none.n_core, 0);
    EXPECT_EQ(length(none.center), 0);
}

TEST(mass_range, the_full_energy_resolves_binaries)
{
    const std::string pair =
        particle(1, {1, 0, 0}, {0, 1, 0}) + particle(1, {-1, 0, 0}, {0, -1, 0});
    const auto root =
        tree_from<dyn>(cluster_of(particle(2, {3, 0, 0}, {0, 0, 1}, pair) + particle(1, {}, {})));
    const captured_errors errors;
    print_mass_range_energies(*root, {}, false);
    EXPECT_THAT(numbers_in(errors.text()),
                ElementsAre(1, DoubleNear(-2.0 / 3, 1e-5), DoubleNear(1.0 / 3, 1e-5),
                            DoubleNear(-1.0 / 9, 1e-5), 1.5, 2 - 0.5 - 0.5 - 0.25));
}

TEST(mass_range, lagrangian_radii_can_follow_the_doubled_stars)
{
    std::string stars;
    for (int k = 1; k <= 8; ++k) stars += particle(1, {1.0 * k, 0, 0}, {});
    const auto root = tree_from<dyn>(cluster_of(stars));
    for (dyn& one : daughters(*root))
        put_int_quantity(one.get_log_chapter(), "mass_doubled", one.get_pos().x > 4);

    const captured_errors errors;
    for (const star_group group : {star_group::all, star_group::not_doubled, star_group::doubled})
        print_lagrangian_radii(*root, {}, percentile_kind::quartiles, {}, group);
    EXPECT_EQ(errors.text(),
              "    quartiles:  2 4 6 [pc]\n    quartiles:  1 2 3 [pc]\n"
              "    quartiles:  5 6 7 [pc]\n");
}

TEST(encounter_rates, add_up_the_pairs_of_bins_for_each_snapshot)
{
    // One core star of each mass; two of one bin can't meet.
    const std::string snapshot = cluster_of(octahedron(0.5) + octahedron(5));
    const real expected =
        collision_rate(1, 1, octahedron_core, 5.5, 4, std::sqrt(18) * pc_per_myr_in_kms);
    const std::string once = run("encounter_rates_c -n 4", snapshot).err;
    EXPECT_NEAR(number_after(once, "Total encounter rate =") / expected, 1, 0.005);
    EXPECT_THAT(once, HasSubstr("-1 2 4\n-1 2 4\n1 1 0.5 0.5 1 1 0\n2 1 5 0.5 1 1 "));
    EXPECT_EQ(run("encounter_rates_c -n 4", snapshot + snapshot).err, once + once);

    const std::string linear = run("encounter_rates_b -n 1000", snapshot).err;
    EXPECT_NEAR(number_after(linear, "Total encounter rate =") / expected, 1, 0.005);
    EXPECT_THAT(linear, HasSubstr("function: \n1 0.9999 1 1\n5 4.9995 1 1\n N star lost = 0\n"));

    // Bin k holds stars of k 0.9999 Msun in the model. A pass loses the mass of the pair that
    // merges (0.9999 + 4.9995, or 499.95 + 599.94) and gains it in bin i + j, unless that lies
    // past bin 1000; the second pass finds no pair left.
    const struct {
        std::string snapshot;
        const char* report;
    } mergers[] = {
        {snapshot,
         "Total loss = 5.9994 total gain = 5.9994\nTotal loss = 0 total gain = 0\n"
         "Old and new mass function: \n1 0.9999 1 0\n5 4.9995 1 0\n6 5.9994 0 1\n"
         " N star lost = -1\n"},
        {cluster_of(octahedron(500) + octahedron(600)),
         "Total loss = 1099.89 total gain = 0\nTotal loss = 0 total gain = 0\n"
         "Old and new mass function: \n500 499.95 1 0\n600 599.94 1 0\n N star lost = -2\n"},
    };
    for (const auto& [stars, report] : mergers)
        EXPECT_THAT(run("encounter_rates_b -n 1000 -N 3 -T 1e30", stars).err, HasSubstr(report));
    // A lone star of 3 Msun far out has no core: the model gives it the cluster's core, and a
    // radius of its mass to the 0.7 in solar radii. A short step merges a share of the pair, and
    // moves its mass (bins 1 and 3 of the model) to bin 4.
    {
        const real model_mass = 4 * 0.9999;
        const real step = 1e3;
        const real loss = step * model_mass *
                          collision_rate(1, 1, octahedron_core, model_mass, 2 + std::pow(3, 0.7),
                                         std::sqrt(18) * pc_per_myr_in_kms);
        const std::string lone =
            run("encounter_rates_b -n 1000 -N 2 -T 1e3",
                cluster_of(octahedron(0.5) + particle(3, {1000, 0, 0}, {0, 0, 1})))
                .err;
        EXPECT_NEAR(number_after(lone, "Total loss =") / loss, 1, 0.005);
        EXPECT_NEAR(number_after(lone, "total gain =") / loss, 1, 0.005);
    }
    // One pass or none takes no step; a step lasts no time unless -T says otherwise.
    for (const char* passes : {"", " -N 1", " -N 0"}) {
        EXPECT_THAT(run(concat("encounter_rates_b -n 1000", passes), snapshot).err,
                    Not(HasSubstr("Total loss")))
            << passes;
    }
    EXPECT_THAT(run("encounter_rates_b -n 1000 -N 2", snapshot).err,
                HasSubstr("\nTotal loss = 0 total gain = 0\nOld and new mass function: \n"
                          "1 0.9999 1 1\n5 4.9995 1 1\n N star lost = 0\n"));

    // Focused encounters peak at the one-dimensional dispersion, sqrt(18 / 3) pc/Myr.
    const std::string speeds = run("encounter_rates -n 4", snapshot).err;
    EXPECT_THAT(speeds, HasSubstr("\n2.4 1\n"));
    // The stars meet at the sum of their radii unless -r widens it, which weakens the focusing.
    EXPECT_EQ(run("encounter_rates -n 4 -r 1", snapshot).err, speeds);
    EXPECT_NE(run("encounter_rates -n 4 -r 2", snapshot).err, speeds);
}

TEST(encounter_rates, find_the_virial_speed_and_the_radius_of_a_cluster_of_suns)
{
    const std::string report =
        run("gen_plummer -n 400 -s 1 | attach_stars -M 400 -R 2 | encounter_rates_c -n 3").err;
    const std::string_view stars = std::string_view(report).substr(report.find("Stars:"));
    const real virial_speed = std::sqrt(cgs::G * 400 * cgs::m_sun / (4 * cgs::parsec)) / cgs::km;
    EXPECT_NEAR(number_after(report, "r_virial ="), 2, 1e-4);
    // 0.0962 N (r^3 / M)^(1/2) / log10(0.4 N) in N-body units, where r and M are 1.
    EXPECT_NEAR(number_after(report, "t_relax =") /
                    (0.0962 * 400 / std::log10(160) * number_after(report, "[T]:")),
                1, 0.005);
    EXPECT_NEAR(number_after(stars, "( 400,"), 0.93, 0.06);
    EXPECT_NEAR(number_after(stars, ", 1,") / virial_speed, 1, 0.02);
}

TEST(encounter_rates, measure_nested_bins_with_the_same_stars_once)
{
    // The bins end at 1, 10, 100 and 1000 Msun; -M lets each reach up to 100 Msun, -m lets each
    // start at 0.1 Msun, and a second letter switches its edges back on.
    const std::string snapshot = cluster_of(octahedron(0.5) + octahedron(50));
    const std::string whole = "n = 14, M (lower/upper) = ( 0.1,  100 ) [Msun]\n";
    const std::pair<const char*, std::string> cases[] = {
        {"-M", whole + "n = 7, M (lower/upper) = ( 1,  100 ) [Msun]\n"},
        {"-m", whole + "n = 7, M (lower/upper) = ( 0.1,  1 ) [Msun]\n" + whole},
        {"-m -M", whole},
        {"-M -m -M -m", whole + "n = 7, M (lower/upper) = ( 0.1,  1 ) [Msun]\n"
                                "n = 7, M (lower/upper) = ( 10,  100 ) [Msun]\n"},
    };
    for (const auto& [options, ranges] : cases)
        EXPECT_EQ(
            run(concat("encounter_rates_c -n 4 ", options, " 2>&1 | grep '^n ='"), snapshot).out,
            ranges)
            << options;
}

/// The numbers of the report on the whole mass range, up to its quartiles.
std::vector<real> numbers_of_whole_range(std::string report)
{
    report = report.substr(report.find("n = "));
    report = report.substr(0, report.find('\n', report.find("quartiles")));
    std::ranges::replace(report, ',', ' ');
    return numbers_in(report);
}

TEST(encounter_rates, report_the_core_and_the_energies_of_the_whole_range)
{
    // The octahedron's seven stars of 1.5 Msun move at 3 pc/Myr; of their 21 pairs, 6 are 1 pc
    // apart, 12 sqrt(2) pc and 3 2 pc.
    const real kinetic = 7 * 1.5 * 9 / 2;
    const real potential = -1.5 * 1.5 * (6 + 12 / std::sqrt(2.0) + 3 / 2.0);
    const real total = kinetic + potential;
    const real kT = -total / (1.5 * 7);
    const real r_virial = square(7 * 1.5) / (-2 * potential);
    const real t_relax = 0.0962 * 7 * std::sqrt(cube(r_virial) / (7 * 1.5)) / std::log10(0.4 * 7);
    const real speed = 3 * pc_per_myr_in_kms;
    const auto near = [](real x) { return DoubleNear(x, 1e-5 * std::max(1.0, std::abs(x))); };

    const std::string snapshot = cluster_of(octahedron(1.5));
    EXPECT_THAT(
        numbers_of_whole_range(run("encounter_rates_c", snapshot).err),
        ElementsAre(7, 0.1, 100, 1, near(octahedron_core), 1.5, DoubleNear(speed, 2e-3), 0, kinetic,
                    near(potential), near(total), near(kT), near(-kinetic / potential), near(total),
                    near(r_virial), near(t_relax), 1, 1, 1));
    EXPECT_THAT(numbers_of_whole_range(run("encounter_rates_c -v", snapshot).err),
                ElementsAre(7, 0.1, 100, near(octahedron_core), 1, 1.5, 0, kinetic, near(potential),
                            near(total), near(kT), near(-kinetic / potential), near(total),
                            near(r_virial), near(t_relax), 1, 1, 1));

    // The range holds the stars on its edges.
    for (const real edge : {0.1, 100.0}) {
        const std::vector<real> numbers =
            numbers_of_whole_range(run("encounter_rates_c", cluster_of(octahedron(edge))).err);
        ASSERT_GT(numbers.size(), 3u);
        EXPECT_EQ(numbers[3], 1) << edge;
    }
}

/// The numbers of the k-th line that starts with the label, counted from 0.
std::vector<real> numbers_on_line(const std::string& report, std::string_view label, int k = 0)
{
    for (std::string line : lines_of(report))
        if (line.find_first_not_of(' ') != std::string::npos &&
            line.substr(line.find_first_not_of(' ')).starts_with(label) && k-- == 0) {
            std::ranges::replace(line, ',', ' ');
            return numbers_in(line);
        }
    ADD_FAILURE() << "no line " << label << " in:\n" << report;
    return {};
}

TEST(encounter_rates, give_a_bin_without_a_core_the_core_of_the_whole_range)
{
    // Three stars of 0.5 Msun without a Star chapter, far out and twice as fast as the octahedron:
    // too few for a core of their own.
    std::string light;
    for (const vec3 place : {vec3{10, 0, 0}, vec3{0, 10, 0}, vec3{0, 0, 10}})
        light += particle(0.5, place, {6, 0, 0});
    const std::string snapshot = cluster_of(octahedron(5) + light);

    for (const auto& [command, own_speed] : {std::pair{"encounter_rates_c -n 4", true},
                                             std::pair{"encounter_rates_b -n 1000", false}}) {
        const std::string report = run(command, snapshot).err;
        const real whole_core = numbers_on_line(report, "Core:").at(1);
        const std::vector<real> core = numbers_on_line(report, "Core:", 1);
        const real radius = numbers_on_line(report, "Stars:").at(1);
        ASSERT_EQ(core.size(), 4u);
        EXPECT_EQ(core[0], 1);
        // The stars without a core stand for their number times the whole core radius in parsec,
        // within that core, which is a little larger than the octahedron's own. encounter_rates_c
        // lets them keep their speed, encounter_rates_b gives them that of the whole core, which is
        // the central star's.
        ASSERT_LT(core[1], whole_core);
        const real speed = std::hypot(own_speed ? 2 * core[3] : core[3], core[3]);
        const real rate =
            collision_rate(3 * whole_core, 1, whole_core, 5.5, radius + std::sqrt(0.1), speed);
        EXPECT_NEAR(number_after(report, "Total encounter rate =") / rate, 1, 0.005) << command;
        if (own_speed)
            EXPECT_THAT(numbers_on_line(report, "2 1 "),
                        ElementsAre(2, 1, 5, 0.5, 1, DoubleNear(3 * whole_core, 1e-5),
                                    DoubleNear(rate, 0.005 * rate)));
        else  // The model takes the cube root of their number, 3.
            EXPECT_THAT(report, HasSubstr("\n1 0.9999 1.44225 1.44225\n5 4.9995 1 1\n"));
    }
}

TEST(encounter_rates, rate_one_star_against_the_core_of_each_bin)
{
    // The bin from 1 to 10 Msun holds the octahedron. Its core, like that of the whole range, is
    // the central star alone, which one star of the cluster meets at sqrt(2) times the core speed.
    const std::string snapshot = cluster_of(octahedron(1.5));
    const std::string report = run("encounter_rates_c -n 4", snapshot).err;
    std::string stars = lines_of(report.substr(report.find("     Stars: "))).front();
    std::ranges::replace(stars, ',', ' ');
    const std::vector<real> means = numbers_in(stars);
    ASSERT_EQ(means.size(), 4u) << stars;
    EXPECT_EQ(means[0], 7);
    EXPECT_NEAR(means[1], 2, 1e-4);
    EXPECT_EQ(means[2], 1.5);
    EXPECT_NEAR(means[3], 3 * pc_per_myr_in_kms, 2e-3);

    const real speed = std::sqrt(2.0) * means[3];
    const real reach = 2 * means[1];
    const real geometric = 6.31e-9 * speed * square(reach);
    const real focused = 0.00361 * 3 * reach / speed;
    const real rate =
        1e-6 * (geometric + focused) / square(unit_sphere_volume) / cube(octahedron_core);
    EXPECT_NEAR(number_after(report, "     encounter_rate = ") / rate, 1, 1e-4);
    const std::string_view shares = std::string_view(report).substr(report.find("gf) = ( ") + 8);
    EXPECT_NEAR(number_after(shares, ""), 100 * geometric / (geometric + focused), 1e-6);
    EXPECT_NEAR(number_after(shares, ", "), 100 * focused / (geometric + focused), 1e-3);

    // -v turns the verbose lines off, and a second -v on again.
    const std::string terse = run("encounter_rates_c -n 4 -v", snapshot).err;
    EXPECT_THAT(terse, Not(HasSubstr("Stars:")));
    EXPECT_THAT(terse, HasSubstr("    m_mean[i+1] = 1.5,  v_disp[i+1] = "));
    EXPECT_NEAR(number_after(terse, "    geometric = ") / geometric, 1, 1e-5);
    EXPECT_NEAR(number_after(terse, "grav_foc = ") / focused, 1, 1e-5);
    EXPECT_NEAR(number_after(terse, "    encounter_rate = ") / rate, 1, 1e-4);
    EXPECT_EQ(run("encounter_rates_c -n 4 -v -v", snapshot).err, report);

    // encounter_rates_b calls it "rate".
    EXPECT_NEAR(number_after(run("encounter_rates_b -n 4", snapshot).err, "     rate = ") / rate, 1,
                1e-4);
    EXPECT_NEAR(number_after(run("encounter_rates_b -n 4 -v", snapshot).err, "    rate = ") / rate,
                1, 1e-4);
}

TEST(encounter_rates, measure_no_bin_of_six_stars)
{
    std::string six;
    for (const vec3 axis : {vec3{1, 0, 0}, vec3{0, 1, 0}, vec3{0, 0, 1}})
        six += particle(1.5, axis, 3 * axis) + particle(1.5, -axis, -3 * axis);
    EXPECT_EQ(run("encounter_rates_c 2>&1 | grep '^n ='", cluster_of(six)).out,
              "n = 6, M (lower/upper) = ( 0.1,  100 ) [Msun]\n");
}

TEST(encounter_rates, divide_the_decades_below_100_suns_into_nine_bins_unless_told)
{
    // Nine logarithmic bins between 0.1 and 100 Msun are a third of a decade each, so the fourth
    // runs from 1 to 10^(1/3) Msun; a tenth lies above them.
    const std::string report =
        run("encounter_rates_c 2>&1 | grep -e '^n =' -e '^-1 2'", cluster_of(octahedron(1.5))).out;
    EXPECT_EQ(report,
              "n = 7, M (lower/upper) = ( 0.1,  100 ) [Msun]\n"
              "n = 7, M (lower/upper) = ( 1,  2.15443 ) [Msun]\n"
              "-1 2 10\n-1 2 10\n");
}

TEST(encounter_rates, give_zeros_for_too_few_stars)
{
    for (const std::string& stars :
         {std::string(), particle(1, {}, {}), particle(1, {}, {}) + particle(1, {1, 0, 0}, {})})
        for (const char* command : {"encounter_rates", "encounter_rates_b -v -N 3 -T 1"}) {
            const outcome result = run(command, cluster_of(stars));
            EXPECT_EQ(result.status, 0);
            EXPECT_THAT(result.err, HasSubstr("Total encounter rate = 0 "));
            EXPECT_THAT(result.err, Not(testing::ContainsRegex("nan|inf")));
        }
}

TEST(encounter_rates, take_the_documented_defaults)
{
    const std::string snapshot = cluster_of(octahedron(0.5) + octahedron(5));
    const std::pair<const char*, const char*> cases[] = {
        {"encounter_rates", "encounter_rates -n 10 -r 1"},
        {"encounter_rates_c", "encounter_rates_c -n 10"},
        {"encounter_rates_b -n 1000", "encounter_rates_b -n 1000 -N 1 -T 0"},
        {"encounter_rates_d -n 30",
         "encounter_rates_d -n 30 -m 0.1 -M 100 -x 2.35 -r 0.1 -v 10 -T 1 -N 1"},
    };
    for (const auto& [implied, explicit_options] : cases) {
        const std::string report = run(implied, snapshot).err;
        EXPECT_THAT(report, HasSubstr("Total encounter rate = "));
        EXPECT_EQ(report, run(explicit_options, snapshot).err) << implied;
    }
}

TEST(encounter_rates, time_the_relaxation_of_three_stars_or_more)
{
    // Three suns at rest on the corners of a right triangle with sides of 1 pc.
    const std::string pair = particle(1, {}, {}) + particle(1, {1, 0, 0}, {});
    const real potential = -(2 + 1 / std::sqrt(2.0));
    const real r_virial = 9 / (-2 * potential);
    const std::string report =
        run("encounter_rates_c", cluster_of(pair + particle(1, {0, 1, 0}, {}))).err;
    EXPECT_NEAR(number_after(report, "r_virial = "), r_virial, 1e-5);
    EXPECT_NEAR(number_after(report, "t_relax = "),
                0.0962 * 3 * std::sqrt(cube(r_virial) / 3) / std::log10(1.2), 1e-4);
    EXPECT_EQ(number_after(run("encounter_rates_c", cluster_of(pair)).err, "t_relax = "), 0);
}

TEST(encounter_rates, refuse_what_they_cannot_use)
{
    expect_refusal("gen_plummer -n 10 | encounter_rates", "no unit scales");
    expect_refusal("encounter_rates_c -n 1", "at least 2 mass bins");
    expect_refusal("encounter_rates_b", "no snapshot");
    expect_refusal("encounter_rates_d -n 1", "at least 2 mass bins");
    for (const char* two_bins : {"encounter_rates_c -n 2", "encounter_rates_d -n 2"})
        EXPECT_EQ(run(two_bins, cluster_of(octahedron(1))).status, 0) << two_bins;
    expect_refusal("encounter_rates_d -r 0", "must be above 0");
    expect_refusal("encounter_rates -r 0", "the factor on the radii must be above 0");
    expect_refusal("encounter_rates_d -v 0", "must be above 0");
    expect_refusal("encounter_rates_d -m 2 -M 2", "0 <= lowest < highest");
    expect_refusal("encounter_rates_d -m -1", "0 <= lowest < highest");
    expect_refusal("sed 's/^  v = .*/  v = 0 0 0/' | encounter_rates", "at rest",
                   cluster_of(octahedron(1)));
}

TEST(encounter_rates_d, turns_two_stars_into_one_of_their_mass)
{
    // Four stars of 1 Msun and one of 2 Msun, whose radius is 2^-1.7 Rsun.
    const std::string report = run("encounter_rates_d -n 3 -m 0 -M 3 -x 2 -T 1000").err;
    const real rate = collision_rate(4, 1.5, 0.1, 2, 2, std::sqrt(200)) +
                      collision_rate(4, 1, 0.1, 3, 1 + std::pow(2, -1.7), std::sqrt(150));
    EXPECT_NEAR(number_after(report, "Total encounter rate =") / rate, 1, 0.005);
    EXPECT_NEAR(number_after(report, "N star lost =") / rate, -1000, 5);
    EXPECT_THAT(report, HasSubstr("Total mass goes from: 1.2 to 1.2\n"));
    // A step lasts 1 Myr unless -T says otherwise.
    const std::string one_step = run("encounter_rates_d -n 3 -m 0 -M 3 -x 2").err;
    EXPECT_NEAR(number_after(one_step, "N star lost =") / rate, -1, 0.005);
}

TEST(encounter_rates_d, follow_a_mass_function_that_starts_above_0)
{
    // Bins of 2 and 3 Msun hold (3/2)^1.5 and 1 stars, whose radii are m^-1.7 Rsun and speeds
    // 7 / sqrt(m) km/s, in cores of 0.2 pc. A merger puts its star in bin i + j, which here holds
    // more than the two stars' mass.
    EXPECT_EQ(run("encounter_rates_d -n 3 -m 1 -M 4 -x 1.5 -r 0.2 -v 7 -T 1e6 -N 2").err,
              "     Total encounter rate = 2.40463e-08 [per Myr]\n"
              "     Total encounter rate = 4.77215e-08 [per Myr]\n"
              "Old and new mass function: \n"
              "1 2 0.64753 0.625986\n2 3 0.35247 0.345308\n3 4 0 0.0117243\n"
              "4 5 0 0.00011147\n5 6 0 5.00387e-05\n"
              " N star lost = -0.0477215\nTotal mass goes from: 2.35247 to 2.33565\n");
    // Four steps reach bin 4n - 1 = 11, the heaviest one the function keeps.
    EXPECT_EQ(run("encounter_rates_d -n 3 -m 1 -M 4 -x 1.5 -r 0.2 -v 7 -T 1e6 -N 4").err,
              "     Total encounter rate = 2.40463e-08 [per Myr]\n"
              "     Total encounter rate = 4.77215e-08 [per Myr]\n"
              "     Total encounter rate = 7.10336e-08 [per Myr]\n"
              "     Total encounter rate = 9.39906e-08 [per Myr]\n"
              "Old and new mass function: \n"
              "1 2 0.64753 0.605642\n2 3 0.35247 0.338086\n3 4 0 0.022226\n"
              "4 5 0 0.000618627\n5 6 0 0.000288101\n6 7 0 8.06478e-06\n"
              "7 8 0 1.9955e-06\n8 9 0 1.04951e-07\n9 10 0 7.61954e-09\n"
              "10 11 0 3.8591e-10\n11 12 0 1.74958e-11\n"
              " N star lost = -0.0939906\nTotal mass goes from: 2.35247 to 2.31934\n");
}

TEST(encounter_rates_d, never_merges_more_stars_than_a_bin_holds)
{
    EXPECT_THAT(run("encounter_rates_d -n 3 -m 0 -M 3 -x 2 -T 1e30").err,
                HasSubstr("function: \n1 1 0.8 0\n2 2 0.2 0.6\n N star lost = -2\n"));
}

}  // namespace
}  // namespace quillon
