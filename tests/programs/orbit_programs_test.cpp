#include "node/dyn/models/random_orbits.h"
#include "node/tree_edit.h"
#include "node/tree_search.h"
#include "support/direct_sums.h"
#include "support/reports.h"

namespace quillon {
namespace {

using testing::HasSubstr;

/// The elements of a pair, from its members' positions and velocities.
struct measured_orbit {
    real a, e, energy, specific_momentum;

    explicit measured_orbit(const dyn& pair)
    {
        const direct_sums sums(pair);
        const dyn& first = *pair.get_first_daughter();
        const dyn& second = *first.get_next_sister();
        EXPECT_NEAR(sums.mass / pair.get_mass(), 1, 1e-14);
        EXPECT_LT(length(sums.moment), 1e-14 * sums.mass * length(second.get_pos()));

        energy = sums.energy();
        a = first.get_mass() * second.get_mass() / (-2 * energy);
        specific_momentum =
            length(cross(second.get_pos() - first.get_pos(), second.get_vel() - first.get_vel()));
        e = std::sqrt(std::max(0.0, 1 - square(specific_momentum) / (sums.mass * a)));
    }
};

constexpr int pairs = 400;
constexpr real pair_mass = 1.0 / pairs;

/// A cluster of pairs without orbits. With scales, each holds 1.5 and 0.5 Msun, and a solar radius
/// is a millionth of the unit of length.
std::string cluster_of_pairs(bool with_scales)
{
    const tree<dyn> root = system_from(concat("gen_plummer -i -s 1 -n ", pairs));
    for (dyn& pair : daughters(*root)) {
        daughter_appender members(pair);
        for (const real share : {0.75, 0.25})
            members.append(make_node<dyn>()).set_mass(share * pair_mass);
    }
    if (with_scales) star_scales = {pair_mass / 2, 1e-6, 1};
    return text_of(*root);
}

/// The cluster as if it had been made with another total energy.
std::string with_recorded_energy(std::string cluster, std::string_view energy)
{
    const std::string_view made_with = "initial_total_energy = -0.25";
    const std::size_t at = cluster.find(made_with);
    EXPECT_NE(at, std::string::npos);
    return cluster.replace(at, made_with.size(), concat("initial_total_energy = ", energy));
}

std::vector<measured_orbit> orbits_from(const std::string& command, const std::string& input)
{
    const tree<dyn> root = system_from(command + " -s 2", input);
    std::vector<measured_orbit> orbits;
    for (const dyn& pair : daughters(*root)) orbits.emplace_back(pair);
    return orbits;
}

TEST(gen_binaries, keeps_to_the_limits_and_fills_them)
{
    const std::string bare = cluster_of_pairs(false);
    const std::string scaled = cluster_of_pairs(true);
    // kT follows from the kinetic energy now, not from the energy the cluster was made with.
    const std::string stale = with_recorded_energy(bare, "-25");
    const real kT = 0.25 / (1.5 * pairs);
    const real reduced_mass = 0.75 * 0.25 * pair_mass;
    const struct {
        const char* options;
        const std::string& input;
        real measured_orbit::*quantity;
        real unit;
    } cases[] = {
        {"-f 3", bare, &measured_orbit::energy, -kT},
        {"-f 3", stale, &measured_orbit::energy, -kT},
        {"-f 3 -o 2", bare, &measured_orbit::energy, -reduced_mass},
        {"-f 3 -o 3", bare, &measured_orbit::energy, -0.25 * pair_mass},
        {"-f 2", bare, &measured_orbit::a, 1},
        {"-f 2", scaled, &measured_orbit::a, 1e-6},
        {"-f 1", bare, &measured_orbit::specific_momentum, 1},
        {"-f 1", scaled, &measured_orbit::specific_momentum, std::sqrt(1e-6 * pair_mass / 2)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        real mean_log = 0;
        real mean_e = 0;
        for (const measured_orbit& orbit :
             orbits_from(concat("gen_binaries -l 10 -u 1000 -e 0.6 ", c.options), c.input)) {
            const real log_value = std::log10(orbit.*c.quantity / c.unit);
            ASSERT_NEAR(log_value, 2, 1);
            ASSERT_LE(orbit.e, 0.6);
            mean_log += log_value / pairs;
            mean_e += orbit.e / pairs;
        }
        EXPECT_NEAR(mean_log, 2, 0.09);
        EXPECT_NEAR(mean_e, 0.4, 0.025);
    }
}

TEST(gen_binaries, says_how_it_takes_its_limits)
{
    const std::string bare = cluster_of_pairs(false);
    const std::string scaled = cluster_of_pairs(true);
    const std::string singles = output_of("gen_plummer -n 3 -i -s 1");
    const struct {
        const char* command;
        const std::string& input;
        const char* report;
    } cases[] = {
        {"gen_binaries -f 1", bare, "gen_binaries: Using unscaled angular-momentum limits.\n"},
        {"gen_binaries -f 1 -o 4", bare, "gen_binaries: Using unscaled angular-momentum limits.\n"},
        {"gen_binaries -f 2", bare, "gen_binaries: Using unscaled semi-major axis limits.\n"},
        {"gen_binaries -f 2 -o 3 -l 1e-5 -u 1e-4", scaled,
         "gen_binaries: Do not transform upper limit to dynamical units\n"},
        {"sed 's/size_scale .*/size_scale = 0/' | gen_binaries -f 2", scaled,
         "gen_binaries: Using unscaled semi-major axis limits.\n"},
        {"grep -v initial_total_energy | gen_binaries -f 3", bare,
         "gen_binaries: Using unscaled energy limits.\n"},
        {"gen_binaries -f 3", bare, ""},
        {"attach_daughter -i 1 -j 11 -m 0.06 | attach_daughter -i 1 -j 12 -m 0.04 | "
         "gen_binaries",
         singles, ""},
        {"attach_daughter -i 1 -j 11 -m 0.06 | attach_daughter -i 1 -j 12 -m 0.04 | "
         "attach_daughter -i 1 -j 13 -m 0.04 | gen_binaries",
         singles, "warning: gen_binaries: node 1 is no pair and gets no orbit\n"},
    };
    for (const auto& [command, input, report] : cases) {
        const outcome result = run(concat(command, " -s 1"), input);
        EXPECT_EQ(result.status, 0) << command;
        EXPECT_EQ(result.err, report) << command;
    }
}

TEST(gen_binaries, leaves_a_pair_alone_only_when_both_members_already_move_or_sit_apart)
{
    // A member has phase space when its position or its velocity is not zero.
    const struct {
        vec3 pos, vel;
        bool second_at_rest, kept;
    } cases[] = {
        {{0.01, 0, 0}, {}, false, true},
        {{}, {0, 0.2, 0}, false, true},
        {{0.01, 0, 0}, {0, 0.2, 0}, true, false},
        {{}, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(concat(c.pos, " / ", c.vel, " / ", c.second_at_rest));
        const tree<dyn> cluster = system_from("gen_plummer -i -s 1 -n 2");
        for (dyn& top : daughters(*cluster)) {
            daughter_appender members(top);
            for (const real side : {1, -1}) {
                dyn& member = members.append(make_node<dyn>());
                member.set_mass(top.get_mass() / 2);
                if (side < 0 && c.second_at_rest) continue;
                member.set_pos(side * c.pos);
                member.set_vel(side * c.vel);
            }
        }
        const tree<dyn> root = system_from("gen_binaries -s 1", text_of(*cluster));
        for (const dyn& top : daughters(*root)) {
            const dyn& first = *top.get_first_daughter();
            EXPECT_EQ(first.get_pos() == c.pos && first.get_vel() == c.vel, c.kept);
        }
    }
}

TEST(gen_binaries, keeps_stars_from_touching)
{
    // A zero-age star of 1.5 Msun measures 1.321 Rsun, and its lobe is 0.476 of the separation.
    const std::string scaled = cluster_of_pairs(true);
    const tree<dyn> root = tree_from<dyn>(scaled);
    const dyn& primary = *root->get_first_daughter()->get_first_daughter();
    const real contact = minimum_binary_separation(primary, *primary.get_next_sister());
    EXPECT_NEAR(contact, 1.321 / 0.476, 0.003);

    for (const measured_orbit& orbit :
         orbits_from("gen_binaries -f 2 -o 3 -l 1e-7 -u 2e-5", scaled)) {
        ASSERT_GT(orbit.a * (1 - orbit.e), 1e-6 * contact);
        ASSERT_LT(orbit.a, 2e-5);
    }
    // Without an upper limit of its own, an axis goes up to a twentieth of the pair's mass.
    real widest = 0;
    for (const measured_orbit& orbit : orbits_from("gen_binaries -f 2 -o 2 -l 1e-7 -u 1", scaled))
        widest = std::max(widest, orbit.a);
    EXPECT_LT(widest, pair_mass / 20 * (1 + 1e-9));
    EXPECT_GT(widest, 0.95 * pair_mass / 20);
    for (const measured_orbit& orbit :
         orbits_from("gen_binaries -f 2 -o 2 -l 1e-7 -u 2e-5", scaled))
        ASSERT_GT(orbit.a * (1 - square(orbit.e)), 1e-6 * contact);
    for (const measured_orbit& orbit : orbits_from("gen_binaries -f 1 -o 2 -l 0.1 -u 100", scaled))
        ASSERT_GT(orbit.a * (1 - orbit.e), 1e-6 * contact);
}

TEST(gen_planets, gives_each_star_a_planet_and_every_pair_a_new_orbit)
{
    const std::string with_binary = "gen_plummer -n 2 -i -s 1 | split_stars -l 2 -a 0.3 -e 0.5";
    const tree<dyn> kept = system_from(with_binary + " | gen_binaries");
    EXPECT_NEAR(measured_orbit(*find_node_by_index(2, *kept)).a, 0.3, 1e-12);

    const tree<dyn> root = system_from(with_binary + " | gen_planets -f 2 -l 0.08 -u 0.08 -e 0");
    EXPECT_EQ(root->get_first_daughter()->get_name(), "(1a,1b)");
    EXPECT_EQ(find_node_by_name("1b", *root)->get_mass(), 0.5e-4);
    for (const dyn& pair : daughters(*root)) {
        EXPECT_NEAR(measured_orbit(pair).a, 0.01, 1e-12);
        EXPECT_LT(measured_orbit(pair).e, 1e-6);
    }
}

TEST(gen_planets, takes_the_unit_of_energy_from_the_energy_the_cluster_was_made_with)
{
    // kT = 25 / (1.5 * 400) = 1/24, and of the four orbits drawn the last, 8 times as bound, stays.
    const std::string cluster = with_recorded_energy(cluster_of_pairs(false), "-25");
    const outcome result = run("gen_planets -f 3 -l 10 -u 10 -e 0 -s 2", cluster);
    EXPECT_EQ(result.err, "E = -25\nscale = 0.0416667\n");
    const tree<dyn> root = tree_from<dyn>(result.out);
    for (const dyn& pair : daughters(*root))
        ASSERT_NEAR(measured_orbit(pair).energy, -8 * 10 / 24.0, 1e-9);
}

TEST(gen_planets, draws_the_axis_evenly_in_its_logarithm_whatever_the_eccentricity)
{
    // Drawn over a decade, an axis is below (1 + e) times the lower limit for a share
    // E[ln(1 + e)] / ln 10 of the orbits, which is 0.200 for thermal e up to 0.9.
    int near_the_lower_limit = 0;
    for (const measured_orbit& orbit :
         orbits_from("gen_planets -f 2 -o 3 -l 100 -u 1000 -e 0.9", cluster_of_pairs(true))) {
        const real drawn = 8 * orbit.a;
        ASSERT_GT(drawn, 0.99e-4);
        ASSERT_LT(drawn, 1.01e-3);
        near_the_lower_limit += drawn < (1 + orbit.e) * 1e-4;
    }
    EXPECT_NEAR(near_the_lower_limit / real{pairs}, 0.2, 0.06);
}

TEST(gen_planets, keeps_each_orbit_outside_the_roche_limit_of_the_lighter_body)
{
    // Pairs of 1.5 and 0.5 solar masses, a solar radius of 1e-6, each body as wide in solar radii
    // as its mass in solar masses: 2.2 R ((M1 + M2) / M)^(1/3) is 1.7461412e-6 for the lighter
    // body and 3.63e-6 for the heavier, and the smaller limit counts. The orbit kept is 8 times as
    // bound as the one drawn.
    const std::string scaled = cluster_of_pairs(true);
    expect_refusal("gen_planets -f 2 -o 2 -l 1 -u 1.74", "Illegal limits on semi major axis",
                   scaled);
    for (const measured_orbit& orbit :
         orbits_from("gen_planets -f 2 -o 2 -l 1.5 -u 2 -e 0", scaled)) {
        ASSERT_GT(8 * orbit.a, 1.7461411e-6);
        ASSERT_LT(8 * orbit.a, 2e-6);
    }

    // Just outside the limit a thermal orbit is wide enough only for e^2 below 2e-5, one draw in
    // 50000; the drawing goes on long enough to find one for each of the pairs.
    const outcome narrow = run("gen_planets -f 2 -o 2 -l 1.7461761 -u 1.7461761 -s 1", scaled);
    ASSERT_EQ(narrow.status, 0) << narrow.err;
    const tree<dyn> planets = tree_from<dyn>(narrow.out);
    ASSERT_TRUE(planets) << narrow.err;
    for (const dyn& pair : daughters(*planets)) ASSERT_LT(measured_orbit(pair).e, std::sqrt(2e-5));
}

TEST(split_stars, builds_the_orbits_asked_for)
{
    const outcome result =
        run("gen_plummer -n 4 -i -s 1 | split_stars -l 3 -a 0.05 -e 0.3 -q 0.5 -l 31 -i -E -2 "
            "-l nobody -l 4 -E -1 -q 0.2 -s 5");
    EXPECT_THAT(result.err, HasSubstr("split_stars: warning: particle \"nobody\" not found.\n"));
    EXPECT_THAT(result.err, testing::Not(HasSubstr("unscaled")));
    const tree<dyn> root = tree_from<dyn>(result.out);

    const measured_orbit outer(*find_node_by_name("3", *root));
    EXPECT_NEAR(outer.a, 0.05, 1e-13);
    EXPECT_NEAR(outer.e, 0.3, 1e-12);
    EXPECT_DOUBLE_EQ(find_node_by_name("32", *root)->get_mass(), 0.25 / 3);
    EXPECT_DOUBLE_EQ(find_node_by_name("31b", *root)->get_mass(), 0.25 / 3);
    EXPECT_NEAR(measured_orbit(*find_node_by_name("31", *root)).energy, -2, 1e-10);
    EXPECT_NEAR(measured_orbit(*find_node_by_name("4", *root)).energy, -1, 1e-10);

    // An eccentricity of 0 is a circle, not a call for a random one; without the energy that the
    // cluster was made with, an energy is taken as it stands. A leaf without orbital elements of
    // its own gets the axis 0.1 and equal masses.
    const outcome bare = run("gen_nodes -n 2 | split_stars -l 1 -e 0 -E -0.5 -l 2");
    EXPECT_THAT(bare.err, HasSubstr("split_star: Using unscaled energy limits.\n"));
    // Each split is reported; the energy -0.5 of two halves of 0.5 gives the axis
    // 0.5 * 0.5 / 4 / (2 * 0.5).
    EXPECT_THAT(bare.err, HasSubstr("split particle \"1\"\nsemi_major_axis = 0.0625,  "
                                    "eccentricity = 0,  mass_ratio = 1\nsplit particle \"2\"\n"
                                    "semi_major_axis = 0.1,  eccentricity = 0."));
    const tree<dyn> split = tree_from<dyn>(bare.out);
    ASSERT_TRUE(split) << bare.err;
    const measured_orbit circle(*split->get_first_daughter());
    EXPECT_LT(circle.e, 1e-6);
    EXPECT_NEAR(circle.energy, -0.5, 1e-10);
    const dyn& plain = *find_node_by_name("2", *split);
    EXPECT_NEAR(measured_orbit(plain).a, 0.1, 1e-12);
    EXPECT_EQ(plain.get_first_daughter()->get_mass(), plain.get_mass() / 2);
}

TEST(orbit_programs, refuse_orbits_that_cannot_be)
{
    const std::string bare = cluster_of_pairs(false);
    const std::pair<const char*, const char*> without_scales[] = {
        {"gen_binaries -l 0", "error: gen_binaries: Illegal limits\n"},
        {"gen_planets -l 2", "error: gen_binaries: Illegal limits\n"},
        {"gen_binaries -e 1.5", "maximum eccentricity"},
        {"gen_binaries -f 4", "-f must be"},
        {"gen_binaries -f 0", "-f must be 1, 2 or 3"},
        {"gen_binaries -f 2 -o 4", "error: gen_binaries: -o must be 1, 2 or 3\n"},
        {"gen_binaries -f 2 -o 2", "needs a snapshot with unit scales"},
        {"gen_planets -f 1 -o 2", "needs a snapshot with unit scales"},
        {"gen_plummer -n 1 -i | split_stars -l 1 -e 1",
         "eccentricity in [0,1).\nerror: split_stars"},
        {"gen_plummer -n 1 -i | split_stars -l 1 -q 2", "mass ratio in (0,1]!"},
        {"gen_plummer -n 1 -i | split_stars -l 1 -q 0", "mass ratio in (0,1]!"},
        {"gen_plummer -n 1 -i | split_stars -l 1 -a 0", "semi-major axis > 0.\nerror: split_stars"},
        {"echo 1 3 0 0 0 0 0 0 0 0 | import_columns -i | split_stars -l 1",
         "Can't split a node without mass!"},
        {"split_stars -l 1 -a", "option -a needs a value"},
        {"split_stars -x", "split_stars: replace chosen leaves"},
    };
    for (const auto& [command, message] : without_scales) expect_refusal(command, message, bare);

    const std::string scaled = cluster_of_pairs(true);
    const std::pair<const char*, const char*> with_scales[] = {
        {"gen_binaries -f 1 -o 2 -l 1 -u 2", "Illegal limits on angular momentum"},
        {"gen_binaries -f 2 -o 3 -l 1e-5 -u 1e-5",
         "a_max = 1e-05,  a_min = 1e-05\nerror: gen_binaries: Illegal limits on semi major axis"},
        {"gen_planets -f 2 -o 2 -l 0.1 -u 1", "Illegal limits on semi major axis"},
        {"gen_planets -f 2 -o 3 -l 50 -u 50 -e 0", "Illegal limits on semi major axis"},
    };
    for (const auto& [command, message] : with_scales) expect_refusal(command, message, scaled);
}

}  // namespace
}  // namespace quillon
