#include "node/dyn/_dyn_/_dyn_.h"
#include "support/reports.h"
#include "support/shell.h"
#include "support/snapshots.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

std::string body(real mass, const vec3& pos, const vec3& vel = {})
{
    std::ostringstream text;
    text.precision(17);
    text << "(P\n(D\nm = " << mass << "\nr = " << pos << "\nv = " << vel << "\n)D\n)P\n";
    return text.str();
}

std::string system_of(const std::string& bodies, const std::string& root_lines = "")
{
    return "(P\n(D\n" + root_lines + ")D\n" + bodies + ")P\n";
}

const std::string pythagorean = body(3, {1, 3, 0}) + body(4, {-2, -1, 0}) + body(5, {1, -1, 0});

/// Semi-major axis 1, eccentricity 0.6, total mass 1.
const std::string binary =
    body(0.5, {0.8, 0, 0}, {0, 0.25, 0}) + body(0.5, {-0.8, 0, 0}, {0, -0.25, 0});

std::vector<tree<_dyn_>> evolve(const std::string& options, const std::string& snapshot)
{
    const captured_errors notices;
    return trees_from<_dyn_>(output_of("hermite_run " + options, snapshot));
}

void expect_positions(const _dyn_& root, const std::vector<vec3>& expected, real tolerance)
{
    const _dyn_* particle = root.get_first_daughter();
    for (const vec3& pos : expected) {
        EXPECT_LT(length(particle->get_pos() - pos), tolerance) << particle->get_pos();
        particle = particle->get_next_sister();
    }
}

real last_drift(const std::string& report)
{
    return number_after(lines_of(report).back(), "de = ");
}

TEST(hermite_run, solves_the_pythagorean_problem)
{
    // The figures are from an integration in quadruple precision.
    const auto snapshots = evolve("-e 0 -a 0.002 -t 5 -D 1", system_of(pythagorean));
    ASSERT_EQ(snapshots.size(), 5);
    expect_positions(*snapshots.front(),
                     {{0.949550134839, 2.773231694946, 0},
                      {-1.666229065914, -0.949442409148, 0},
                      {0.763253171827, -0.904385089649, 0}},
                     1e-10);
    expect_positions(*snapshots.back(),
                     {{2.469169667082, -1.227815564157, 0},
                      {-2.278202696814, -0.205449538723, 0},
                      {0.341060357202, 0.901048969473, 0}},
                     1e-6);
}

TEST(hermite_run, energy_error_falls_with_the_fourth_power_of_the_accuracy)
{
    const auto drift = [](const char* eta) {
        return last_drift(
            run(concat("hermite_run -e 0 -t 3 -d 1 -a ", eta), system_of(binary)).err);
    };
    EXPECT_NEAR(std::log2(std::abs(drift("0.04") / drift("0.01"))) / 2, 4, 0.3);
}

TEST(hermite_run, follows_particles_on_which_the_pulls_cancel)
{
    // The figure eight of Chenciner and Montgomery (2000), scaled to a period of 4. Its middle body
    // starts without acceleration.
    const real mass = square(6.32591398 / 4);
    const vec3 pos{0.97000436, -0.24308753, 0};
    const vec3 vel = std::sqrt(mass) * vec3{-0.93240737, -0.86473146, 0};
    for (const vec3& middle : {vec3{}, vec3{1e-16, 0, 0}}) {
        const std::string eight =
            body(mass, pos, -vel / 2) + body(mass, -pos, -vel / 2) + body(mass, middle, vel);
        expect_positions(*evolve("-e 0 -a 0.01 -t 4", system_of(eight)).at(0), {pos, -pos, {}},
                         1e-5);
    }

    // The centre of a turning ring feels nothing but rounding errors.
    std::string ring = body(1, {});
    for (const real angle : {0.0, two_pi / 3, -two_pi / 3}) {
        const vec3 outwards{std::cos(angle), std::sin(angle), 0};
        ring += body(0.001, outwards, cross({0, 0, 1}, outwards));
    }
    expect_positions(*evolve("-t 1", system_of(ring)).at(0), {{}}, 1e-10);

    expect_positions(*evolve("-t 2", system_of(body(0, {}, {1, 0, 0}))).at(0), {{2, 0, 0}}, 1e-15);
}

TEST(hermite_run, takes_only_pulls_that_cancel_to_within_1e_14_for_rounding_noise)
{
    // A light body at x = k 2^-53 between unit masses at x = -1 and 1, which pass it at speed 10,
    // feels 4x along the line, 2x of the size pot^2 / m = 2 of its pulls. Its time scale |a| / |j|
    // is x / 5, so its first step of 0.005 x is lost beside the run's length of 1 unless its
    // acceleration counts as rounding noise, as it does up to 1e-14 of its pulls.
    for (const auto& [k, is_noise] : {std::pair{44, true}, std::pair{46, false}}) {
        SCOPED_TRACE(k);
        const std::string bodies = body(1, {-1, 0, 0}, {0, 10, 0}) +
                                   body(1, {1, 0, 0}, {0, 10, 0}) +
                                   body(1e-10, {std::ldexp(k, -53), 0, 0});
        const outcome result = run("hermite_run -q -e 0 -d 1 -t 1", system_of(bodies));
        if (is_noise)
            EXPECT_EQ(result.status, 0) << result.err;
        else
            EXPECT_THAT(result.err, HasSubstr("at time 0: its time step has shrunk to nothing"));
    }
}

TEST(hermite_run, measures_its_steps_against_the_time_left)
{
    // One unit of time after apastron, Kepler's equation E - 0.6 sin E = pi + 1 has the root
    // E = 3.7827288278377189, and each body is half the separation (e - cos E, -0.8 sin E) from
    // the centre. Steps of 2^-10 are lost in rounding beside -d, though not beside the time left.
    const vec3 end{0.70070836111970444, 0.23924255050138290, 0};
    expect_positions(*evolve("-e 0 -a 0.001 -t 1 -d 1e13", system_of(binary)).at(0), {end, -end},
                     1e-12);

    // A run of no length takes no step, however short.
    expect_positions(*evolve("-a 1e-300 -t 0", system_of(binary)).at(0),
                     {{0.8, 0, 0}, {-0.8, 0, 0}}, 1e-15);
}

TEST(hermite_run, predicts_corrects_and_chooses_steps_as_a_fourth_order_block_scheme)
{
    // The figures are from a direct computation of the binary's steps with the same predictor,
    // forces, corrector and choice of steps; by symmetry both bodies always take the same step.
    // With eta 1 no step is cut below -d, so each body takes 16 steps of 1/16.
    const struct {
        const char* options;
        int steps;
        vec3 end;
    } cases[] = {
        {"-a 1 -d 0.0625 -t 1", 32, {0.7007083683523273, 0.23924255093720803, 0}},
        {"-a 0.05 -d 0.25 -t 3", 262, {-0.17072748149695474, 0.13485550218401118, 0}},
        {"-a 0.1 -d 1 -t 5", 298, {0.634688287819247, -0.29716291720054316, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        const outcome result = run(concat("hermite_run -q -e 0 ", c.options), system_of(binary));
        const std::vector<std::string> report = lines_of(result.err);
        ASSERT_GE(report.size(), 2U);
        EXPECT_THAT(report[report.size() - 2], EndsWith(concat(",  steps = ", c.steps)));
        const captured_errors notices;
        expect_positions(*trees_from<_dyn_>(result.out).at(0), {c.end, -c.end}, 1e-14);
    }
}

TEST(hermite_run, steps_a_body_by_its_orbit_however_light_its_partner)
{
    // In a pair, |a| / |a''| of either body is that of their relative orbit whatever the masses, so
    // each body takes the steps that each half of the equal binary with that orbit takes.
    const auto steps = [](const std::string& bodies) {
        return number_after(run("hermite_run -q -e 0 -a 0.01 -t 3 -d 3", system_of(bodies)).err,
                            "Time = 3,  steps = ");
    };
    const std::string light_pair = body(1, {}) + body(1e-20, {1.6, 0, 0}, {0, 0.5, 0});
    EXPECT_EQ(steps(light_pair), steps(binary));
}

TEST(hermite_run, keeps_the_time_and_can_be_continued)
{
    const std::pair<const char*, real> starts[] = {
        {"", 0}, {"system_time = 0.3\n", 0.3}, {"system_time = 7\nt = -2\n", -2}};
    const tree<_dyn_> whole = std::move(evolve("-t 2 -a 0.01", system_of(binary)).at(0));
    const vec3 end = whole->get_first_daughter()->get_pos();

    for (const auto& [root_lines, start] : starts) {
        const auto snapshots =
            evolve("-t 1 -a 0.01 | hermite_run -t 1 -D 0.5 -a 0.01", system_of(binary, root_lines));
        ASSERT_EQ(snapshots.size(), 2);
        EXPECT_DOUBLE_EQ(snapshots[0]->get_time(), start + 1.5);
        EXPECT_DOUBLE_EQ(dyn::get_system_time(), start + 2);
        for (const _dyn_& n : subtree(*snapshots[1])) EXPECT_DOUBLE_EQ(n.get_time(), start + 2);
        expect_positions(*snapshots[1], {end, -end}, 1e-8);
    }
}

TEST(hermite_run, reports_defaults_steps_and_energies)
{
    // A free particle starts with 1/32 of eta, here 1/16, and doubles its step on block boundaries:
    // 1/16, 1/16, 1/8, 1/4, 1/4.
    const std::string free_particle = system_of(body(4, {}, {0, 1, 0}));
    EXPECT_THAT(lines_of(run("hermite_run -t 0.5 -a 2 -C 1", free_particle).err),
                ElementsAre("default dtout = 0.25", "default eps = 0.05", "Time = 0,  steps = 0",
                            "    Energies:  2  0  2", "Time = 0.25,  steps = 3",
                            "    Energies:  2  0  2;  de = 0", "Time = 0.5,  steps = 4",
                            "    Energies:  2  0  2;  de = 0"));
    EXPECT_THAT(run("hermite_run -q -t 1 -e 1.2", system_of(binary)).err,
                StartsWith("Time = 0,  steps = 0\n    Energies:  0.03125  -0.125  -0.09375\n"));
    EXPECT_THAT(run("hermite_run -d 4 -e 0", free_particle).err,
                StartsWith("default delta_t = 10\ndefault eta = 0.05\nTime = 0,  steps = 0\n"));

    // The report at the start comes only if a report is due before the end.
    EXPECT_THAT(run("hermite_run -q -t 0.25 -d 0.25", free_particle).err,
                StartsWith("Time = 0,  steps = 0\n"));
    EXPECT_EQ(run("hermite_run -q -t 0.25 -d 0.5", free_particle).err, "");
}

TEST(hermite_run, refuses_what_it_cannot_integrate)
{
    const std::string head_on = body(1, {1, 0, 0}) + body(1, {-1, 0, 0});
    const struct {
        const char* options;
        std::string bodies;
        const char* message;
    } cases[] = {
        {"-a 0", binary, "-a must be above 0"},
        {"-d -1", binary, "-d must be above 0"},
        {"-d 0", binary, "-d must be above 0"},
        {"-D 0", binary, "-D must be above 0"},
        {"-t -1", binary, "-t must not be negative"},
        {"-d 1e-300", binary, "-t is too long"},
        {"", system_of(binary), "merge_chosen_binaries"},
        {"-e 0", head_on,
         "at time 2.22144: its time step has shrunk to nothing; particles that collide need "
         "softening (-e)\n"},
        {"-a 1e-300 -t 0.001", binary, "at time 0: its time step has shrunk to nothing\n"},
        {"-a 1e-17 -t 1 -d 1e13", binary, "at time 0: its time step has shrunk to nothing"},
        {"-e 0", head_on + head_on, "at time 0: its state is not finite"},
    };
    for (const auto& c : cases)
        expect_refusal(concat("hermite_run ", c.options), c.message, system_of(c.bodies));
    expect_refusal("hermite_run", "no snapshot");
}

TEST(dynamics_checks, copy_integrated_snapshots_unchanged)
{
    const std::string snapshot = output_of("hermite_run -t 0.3", system_of(pythagorean));
    EXPECT_EQ(output_of("time_check", snapshot + snapshot), snapshot + snapshot);

    // A particle that comes with no integrator lines starts from zero in each of them.
    const outcome bare =
        run("time_check",
            "(P\n(D\nsystem_time = 0.5\n)D\n(P\n(D\nm = 1\nr = 1 0 0\nv = 0 1 0\n)D\n)P\n)P\n");
    EXPECT_THAT(bare.out,
                HasSubstr("(Dynamics\n  t  =  0\n  m  =  1\n  r  =  1  0  0\n  v  =  0  1  0\n"
                          "  a  =  0  0  0\n  pot  =  0\n  dt =  0\n  R_eff  =  0\n)Dynamics"));
    EXPECT_EQ(bare.err, "_dyn_::scan_dyn_story: reading real time data\nsystem_time = 0.5 ");

    const outcome checked = run("dyn_io_check", snapshot);
    EXPECT_EQ(checked.out, "TESTING put__dyn_:\n" + snapshot + "TESTING pp2()   :\n");
    EXPECT_THAT(checked.err, EndsWith("?\n  ?\n  ?\n  ?\nNormal exit\n"));
}

}  // namespace
}  // namespace quillon
