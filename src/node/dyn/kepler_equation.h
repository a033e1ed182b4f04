#pragma once

#include <string_view>

#include "std/real.h"

// Kepler's equation for each kind of conic, and how the orbit code treats numerical trouble.
// Angles are in radians.

namespace quillon {

/// 0, the default: every trouble is fatal. 1: troubles are warnings, and a cosine that is a rounding
/// error out of range is repaired. 2: every cosine is repaired. Other numbers give the nearest level.
void set_kepler_tolerance_level(int level);
int get_kepler_tolerance_level();

/// Whether to report each cosine repaired at level 2, and each orbit forced to be circular.
void set_kepler_warnings(bool wanted);
bool get_kepler_warnings();

/// Whether elliptic orbits are predicted with the quicker and rougher solve_roughly.
void set_alternate_solver(bool wanted);
void clear_alternate_solver();
bool get_alternate_solver();

/// The residual at which solve_roughly stops; 1e-6 unless set.
void set_alternate_tolerance(real tolerance);
void reset_alternate_tolerance();
real get_alternate_tolerance();

/// Returns the four settings above to their values at the start of a program.
void reset_kepler_settings();

/// Fatal at tolerance level 0, else a warning.
void report_kepler_trouble(std::string_view message);

/// The positive sine; 0 for a cosine out of range.
real sin_from_cos(real c);

/// The same angle in [-pi, pi).
real reduced_angle(real angle);

struct kepler_solution {
    /// For e = 1, a radial orbit, it repeats the eccentric anomaly.
    real true_anomaly = 0;
    /// Or its hyperbolic counterpart.
    real eccentric_anomaly = 0;
    /// Above 100 where the equation had to be solved again.
    int iterations = 0;
};

// An eccentricity out of range is fatal. Where Newton's method does not settle, as near e = 1 at a
// small mean anomaly, the equation is solved again in a form that does not cancel there; only if
// that fails too is it given up, as trouble.

/// For 0 <= e <= 1; the mean anomaly is reduced first.
kepler_solution keplerseq(real mean_anomaly, real e);

/// For e >= 1.
kepler_solution keplershypeq(real mean_anomaly, real e);

/// Barker's equation; returns the tangent of half the true anomaly.
real solve_parabolic_equation(real mean_anomaly);

/// The eccentric anomaly of an ellipse, to the alternate tolerance.
real solve_roughly(real mean_anomaly, real e);

}  // namespace quillon
