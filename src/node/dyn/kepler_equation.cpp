#include "node/dyn/kepler_equation.h"

#include <algorithm>
#include <cmath>
#include <iostream>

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
    if (solution.iterations > max_iterations)
        report_kepler_trouble("keplerseq: convergence too slow");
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
        std::cerr << "keplershypeq:  mean_an = " << mean_anomaly << "  ecc = " << e
                  << "  MAXITER = " << max_iterations << '\n';
        report_kepler_trouble("keplershypeq: convergence too slow");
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
