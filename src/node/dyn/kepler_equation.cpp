#include "node/dyn/kepler_equation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>

#include "std/errors.h"
#include "std/maths.h"
#include "std/text.h"

namespace quillon {

namespace {

constexpr int max_iterations = 100;
constexpr real default_alternate_tolerance = 1e-6;

struct solver_settings {
    int tolerance_level = 0;
    bool warnings = false;
    bool alternate_solver = false;
    real alternate_tolerance = default_alternate_tolerance;
};

solver_settings settings;

/// Newton's method, until two steps were tiny and one more was taken. A count above max_iterations
/// means that it gave up.
template <class Step>
kepler_solution iterate_from(real anomaly, Step step_at)
{
    constexpr real tiny_step = 1e-12;
    int iterations = 0;
    real step = 1;
    for (int countdown = 2; countdown > 0 && iterations <= max_iterations; ++iterations) {
        if (std::abs(step) < tiny_step) --countdown;
        step = step_at(anomaly);
        anomaly += step;
    }
    return {anomaly, anomaly, iterations};
}

/// 1/3!, 1/5!, ... 1/21!: x - sin x is x^3 times the sum of c_k (-x^2)^k, and sinh x - x is x^3
/// times the sum of c_k (x^2)^k. Below |x| = 1 the first term left out is under 1e-21 of the sum.
constexpr auto odd_tail_coefficients = [] {
    std::array<real, 10> c{1.0 / 6};
    for (std::size_t k = 1; k < c.size(); ++k)
        c[k] = c[k - 1] / static_cast<real>((2 * k + 2) * (2 * k + 3));
    return c;
}();

/// x - sin x, without losing the digits that cancel when x is small.
real sine_shortfall(real x)
{
    if (std::abs(x) >= 1) return x - std::sin(x);
    return cube(x) * polynomial(-x * x, odd_tail_coefficients);
}

/// sinh x - x, likewise.
real sinh_excess(real x)
{
    if (std::abs(x) >= 1) return std::sinh(x) - x;
    return cube(x) * polynomial(x * x, odd_tail_coefficients);
}

constexpr real few_roundings = 8 * std::numeric_limits<real>::epsilon();

/// The root of an increasing function between low and high, where its sign changes, by Newton's
/// method from `start`; a step that would leave the bracket halves it instead. It ends with a
/// Newton step of a few roundings, or with a bracket of two; empty if neither comes in
/// max_bracketed_steps, or if it meets a value that is not a number.
template <class Residual, class Slope>
std::optional<real> bracketed_root(real start, real low, real high, Residual residual, Slope slope,
                                   int& steps)
{
    constexpr int max_bracketed_steps = 200;
    real x = start;
    for (int step = 1; step <= max_bracketed_steps; ++step) {
        steps += 1;
        const real r = residual(x);
        if (std::isnan(r)) return {};
        if (r == 0) return x;
        (r < 0 ? low : high) = x;
        real next = x - r / slope(x);
        if (next >= low && next <= high) {
            if (std::abs(next - x) <= few_roundings * std::abs(x)) return next;
        } else {
            next = low + (high - low) / 2;
            if (high - low <= 2 * std::numeric_limits<real>::epsilon() * high) return next;
        }
        x = next;
    }
    return {};
}

/// Solves E - e sin E = m as (1 - e) E + e (E - sin E) = m, whose terms don't cancel near e = 1.
/// The root lies between |m|, where the left side falls short by e sin |m|, and the least of pi,
/// |m| / (1 - e) and the cube root of 12 |m| / e, since E - sin E >= E^3 / 12 up to pi. The left
/// side is convex there, so that Newton's method from the top stays in the bracket.
std::optional<real> solve_ellipse_without_cancellation(real m, real e, int& steps)
{
    const real size = std::abs(m), gap = 1 - e;
    const std::optional<real> root = bracketed_root(
        std::min({pi, size / gap, std::cbrt(12 * size / e)}), size, pi,
        [&](real x) { return gap * x + e * sine_shortfall(x) - size; },
        [&](real x) { return gap + 2 * e * square(std::sin(x / 2)); }, steps);
    if (!root) return {};
    return std::copysign(*root, m);
}

/// Solves e sinh H - H = m as e (sinh H - H) + (e - 1) H = m. The root lies above asinh(|m| / e),
/// which for a large |m| it equals to rounding, so that the bracket starts a little lower. It lies
/// below |m| / (e - 1), the cube root of 6 |m| / e, and, as sinh H - H >= e^H / 4 from H = 3 on,
/// the larger of 3 and log(4 |m| / e).
std::optional<real> solve_hyperbola_without_cancellation(real m, real e, int& steps)
{
    const real size = std::abs(m), gap = e - 1;
    const real high = std::min(
        {size / gap, std::cbrt(6 * size / e), std::max(3.0, std::log(size / e) + std::log(4.0))});
    const real low = std::min((1 - few_roundings) * std::asinh(size / e), high);
    const std::optional<real> root = bracketed_root(
        high, low, high, [&](real x) { return e * sinh_excess(x) + gap * x - size; },
        [&](real x) { return gap + 2 * e * square(std::sinh(x / 2)); }, steps);
    if (!root) return {};
    return std::copysign(*root, m);
}

}  // namespace

void set_kepler_tolerance_level(int level)
{
    settings.tolerance_level = std::clamp(level, 0, 2);
}

int get_kepler_tolerance_level()
{
    return settings.tolerance_level;
}

void set_kepler_warnings(bool wanted)
{
    settings.warnings = wanted;
}

bool get_kepler_warnings()
{
    return settings.warnings;
}

void set_alternate_solver(bool wanted)
{
    settings.alternate_solver = wanted;
}

void clear_alternate_solver()
{
    set_alternate_solver(false);
}

bool get_alternate_solver()
{
    return settings.alternate_solver;
}

void set_alternate_tolerance(real tolerance)
{
    settings.alternate_tolerance = tolerance;
}

void reset_alternate_tolerance()
{
    set_alternate_tolerance(default_alternate_tolerance);
}

real get_alternate_tolerance()
{
    return settings.alternate_tolerance;
}

void reset_kepler_settings()
{
    settings = {};
}

void report_kepler_trouble(std::string_view message)
{
    if (settings.tolerance_level == 0) fatal_error(message);
    print_warning(message);
}

real sin_from_cos(real c)
{
    const real gap = 1 - std::abs(c);
    if (gap <= 0) return 0;
    return std::sqrt(gap > 1e-12 ? 1 - c * c : 2 * gap);
}

real reduced_angle(real angle)
{
    return angle - two_pi * std::floor((angle + pi) / two_pi);
}

kepler_solution keplerseq(real mean_anomaly, real e)
{
    if (e < 0 || e > 1)
        exit_with_message(concat("keplerseq: eccentricity e = ", e, e < 0 ? " < 0" : " > 1"));
    const real m = reduced_angle(mean_anomaly);
    if (m == 0) return {};

    kepler_solution solution = iterate_from(m, [&](real x) {
        return std::clamp(-(x - e * std::sin(x) - m) / (1 - e * std::cos(x)), -1.0, 1.0);
    });
    if (solution.iterations > max_iterations) {
        // Near e = 1 and E = 0, E - e sin E cancels, and the steps are rounding noise.
        if (const std::optional<real> root =
                solve_ellipse_without_cancellation(m, e, solution.iterations))
            solution.eccentric_anomaly = solution.true_anomaly = *root;
        else
            report_kepler_trouble("keplerseq: convergence too slow");
    }
    if (e < 1)
        solution.true_anomaly =
            2 * std::atan(std::sqrt((1 + e) / (1 - e)) * std::tan(solution.eccentric_anomaly / 2));
    return solution;
}

kepler_solution keplershypeq(real mean_anomaly, real e)
{
    if (e < 1) exit_with_message(concat("keplershypeq: eccentricity e = ", e, " < 1"));
    if (mean_anomaly == 0) return {};

    kepler_solution solution = iterate_from(inverse_sinh(mean_anomaly / e), [&](real x) {
        const real slope = e * std::cosh(x) - 1;
        const real step = -(e * std::sinh(x) - x - mean_anomaly) / slope;
        return slope < 1 ? std::clamp(step, -1.0, 1.0) : step;
    });
    if (solution.iterations > max_iterations) {
        if (const std::optional<real> root =
                solve_hyperbola_without_cancellation(mean_anomaly, e, solution.iterations)) {
            solution.eccentric_anomaly = solution.true_anomaly = *root;
        } else {
            std::cerr << "keplershypeq:  mean_an = " << mean_anomaly << "  ecc = " << e
                      << "  MAXITER = " << max_iterations << '\n';
            report_kepler_trouble("keplershypeq: convergence too slow");
        }
    }
    if (e > 1)
        solution.true_anomaly =
            2 * std::atan(std::sqrt((e + 1) / (e - 1)) * std::tanh(solution.eccentric_anomaly / 2));
    return solution;
}

real solve_parabolic_equation(real mean_anomaly)
{
    // The one real root of D + D^3 / 3 = M.
    return 2 * std::sinh(std::asinh(1.5 * mean_anomaly) / 3);
}

real solve_roughly(real mean_anomaly, real e)
{
    const real m = reduced_angle(mean_anomaly);
    real x = m + (m < 0 ? -0.94 : 0.94) * e;
    for (int i = 0; i < max_iterations; ++i) {
        const real residual = x - e * std::sin(x) - m;
        if (std::abs(residual) <= settings.alternate_tolerance) return x;
        x -= residual / (1 - e * std::cos(x));
    }
    report_kepler_trouble("alternate kepler solver: convergence too slow");
    return x;
}

}  // namespace quillon
