#include "star/observe/bound_objects.h"
#include "std/quantities.h"
#include "support/direct_sums.h"
#include "support/reports.h"
#include "support/star_snapshots.h"

namespace quillon {
namespace {

using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::Pointwise;

MATCHER(AgreesToThreeDigits, "")
{
    const auto [printed, expected] = arg;
    return std::abs(printed - expected) <= 0.005 * std::abs(expected);
}

std::string tight_binary(const std::string& label, vec3 pos, vec3 vel)
{
    return particle(
        {label, 1, pos, vel, "",
         particle({"a", 0.5, {1e-4, 0, 0}, {0, 35, 0}, star_lines("main_sequence", 1)}) +
             particle({"b", 0.5, {-1e-4, 0, 0}, {0, -35, 0}, star_lines("main_sequence", 3, 39)})});
}

std::vector<int> unbound_among(const std::string& members)
{
    const auto root = tree_from<dyn>(cluster(members));
    const bound_objects bound(*root);
    std::vector<int> indices;
    for (const dyn& object : daughters(*root))
        if (!bound.is_bound_object(object)) indices.push_back(object.get_index());
    return indices;
}

TEST(bound_objects, singles_binaries_and_loose_pairs_escape_at_the_escape_speed)
{
    // Around a mass of 100, the escape speed at a distance of 200 is 1.
    const std::string centre = dwarf("1", 50, {0, 0, 1}) + dwarf("1", 50, {0, 0, -1});
    for (const real speed : {0.99, 1.01}) {
        // The pair's own escape speed is sqrt(200), a little above 14.
        const vec3 pos{200, 0, 0}, vel{0, speed, 0}, apart{0, 0, 0.01};
        const std::size_t escapers = speed > 1 ? 1 : 0;
        EXPECT_EQ(unbound_among(centre + dwarf("2", 1e-3, pos, vel)).size(), escapers);
        EXPECT_EQ(unbound_among(centre + tight_binary("2", pos, vel)).size(), escapers);
        for (const vec3 orbit : {vec3{5, 0, 0}, vec3{14, 0, 0}})
            EXPECT_EQ(unbound_among(centre + dwarf("2", 1, pos + apart, vel + orbit / 2) +
                                    dwarf("3", 1, pos - apart, vel - orbit / 2))
                          .size(),
                      2 * escapers)
                << orbit;
    }
    // Closer in, the escape speed of a binary at a distance of sqrt(10) from both is
    // sqrt(200 / sqrt(10)), a little below 7.953.
    for (const real speed : {7.9, 8.0})
        EXPECT_EQ(unbound_among(centre + tight_binary("2", {3, 0, 0}, {0, speed, 0})).size(),
                  speed > 7.953 ? 1 : 0)
            << speed;
}

/// Six bound objects of equal N-body mass at the distances 1 to 6, and an escaper. The units are
/// 10 Msun, 2 pc and 4 Myr.
std::string small_cluster()
{
    const auto member = [](const char* type, real mass, real light, vec3 pos, vec3 vel) {
        return particle({"1", 1, pos, vel, star_lines(type, mass, light)});
    };
    return particle(
        {.label = "root",
         .star_lines = "  mass_scale = 0.1\n  size_scale = 1.1275e-8\n  time_scale = 0.25\n",
         .daughters = member("main_sequence", 1, 1, {0, 0, -6}, {0.1, 0, 0}) +
                      member("main_sequence", 2, 10, {1, 0, 0}, {0.3, 0.3, 0}) +
                      member("black_hole", 8, 99, {0, 2, 0}, {0, 0.5, 0}) +
                      tight_binary("3", {0, 0, 3}, {0.2, 0, 0}) +
                      member("carbon_dwarf", 0.5, 0.01, {-4, 0, 0}, {0.2, 0, 0}) +
                      member("sub_giant", 1.5, 60, {0, -5, 0}, {0.2, 0, 0}) +
                      member("main_sequence", 50, 1e5, {2.5, 0, 0}, {10, 0, 0}),
         .dynamics_lines = "  system_time = 1.5\n  density_center_pos = 0 0 0\n"});
}

/// The numbers in the last lines of a report.
std::vector<real> last_rows(const std::string& report, std::size_t rows)
{
    const std::vector<std::string> lines = lines_of(report);
    std::string text;
    for (std::size_t i = lines.size() - std::min(rows, lines.size()); i < lines.size(); ++i)
        text += lines[i] + '\n';
    return numbers_in(text);
}

// Two zones of that cluster: the first holds a dwarf and a black hole within radius 3, the second
// the binary, a white dwarf and a giant within radius 6.
constexpr real inner_volume = 4 * pi / 3 * 27, outer_volume = 4 * pi * 9 * 3;
constexpr real km_per_s = 0.4898;  // 2 pc in 4 Myr
constexpr real per_cubic_parsec = cube(4.4e7 * 1.1275e-8);

TEST(zone_report, prints_each_property_of_each_zone)
{
    const real inner_speed = std::sqrt((0.18 + 0.25) / 2);
    const struct {
        const char* options;
        real radius_unit, inner, outer;
    } cases[] = {
        {"-O 0", 1, 0.43 / (1 / 0.18 + 0.5 / 0.25) + 1, 0.12 / (1.5 / 0.04) + 1},
        {"-O 1", 1, inner_speed, 0.2},
        {"-O 1 -s", 2, inner_speed * km_per_s, 0.2 * km_per_s},
        {"-O 2", 1, 2, 3},
        {"-O 4", 1, 1, 0.6},
        {"-O 4 -s", 2, 10, 6},
        {"-O 5", 1, 1, 0.06},
        {"-O 6 -s", 2, 5, 2},
        {"-O 7", 1, 2 / inner_volume, 3 / outer_volume},
        {"-O 8 -s", 2, 10 / inner_volume * per_cubic_parsec, 6 / outer_volume * per_cubic_parsec},
    };
    for (const auto& [options, unit, inner, outer] : cases)
        EXPECT_THAT(last_rows(run(concat("zone_report -N 2 ", options), small_cluster()).err, 2),
                    Pointwise(AgreesToThreeDigits(), {1.0, 3 * unit, inner, 2.0, 6 * unit, outer}))
            << options;

    // Ten zones by default.
    EXPECT_THAT(lines_of(run("zone_report -O 2", small_cluster()).err).back(),
                testing::StartsWith("10 "));
    // The predefined zones end at 1, 1, 1, 2, 2, 3, 5 and 6. Those of no volume have no density.
    EXPECT_THAT(last_rows(run("zone_report -B 1 -O 7", small_cluster()).err, 8),
                Pointwise(AgreesToThreeDigits(), {1.0, 1.0, 0.0,
                                                  2.0, 1.0, 0.0,
                                                  3.0, 1.0, 0.0,
                                                  4.0, 2.0, 1 / (4 * pi),
                                                  5.0, 2.0, 0.0,
                                                  6.0, 3.0, 1 / (16 * pi),
                                                  7.0, 5.0, 2 / (4 * pi * 9 * 2),
                                                  8.0, 6.0, 1 / (4 * pi * 25)}));
    // Verbose, the anisotropy gets a heading and names each zone by its radius.
    EXPECT_THAT(run("zone_report -N 2 -O 0 -v", small_cluster()).err,
                EndsWith("\t1.5\t2\nZone \t\tvelocity anisotropy:\nrn_1 = 3\t1.06\nrn_2 = 6\t1\n"));
    for (const char* output : {"-O 9", "-O -1"}) {
        const outcome result = run(concat("zone_report -N 2 ", output), small_cluster());
        EXPECT_THAT(result.err, EndsWith("\t2\nno option specified in zone_report.")) << output;
        EXPECT_EQ(result.status, 0);
    }
    EXPECT_EQ(run("zone_report -N 2 -O 3", small_cluster()).err,
              "Equal mass per bin.\nSorted on distance to cluster center.\n\t1.5\t2\n"
              "Zone \t\tZAMS\tEarly_G\tLate_G\tHelium\tInert\tUnknown\n"
              "1 3 \t1\t0\t0\t0\t0\t0\t1\t0\t\n2 6 \t0\t1\t0\t0\t1\t0\t0\t0\t\n");
    // Ten zones of equal mass by default, each with its anisotropy and no heading.
    const std::string by_default = run("zone_report", small_cluster()).err;
    EXPECT_THAT(
        by_default,
        HasSubstr("Equal mass per bin.\nSorted on distance to cluster center.\n\t1.5\t10\n"));
    EXPECT_THAT(lines_of(by_default.substr(by_default.find("\t10\n") + 4)), testing::SizeIs(10));
    EXPECT_THAT(by_default, Not(HasSubstr("Zone")));
    // The time announced before the zones is never negative.
    for (const auto& [time, announced] : {std::pair{"0.5", "\n\t0.5\t2\n"}, {"-2", "\n\t0\t2\n"}}) {
        std::string snapshot = small_cluster();
        snapshot.replace(snapshot.find("1.5\n"), 3, time);
        EXPECT_THAT(run("zone_report -N 2 -O 2", snapshot).err, HasSubstr(announced)) << time;
    }
}

TEST(zone_report, zones_follow_the_criterion_and_the_luminosity_limit)
{
    const std::pair<const char*, const char*> cases[] = {
        {"-C 0 -N 3", "rn_1 = 2.000000\nrn_2 = 4.000000\nrn_3 = 6.000000\n)Log"},
        {"-C 2 -N 2", "rl_1 = 5.000000\nrl_2 = 6.000000\n)Log"},
        {"-l 5 -N 3", "rm_1 = 1.000000\nrm_2 = 3.000000\nrm_3 = 5.000000\n)Log"},
        {"-B 1 -N 3",
         "rm_1 = 1.000000\nrm_2 = 1.000000\nrm_3 = 1.000000\nrm_4 = 2.000000\n"
         "rm_5 = 2.000000\nrm_6 = 3.000000\nrm_7 = 5.000000\nrm_8 = 6.000000\n)Log"},
        {"-l 1e9 -N 2", "rm_1 = 0.000000\nrm_2 = 0.000000\n)Log"},
        {"-N 8",
         "rm_1 = 1.000000\nrm_2 = 2.000000\nrm_3 = 3.000000\nrm_4 = 3.000000\n"
         "rm_5 = 4.000000\nrm_6 = 5.000000\nrm_7 = 6.000000\nrm_8 = 6.000000\n)Log"},
    };
    for (const auto& [options, log] : cases)
        EXPECT_THAT(output_of(concat("zone_report -o ", options), small_cluster()), HasSubstr(log));

    // What is too faint adds its mass, but no light.
    EXPECT_THAT(run("zone_report -N 1 -l 1e9 -O 2", small_cluster()).err, EndsWith("\n1  0 0\n"));
    EXPECT_THAT(run("zone_report -N 1 -l 5 -O 5", small_cluster()).err,
                testing::AllOf(HasSubstr("\n\t1.5\t1\n"), EndsWith("\n1 5 0.29\n")));
}

TEST(zone_report, reaches_each_predefined_fraction_of_the_mass_with_the_star_that_passes_it)
{
    // Stars at the distances 1 to 9 whose masses add up to a little more than 2, 5, 10, 20, 30,
    // 50, 70 and 90 of the total of 100.
    const real masses[] = {2.01, 3, 5, 10, 10, 20, 20, 20, 9.99};
    std::string members;
    for (int k = 0; k < std::ssize(masses); ++k) {
        vec3 pos{};
        pos[k % 3] = (k + 1) * (k % 2 ? -1 : 1);
        members += dwarf(concat(k + 1), masses[k], pos);
    }
    EXPECT_THAT(
        output_of("zone_report -B 1 -o", cluster(members, 0, "  density_center_pos = 0 0 0\n")),
        HasSubstr("rm_1 = 1.000000\nrm_2 = 2.000000\nrm_3 = 3.000000\nrm_4 = 4.000000\n"
                  "rm_5 = 5.000000\nrm_6 = 6.000000\nrm_7 = 7.000000\nrm_8 = 8.000000\n"));
}

TEST(zone_table, prints_all_properties_side_by_side)
{
    const real d = per_cubic_parsec;
    const std::vector<real> rows{1,
                                 6,
                                 2,
                                 5,
                                 2 / inner_volume * d,
                                 10 / inner_volume * d,
                                 std::sqrt(0.215) * km_per_s,
                                 1 - 0.5 * 0.09 / 0.34,
                                 1,  //
                                 2,
                                 12,
                                 3,
                                 2,
                                 3 / outer_volume * d,
                                 6 / outer_volume * d,
                                 0.2 * km_per_s,
                                 0,
                                 0.06};
    const std::string table = run("zone_table -N 2 -s", small_cluster()).err;
    EXPECT_THAT(table, EndsWith("\n0 0 0 0 0 0 0 0 0\n"));
    std::vector<real> printed = last_rows(table, 3);
    printed.resize(rows.size());
    EXPECT_THAT(printed, Pointwise(AgreesToThreeDigits(), rows));

    EXPECT_THAT(run("zone_table -S 2 -C 0 -N 2", small_cluster()).err, HasSubstr("\n2  60 3 "));

    // Zones smaller than the unit of volume: a sphere of radius 0.4 and a shell 0.2 thick on it.
    const std::string close = cluster(
        dwarf("1", 1, {0.2, 0, 0}) + dwarf("2", 1, {0, 0.4, 0}) + dwarf("3", 1, {0, 0, 0.6}), 0,
        "  density_center_pos = 0 0 0\n");
    const std::vector<real> densities = last_rows(run("zone_table -C 0 -N 2", close).err, 3);
    ASSERT_EQ(densities.size(), 27);
    EXPECT_NEAR(densities[4], 1 / (4 * pi / 3 * cube(0.4)), 0.01);
    EXPECT_NEAR(densities[13], 1 / (4 * pi * square(0.4) * 0.2), 0.01);
    // The first zone holds a star that moves out from 0.2 at 0.1, and one at the centre that moves
    // at 0.1 as well, none of it radially nor in the plane of x and y.
    const std::string centred =
        cluster(dwarf("1", 1, {}, {0, 0, 0.1}) + dwarf("2", 1, {0.2, 0, 0}, {0.1, 0, 0}) +
                    dwarf("3", 1, {0, 0.4, 0}) + dwarf("4", 1, {0, 0, 0.5}) +
                    dwarf("5", 1, {0.6, 0, 0}) + dwarf("6", 1, {0, 0.7, 0}),
                0, "  density_center_pos = 0 0 0\n");
    const std::vector<real> anisotropy = last_rows(run("zone_table -C 0 -N 2", centred).err, 3);
    ASSERT_EQ(anisotropy.size(), 27);
    EXPECT_EQ(anisotropy[2], 2);
    EXPECT_NEAR(anisotropy[7], 1 - 0.5 * 0.01 / 0.01, 1e-6);
    // In the plane, only the second star has a weight: cos^2(pi / 4) / 0.01.
    EXPECT_THAT(last_rows(run("zone_report -C 0 -N 2 -O 0", centred).err, 2),
                Pointwise(AgreesToThreeDigits(), {1.0, 0.4, (0.02 - 50) / 50 + 2, 2.0, 0.7, 0.0}));
    // Fifty zones by default, the last of them empty, then the closing row.
    EXPECT_THAT(run("zone_table", small_cluster()).err,
                EndsWith("\n50  6 0 0 0 0 0 0 -1\n0 0 0 0 0 0 0 0 0\n"));
}

/// Three shells of six stars, on the axes through a centre that moves. The stars of mass 1 lie at
/// distance 1 and move straight out at 0.25; those of mass 2 lie at distance 2 and move out at
/// 0.125 and round at 0.25; those of mass 3 lie at distance 3 and move out at 0.1.
std::string moving_shells(vec3 center, vec3 drift, const std::string& dynamics_lines = "")
{
    constexpr real light[] = {0, 4, 0.5, 1};
    std::string members;
    int label = 0;
    for (const int shell : {1, 2, 3})
        for (int axis = 0; axis < 3; ++axis)
            for (const real side : {1.0, -1.0}) {
                vec3 out{}, round{};
                out[axis] = side;
                round[(axis + 1) % 3] = side;
                const vec3 motion = shell == 1   ? 0.25 * out
                                    : shell == 2 ? 0.125 * out + 0.25 * round
                                                 : 0.1 * out;
                members +=
                    particle({concat(++label), real(shell), center + shell * out, drift + motion,
                              star_lines("main_sequence", shell, light[shell])});
            }
    return cluster(members, 0, dynamics_lines);
}

TEST(zone_table, measures_motion_about_a_moving_centre)
{
    // Sorted on mass, the zones by number end at the masses 1, 2 and 3. As a star whose key is a
    // zone's radius belongs to the next zone, the first zone is empty, the second holds the inner
    // shell and the third the middle one. The volumes are then 4 pi and 16 pi.
    const vec3 center{2, 1, -1}, drift{0.25, -0.125, 0.5};
    const std::vector<std::vector<real>> rows{
        {1, 1, 0, 0, 0, 0, 0, 0, -1},
        {2, 2, 6, 1, 6 / (4 * pi), 6 / (4 * pi), 0.25, 1, 0.25},
        {3, 3, 6, 2, 6 / (16 * pi), 12 / (16 * pi), std::sqrt(5) / 8, -1, 4}};
    const std::string found = moving_shells(center, drift),
                      stored = moving_shells(center, {}, "  density_center_pos = 2 1 -1\n");
    for (const std::string* input : {&found, &stored}) {
        const std::string table = run("zone_table -S 1 -C 0 -N 3", *input).err;
        const std::vector<std::string> lines = lines_of(table);
        ASSERT_GT(lines.size(), rows.size()) << table;
        for (std::size_t zone = 0; zone < rows.size(); ++zone)
            EXPECT_THAT(numbers_in(lines[lines.size() - rows.size() - 1 + zone]),
                        Pointwise(AgreesToThreeDigits(), rows[zone]))
                << table;
        EXPECT_THAT(last_rows(run("zone_report -S 1 -C 0 -N 3 -O 1", *input).err, 3),
                    Pointwise(AgreesToThreeDigits(),
                              {1.0, 1.0, 0.0, 2.0, 2.0, 0.25, 3.0, 3.0, std::sqrt(5) / 8}));

        // The mean mass of an empty zone is not a number.
        EXPECT_THAT(run("zone_report -S 1 -C 0 -N 3 -O 6", *input).err,
                    EndsWith("\n1 1 \tnan\n2 2 \t1\n3 3 \t2\n"));

        if (input != &found) continue;
        // The densities are symmetric about the centre, so the first pass finds its velocity.
        EXPECT_THAT(table, HasSubstr(" number of bound objects: 18\n density center velocity:"));
        EXPECT_EQ(table.find(" number of bound objects:"),
                  table.rfind(" number of bound objects:"));
        const auto numbers_on = [&](const std::string& label) {
            return numbers_in(lines_of(table.substr(table.find(label)))[0]);
        };
        EXPECT_THAT(numbers_on(" density center velocity:"),
                    Pointwise(testing::DoubleNear(1e-9), {drift.x, drift.y, drift.z}));
        EXPECT_THAT(numbers_on(" density center position:"),
                    Pointwise(testing::DoubleNear(1e-9), {center.x, center.y, center.z}));
    }

    // An escaper is listed with its mass, its distance [pc] and its speed [km/s] about the centre.
    const std::string escaper = dwarf("19", 1, center + vec3{20, 0, 0}, drift + vec3{0, 5, 0});
    std::string with_escaper = moving_shells(center, drift);
    with_escaper.insert(with_escaper.rfind(")Particle"), escaper);
    EXPECT_THAT(lines_of(run("zone_report -S 1 -C 0 -N 3 -O 2", with_escaper).err),
                Contains(testing::StartsWith("19 1 20 4.9")));
    // A unit without its scale stays the N-body one; a speed needs both the length and the time.
    const struct {
        const char *scale, *unset, *line;
    } units[] = {{"size_scale = 2.255e-8", "size_scale = 0", "19 1 20 5"},
                 {"time_scale = 1", "time_scale = 0", "19 1 20 5"},
                 {"mass_scale = 1", "mass_scale = 0", "19 1 20 4.9"}};
    for (const auto& [scale, unset, line] : units) {
        std::string input = with_escaper;
        input.replace(input.find(scale), std::string_view(scale).size(), unset);
        EXPECT_THAT(lines_of(run("zone_report -S 1 -C 0 -N 3 -O 2", input).err),
                    Contains(testing::StartsWith(line)))
            << unset;
    }

    // The escaper's share of the squared densities is small: the first estimate of the velocity
    // moves by some 1.05e-7 of its speed. A change of more than 0.01 takes a second pass.
    for (const auto& [speed, passes] : {std::pair{97143.0, 2}, {93333.0, 1}}) {
        std::string input = moving_shells(center, drift);
        input.insert(input.rfind(")Particle"),
                     dwarf("19", 1, center + vec3{20, 0, 0}, drift + vec3{0, speed, 0}));
        const std::string report = run("zone_report -S 1 -C 0 -N 3 -O 2", input).err;
        int made = 0;
        for (std::size_t at = report.find("\n cod velocity = "); at != std::string::npos;
             at = report.find("\n cod velocity = ", at + 1))
            ++made;
        EXPECT_EQ(made, passes) << report;
    }
}

TEST(zone_table, measures_binaries_and_the_centre_in_the_plane_of_projection)
{
    const std::string input = cluster(tight_binary("1", {1, 0, 40}, {}) + dwarf("2", 1, {0, 2, 45}),
                                      0, "  density_center_pos = 0 0 50\n");
    EXPECT_THAT(output_of("zone_table -a 2 -N 2 -o", input),
                HasSubstr("rm_1 = 1.000000\nrm_2 = 2.000000\n"));

    // Seen along z, a binary's height does not tell whether it is bound: at a height of 10 it
    // would have too little potential energy to hold its speed of 1.
    const auto seen_from_above = [](real height) {
        const std::string members = tight_binary("1", {0.5, 0, height}, {0, 1, 0}) +
                                    dwarf("2", 1, {}) + dwarf("3", 1, {-0.8, 0, 0});
        outcome result = run("zone_table -a 2 -C 0 -N 2 -o",
                             cluster(members, 0, "  density_center_pos = 0 0 0\n"));
        const std::size_t date = result.out.find(" ===>");  // The runs may be a second apart.
        result.out.erase(date, result.out.find('\n', date) - date);
        return result;
    };
    const outcome in_the_plane = seen_from_above(0), high = seen_from_above(10);
    EXPECT_THAT(in_the_plane.out, HasSubstr("rn_1 = 0.500000\nrn_2 = 0.800000\n"));
    EXPECT_EQ(high.err, in_the_plane.err);
    EXPECT_EQ(high.out, in_the_plane.out);
}

TEST(zone_report, finds_the_core_of_a_plummer_model_and_lists_its_escaper)
{
    // The first star is sent off at speed 30.
    const outcome result =
        run("gen_plummer -n 2000 -i -s 1 2>/dev/null | "
            "awk '$1 == \"v\" && ++n == 2 {$0 = \"  v = 30 0 0\"} 1' | zone_report -N 4 -O 2 -o");
    EXPECT_THAT(result.err, HasSubstr(" bound objects are: 0 1999\n"));
    EXPECT_THAT(lines_of(result.err), Contains(testing::MatchesRegex("1 0.0005 [0-9.]+ 30")));

    const std::vector<real> rows = last_rows(result.err, 4);
    ASSERT_EQ(rows.size(), 12U);
    EXPECT_EQ(rows[2] + rows[5] + rows[8] + rows[11], 1998);
    EXPECT_NEAR(rows[4], 0.769, 0.05);  // The half-mass radius.

    // Weighted by density squared, the mean square radius is 0.3 of the squared scale 3 pi / 16.
    const auto root = tree_from<dyn>(result.out);
    EXPECT_NEAR(getrq(root->get_dyn_chapter(), "core_radius"), std::sqrt(0.3) * 3 * pi / 16, 0.06);
    EXPECT_NEAR(getrq(root->get_dyn_chapter(), "m_core"),
                getiq(root->get_dyn_chapter(), "n_core") / 2000.0, 1e-6);
    EXPECT_LT(length(root->get_vel()), 0.2);
}

TEST(zone_reducers, find_the_centre_and_core_from_the_density_at_the_sixth_neighbour)
{
    // Eight stars of mass 1 on a line, all drifting alike. Each density is 5 / (4 pi d^3 / 3),
    // with d the distance to the sixth nearest star; the centre and the squared core radius are
    // the means of x and (x - c)^2 weighted by the squared densities, which are kept to six digits.
    const vec3 drift{0.25, -0.5, 0};
    std::string members;
    int label = 0;
    for (const real x : {0.0, 1.0, 1.5, 3.0, 4.0, 6.0, 8.5, 12.0})
        members += dwarf(concat(++label), 1, {x, 0, 0}, drift);
    const std::string input = cluster(members);

    const outcome report = run("zone_report -N 2 -o", input);
    const auto root = tree_from<dyn>(report.out);
    const story* const dynamics = root->get_dyn_chapter();
    EXPECT_NEAR(get_vector_quantity(dynamics, "density_center_pos").x, 3.93943, 1e-4);
    EXPECT_NEAR(getrq(dynamics, "core_radius"), 1.44082, 1e-4);
    EXPECT_EQ(getiq(dynamics, "n_core"), 2);
    EXPECT_NEAR(getrq((*daughters(*root).begin()).get_dyn_chapter(), "density"), 0.00194368, 1e-8);

    // The report starts from the velocity of the mean density centre; the table does not say it.
    // As all stars are bound and drift alike, the first pass finds the same velocity.
    EXPECT_THAT(report.err, HasSubstr("\n Initial cod velocity = 0.25  -0.5  0\n"
                                      " bound objects are: 0 8\n"
                                      " cod velocity = 0.25  -0.5  0 0.25  -0.5  0 dv = 0\n"));
    EXPECT_THAT(run("zone_table -N 2", input).err, Not(HasSubstr("Initial cod velocity")));
}

TEST(zone_reducers, cope_with_degenerate_clusters_and_refuse_bad_options)
{
    for (const std::string& members : {std::string(), dwarf("1"), dwarf("1", 0) + dwarf("2")})
        for (const char* command : {"zone_report -o", "zone_table -n -a 0 -o"}) {
            const outcome result = run(command, cluster(members));
            EXPECT_EQ(result.status, 0) << command;
            EXPECT_THAT(result.err, Not(testing::ContainsRegex("nan|inf"))) << command;
        }

    expect_refusal("zone_report -S 2", "input option not recognized!\nParameters usage for");
    expect_refusal("zone_table -B 2", "input option not recognized!");
    expect_refusal("zone_table -O 1", "n-squared operations.\n     -o:");
    expect_refusal("gen_nodes -n 9 | zone_report -s", "unit scales");
}

}  // namespace
}  // namespace quillon
