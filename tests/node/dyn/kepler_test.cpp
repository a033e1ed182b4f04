#include "node/dyn/kepler.h"

#include <cmath>
#include <limits>

#include "support/particles.h"
#include "support/reports.h"

namespace quillon {
namespace {

using testing::HasSubstr;

constexpr real mass = 3;

struct conic {
    const char* name;
    real energy, e, q;
};

constexpr conic ellipse{"ellipse", -1, 0.6, 0.6};
constexpr conic hyperbola{"hyperbola", 1, 2, 1.5};
constexpr conic bound_line{"bound line", -1, 1, 0};
constexpr conic conics[] = {{"circle", -1, 0, 1.5},
                            ellipse,
                            {"needle", -1, 0.9999, 1.5e-4},
                            {"parabola", 0, 1, 0.7},
                            hyperbola,
                            bound_line,
                            {"free line", 0, 1, 0},
                            {"unbound line", 1, 1, 0}};

kepler orbit_on(const conic& shape, real mean_anomaly)
{
    kepler orbit;
    orbit.setup_orbit_from_elements(10, mass, shape.energy, shape.e, shape.q, mean_anomaly);
    orbit.randomize_orbit_orientation();
    return orbit;
}

kepler orbit_through(real total_mass, const vec3& pos, const vec3& vel, real circular_limit = 0)
{
    kepler orbit;
    orbit.circular_binary_limit = circular_limit;
    orbit.set_state(10, total_mass, pos, vel);
    orbit.initialize_from_pos_and_vel();
    return orbit;
}

/// Newton's equations by the classical Runge-Kutta method.
void integrate(vec3& r, vec3& v, real duration)
{
    constexpr int steps = 1000;
    const real h = duration / steps;
    const auto pull = [](const vec3& x) { return -mass * x / cube(length(x)); };
    for (int i = 0; i < steps; ++i) {
        const vec3 a1 = pull(r);
        const vec3 a2 = pull(r + h / 2 * v);
        const vec3 a3 = pull(r + h / 2 * (v + h / 2 * a1));
        const vec3 a4 = pull(r + h * (v + h / 2 * a2));
        r += h * v + h * h / 6 * (a1 + a2 + a3);
        v += h / 6 * (a1 + 2 * a2 + 2 * a3 + a4);
    }
}

TEST(kepler, elements_to_state_and_back)
{
    for (const conic& shape : conics) {
        for (int i = 0; i < 50; ++i) {
            const real phase = random_between(0.05, 3) * (i % 2 ? 1 : -1);
            SCOPED_TRACE(concat(shape.name, " at ", phase));
            const kepler given = orbit_on(shape, phase);
            kepler found = orbit_through(mass, given.rel_pos, given.rel_vel);

            EXPECT_NEAR(found.energy, shape.energy, 1e-12);
            EXPECT_NEAR(found.eccentricity, shape.e, 1e-12);
            EXPECT_NEAR(found.periastron, shape.q, 1e-12);
            EXPECT_EQ(found.period < very_large, shape.energy < 0);
            if (shape.e > 0) {
                EXPECT_NEAR(found.mean_anomaly, phase, 1e-7);
                EXPECT_THAT(found.longitudinal_unit_vector,
                            IsNearVector(given.longitudinal_unit_vector, 1e-9));
            }
            found.initialize_from_elements();
            EXPECT_THAT(found.rel_pos, IsNearVector(given.rel_pos, 1e-7));
            EXPECT_THAT(found.rel_vel, IsNearVector(given.rel_vel, 1e-7));
        }
    }
}

TEST(kepler, predictions_follow_newtons_equations)
{
    set_alternate_tolerance(1e-12);
    for (const bool alternate : {false, true}) {
        set_alternate_solver(alternate);
        for (const conic& shape : conics) {
            for (const real phase : {-2.5, 0.8}) {
                SCOPED_TRACE(concat(shape.name, " at ", phase));
                kepler orbit = orbit_on(shape, phase);
                vec3 r = orbit.rel_pos, v = orbit.rel_vel;
                integrate(r, v, 0.5);
                EXPECT_NEAR(orbit.transform_to_time(10.5), length(r), 1e-9);
                EXPECT_THAT(orbit.rel_pos, IsNearVector(r, 1e-9));
                EXPECT_THAT(orbit.rel_vel, IsNearVector(v, 1e-9));
            }
        }
    }
}

TEST(kepler, reaches_a_radius_at_the_time_it_gives)
{
    for (const conic& shape : conics) {
        if (shape.e == 0) continue;
        for (const int direction : {1, -1}) {
            for (const real factor : {0.9, 1.1}) {
                SCOPED_TRACE(concat(shape.name, ' ', direction, ' ', factor));
                kepler orbit = orbit_on(shape, -direction);
                kepler by_time = orbit;
                const real r = factor * orbit.separation;
                const real t =
                    direction > 0 ? orbit.advance_to_radius(r) : orbit.return_to_radius(r);
                EXPECT_GT(direction * (t - 10), 0);
                EXPECT_NEAR(by_time.transform_to_time(t), r, 1e-9);
                EXPECT_THAT(orbit.rel_pos, IsNearVector(by_time.rel_pos, 1e-9));
                EXPECT_THAT(orbit.rel_vel, IsNearVector(by_time.rel_vel, 1e-9));
            }
        }
    }

    // On the way out, a smaller radius comes after apastron, however many orbits were counted.
    kepler orbit = orbit_on(ellipse, 1 + 1000 * two_pi);
    const real t = orbit.advance_to_radius(0.9 * orbit.separation);
    EXPECT_LT(orbit.true_anomaly, 0);
    EXPECT_THAT(t - 10, testing::AllOf(testing::Gt(orbit.period / 2), testing::Lt(orbit.period)));
}

TEST(kepler, steps_from_one_turning_point_to_the_next)
{
    const captured_errors errors;
    for (const conic& shape : {ellipse, bound_line}) {
        for (const real phase : {-2.0, -1.0, 1.0, 2.0}) {
            kepler orbit = orbit_on(shape, phase);
            const real p = orbit.period;
            const real since_periastron = std::fmod(phase / two_pi + 1, 1) * p;
            const real since_apastron = std::fmod(phase / two_pi + 1.5, 1) * p;
            EXPECT_NEAR(orbit.pred_return_to_periastron(), 10 - since_periastron, 1e-12);
            EXPECT_NEAR(orbit.pred_return_to_apastron(), 10 - since_apastron, 1e-12);
            EXPECT_NEAR(orbit.pred_advance_to_apastron(), 10 - since_apastron + p, 1e-12);

            for (int lap = 1; lap < 50; ++lap) {
                const real passage = 10 - since_periastron + lap * p;
                ASSERT_NEAR(orbit.advance_to_periastron(), passage, 1e-10);
                ASSERT_NEAR(length(orbit.rel_pos), shape.q, 1e-12);
                ASSERT_NEAR(orbit.advance_to_apastron(), passage + p / 2, 1e-10);
                ASSERT_NEAR(length(orbit.rel_pos), 3 - shape.q, 1e-12);
            }
        }
    }
}

TEST(kepler, tolerance_levels_decide_what_is_fatal)
{
    kepler outgoing = orbit_on(hyperbola, 1);
    real slightly_out = 1 + 5e-13, far_out = -1.00001;
    EXPECT_FATAL(check_cosine(outgoing, slightly_out, "here"), "error: cosine out of range");
    EXPECT_FATAL(outgoing.advance_to_periastron(), "outgoing hyperbolic orbit");
    EXPECT_FATAL(keplerseq(1, 1.5), "keplerseq: eccentricity e = 1.5 > 1");

    set_kepler_tolerance_level(1);
    EXPECT_TRUE(check_cosine(outgoing, slightly_out, "here"));
    EXPECT_EQ(slightly_out, 1);
    EXPECT_FATAL(check_cosine(outgoing, far_out, "here"), "error: cosine < -1");
    EXPECT_FATAL(outgoing.return_to_radius(1), "r < periastron");

    set_kepler_tolerance_level(7);
    const kepler at_apastron = orbit_through(2, {1, 0, 0}, {0, 1, 0});
    EXPECT_NEAR(at_apastron.semi_major_axis, 2.0 / 3, 1e-15);
    EXPECT_NEAR(at_apastron.true_anomaly, pi, 1e-7);
    kepler bound = orbit_on(ellipse, 1);
    EXPECT_NEAR(bound.advance_to_radius(100), 10 + (pi - 1) / bound.mean_motion, 1e-12);
}

TEST(kepler, solvers_give_up_at_every_level)
{
    const real nan = std::nan("");
    EXPECT_FATAL(keplerseq(nan, 0.5), "keplerseq: convergence too slow");

    set_kepler_tolerance_level(2);
    const captured_errors errors;
    keplerseq(nan, 0.5);
    keplershypeq(nan, 2);
    solve_roughly(nan, 0.5);
    EXPECT_EQ(lines_of(errors.text()).size(), 4U);
    EXPECT_THAT(errors.text(), HasSubstr("  ecc = 2  MAXITER = 100\n"));
}

/// Near e = 1 and a small anomaly x, how far x is from a root, as a fraction of x: the residual of
/// (1 - e) x + e (x - sin x) = m, or of (e - 1) x + e (sinh x - x) = m, over the slope times x. The
/// series and the long double keep the digits that E - e sin E would lose.
long double relative_miss(real m, real e, real x, bool hyperbolic)
{
    const long double wide_x = x, wide_e = e, gap = hyperbolic ? wide_e - 1 : 1 - wide_e;
    const int sign = hyperbolic ? 1 : -1;
    long double term = wide_x * wide_x * wide_x / 6, tail = 0;
    for (int k = 1; k < 12; ++k) {
        tail += term;
        term *= sign * wide_x * wide_x / ((2 * k + 2) * (2 * k + 3));
    }
    const long double half = hyperbolic ? std::sinh(wide_x / 2) : std::sin(wide_x / 2);
    const long double slope = gap + 2 * wide_e * half * half;
    return std::abs((gap * wide_x + wide_e * tail - m) / (slope * wide_x));
}

TEST(kepler, solves_again_where_newtons_steps_are_lost_in_rounding)
{
    // Trouble would only warn, so that every case below is tried; none may be reported.
    set_kepler_tolerance_level(1);
    const captured_errors errors;

    // Near e = 1 at a small mean anomaly, E - e sin E cancels; the roots were found in 60-digit
    // arithmetic from the same doubles.
    struct equation {
        real m, e;
        bool hyperbolic;
        real root;
    };
    constexpr equation equations[] = {{1e-15, 0.9999999999999999, false, 1.8171193708835873e-05},
                                      {1e-13, 1.0000000000002, true, 8.4338522521105428e-05}};
    for (const equation& q : equations) {
        for (const real side : {1.0, -1.0}) {
            SCOPED_TRACE(concat(side * q.m, ' ', q.e));
            const kepler_solution solution =
                q.hyperbolic ? keplershypeq(side * q.m, q.e) : keplerseq(side * q.m, q.e);
            EXPECT_NEAR(solution.eccentric_anomaly, side * q.root, 1e-15 * q.root);
        }
    }

    // A needle, a = 1e-6 and 1 - e = 1e-10, set up 1e-13 after periastron, as split_stars sets up
    // its orbits: E = 8.197264645339297e-05 and tan(nu/2) = sqrt((1 + e) / (1 - e)) tan(E/2). The
    // separation, a (1 - e cos E), keeps what rounding leaves of 1 - e cos E = 3.5e-9.
    kepler needle;
    needle.setup_orbit_from_elements(0, 2e-5, -10, 0.9999999999, 1, 1e-13, 1);
    EXPECT_NEAR(needle.true_anomaly, 2.7999108529475496, 1e-15 * 2.8);
    EXPECT_NEAR(needle.separation, 3.459757389343213e-15, 1e-7 * 3.46e-15);

    // Every equation in the corner solves. Those that Newton's method settles keep the error its
    // absolute stopping rule leaves; the others are solved again, to rounding.
    int solved_again = 0;
    for (const bool hyperbolic : {false, true}) {
        for (const real gap : {0.0, std::numeric_limits<real>::epsilon(), 1e-15, 1e-14, 1e-13,
                               1e-12, 3e-12, 1e-11}) {
            const real e = hyperbolic ? 1 + gap : 1 - gap;
            for (int i = 0; i < 100; ++i) {
                const real m = 6e-12 * std::pow(1e-7, i / 100.0);
                const kepler_solution solution = hyperbolic ? keplershypeq(m, e) : keplerseq(m, e);
                if (solution.iterations <= 100) continue;
                ++solved_again;
                ASSERT_LT(relative_miss(m, e, solution.eccentric_anomaly, hyperbolic), 1e-15)
                    << m << ' ' << e;
            }
        }
    }
    EXPECT_EQ(errors.text(), "");
    EXPECT_GT(solved_again, 1000);
}

TEST(kepler, nearly_circular_orbits_are_made_circular)
{
    const captured_errors errors;
    const auto with_eccentricity = [](real e) {
        return orbit_through(1, {1, 0, 0}, {e, 1, 0}, 0.01);
    };
    EXPECT_EQ(with_eccentricity(0.0005).eccentricity, 0);
    EXPECT_EQ(errors.text(), "");
    EXPECT_EQ(with_eccentricity(0.005).longitudinal_unit_vector, (vec3{1, 0, 0}));
    EXPECT_THAT(errors.text(), HasSubstr("binary with ecc = 0.005 forced to be circular"));
    EXPECT_NEAR(with_eccentricity(0.02).eccentricity, 0.02, 1e-12);
    // Without a limit, only an eccentricity below 1e-14 counts as rounding noise.
    EXPECT_EQ(orbit_through(1, {1, 0, 0}, {0.98e-14, 1, 0}).eccentricity, 0);
    EXPECT_NEAR(orbit_through(1, {1, 0, 0}, {1.02e-14, 1, 0}).eccentricity, 1.02e-14, 1e-17);
    // A tenth of the limit is the least that is told.
    EXPECT_EQ(with_eccentricity(0.00102).eccentricity, 0);
    EXPECT_THAT(errors.text(), HasSubstr("binary with ecc = 0.00102 forced to be circular"));
}

// At a true anomaly nu, r = p / (1 + e cos nu), and the speed is sqrt(M / p) (e sin nu, 1 + e cos nu)
// along and across the radius. Only where 1 - cos nu falls below 1e-12 is nu taken as 0.
TEST(kepler, a_state_just_past_periastron_keeps_its_anomaly)
{
    const auto anomaly_of = [](real nu) {
        const real e = 0.5;
        const real r = 1 / (1 + e * std::cos(nu));
        return orbit_through(1, {r, 0, 0}, {e * std::sin(nu), 1 + e * std::cos(nu), 0})
            .true_anomaly;
    };
    EXPECT_EQ(anomaly_of(1.4e-6), 0);
    EXPECT_NEAR(anomaly_of(1.43e-6), 1.43e-6, 1e-9);
}

TEST(kepler, rounding_off_a_parabola_or_a_radial_orbit_is_taken_back)
{
    // All at r = 1.3 (3, -4, 12) / 13. The speed of escape from there is sqrt(2M / 1.3); the
    // parabola leaves at cos 0.6 to the radius, so that q = (0.8 r v)^2 / 2M = 0.832 and, as
    // r = 2q / (1 + cos nu), tan(nu/2) = 0.75. Rounding keeps each zero energy and each zero
    // |r x v| some 1e-16 off 0.
    const vec3 r{0.3, -0.4, 1.2}, out = r / 1.3, across{0.8, 0.6, 0};
    struct limiting_orbit {
        const char* name;
        real total_mass;
        vec3 vel;
        real energy, periastron, true_anomaly;
    };
    const limiting_orbit orbits[] = {
        {"parabola", 1, std::sqrt(2 / 1.3) * (0.6 * out + 0.8 * across), 0, 0.832,
         2 * std::atan(0.75)},
        {"free fall", 7, -std::sqrt(14 / 1.3) * out, 0, 0, -std::pow(1.3, 1.5)},
        {"bound fall", 1, -0.7 * r, 0.49 * 1.69 / 2 - 1 / 1.3, 0, 0},
        {"escape", 1, -std::sqrt(2.0) * r, 1.69 - 1 / 1.3, 0, 0},
        // |r x v| = 1.3e-9 is well clear of the rounding of |r| |v|, but 1 - e^2 = h^2 / (M a),
        // some 1e-18, is lost in the rounding of 1: the orbit is taken as the line it nearly is.
        {"nearly a fall", 1, -0.7 * r + 1e-9 * across, 0.49 * 1.69 / 2 - 1 / 1.3, 0, 0},
        // The other way round: a parabola all but radial, 1% across, with |1 - e^2| some 2e-16
        // though the energy, 4e-13, is well clear of the rounding of its terms. It is taken as
        // the parabola, q = (0.01 r v)^2 / 2M = 1.3e-4, and 1 + cos nu = 2q / r.
        {"nearly a parabola", 1,
         std::sqrt(2 / 1.3) * (1 + 2.5e-13) * (std::sqrt(1 - 1e-4) * out + 0.01 * across), 0,
         1.3e-4, std::acos(2e-4 - 1)},
    };
    for (const limiting_orbit& shape : orbits) {
        SCOPED_TRACE(shape.name);
        const vec3& v = shape.vel;
        if (shape.energy == 0) {
            ASSERT_NE(square(v) / 2 - shape.total_mass / 1.3, 0);
        }
        if (shape.periastron == 0) {
            ASSERT_NE(length(cross(r, v)), 0);
        }

        const kepler orbit = orbit_through(shape.total_mass, r, v);
        EXPECT_EQ(orbit.eccentricity, 1);
        EXPECT_NEAR(orbit.periastron, shape.periastron, 1e-14);
        EXPECT_NEAR(orbit.energy, shape.energy, 1e-14);
        EXPECT_EQ(orbit.energy == 0, shape.energy == 0);
        EXPECT_EQ(orbit.angular_momentum == 0, shape.periastron == 0);
        const real a = shape.total_mass / (2 * std::abs(shape.energy));
        const real period = shape.energy < 0 ? two_pi * std::sqrt(cube(a)) : very_large;
        EXPECT_NEAR(orbit.period, period, 1e-12 * period);
        if (shape.true_anomaly != 0) {
            EXPECT_NEAR(orbit.true_anomaly, shape.true_anomaly, 1e-14);
        }
    }

    // 18 times as far from the parabola, |1 - e^2| is 3.6e-15, just above 16 roundings of 1: the
    // orbit is kept as the hyperbola that it is.
    const kepler kept = orbit_through(
        1, r, std::sqrt(2 / 1.3) * (1 + 4.5e-12) * (std::sqrt(1 - 1e-4) * out + 0.01 * across));
    EXPECT_NEAR(kept.energy, 2 * 4.5e-12 / 1.3, 1e-15);

    // The times of periastron, from now at 10. The parabola passed it sqrt(2 q^3 / M) (D + D^3/3)
    // ago, D = tan(nu/2) (Barker's equation). Falling freely from rest at infinity,
    // r^3 = 9 M t^2 / 2: the pair meets in sqrt(2 r^3 / 9M).
    const kepler parabola = orbit_through(1, r, orbits[0].vel);
    EXPECT_NEAR(parabola.time_of_periastron_passage,
                10 - std::sqrt(2 * cube(0.832)) * (0.75 + cube(0.75) / 3), 1e-13);
    const kepler fall = orbit_through(7, r, orbits[1].vel);
    EXPECT_NEAR(fall.time_of_periastron_passage, 10 + std::sqrt(2 * cube(1.3) / 63), 1e-13);
}

TEST(kepler, a_needle_at_periastron_stays_bound)
{
    // a = 1 and e = 1 - 2e-13 about a unit mass, at periastron: r = a (1 - e) and
    // v = sqrt((1 + e) / r). The two terms of the energy, v^2/2 and M/r, are 5e12, and their last
    // place is 1e-3; so the energy, -M/2a, is known to some parts in a thousand. Allow 1% for it
    // and for a, 1.5% for the period, 2 pi sqrt(a^3 / M).
    clear_alternate_solver();
    const real q = 1.9995116673499069e-13;
    const kepler needle = orbit_through(1, {q, 0, 0}, {0, 3162663.7917374354, 0});
    EXPECT_NEAR(needle.energy, -0.5, 0.005);
    EXPECT_NEAR(needle.period, two_pi, 0.015 * two_pi);
    EXPECT_NEAR(1 - needle.eccentricity, q, 0.01 * q);

    // Half a period on, at apastron, 2a, where the separation hardly changes with the time.
    kepler orbit = needle;
    EXPECT_NEAR(orbit.transform_to_time(10 + pi), 2, 0.04);
    // A period on, back by periastron. How near depends on the period: a time t from periastron
    // the pair falls almost radially, with r^3 below 9 M t^2 / 2, and t may be 1.5% of 2 pi.
    EXPECT_LT(orbit.transform_to_time(10 + two_pi), 0.35);
    // By the orbit's own period it is at periastron again; 1e-10 of a period later, for which
    // q << r << a, it has fallen out that way.
    orbit = needle;
    const real t = 1e-10 * needle.period;
    EXPECT_NEAR(orbit.transform_to_time(10 + needle.period + t), std::cbrt(4.5 * t * t), 1e-10);
}

TEST(kepler, a_fixed_inclination_saves_one_draw)
{
    kepler orbit = orbit_on(ellipse, 1);
    EXPECT_EQ(get_draw_count(), 3);
    orbit.randomize_orbit_orientation(-1);
    EXPECT_EQ(get_draw_count(), 5);
    EXPECT_THAT(cross(orbit.rel_pos, orbit.rel_vel),
                IsNearVector(vec3{0, 0, -orbit.angular_momentum}, 1e-14));
}

}  // namespace
}  // namespace quillon
