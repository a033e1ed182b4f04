#pragma once

#include <string_view>

#include "std/real.h"

// The distributions of the orbits of young binaries, in solar masses, solar radii and days.

namespace quillon {

enum class mass_ratio_distribution { Unknown_qf = -1, Equal_q, Flat_q, Power_Law, Hogeveen };

enum class semimajor_axis_distribution {
    Unknown_smaf = -1,
    Equal_sma,
    Power_Law,
    Duquennoy_Mayor,
    Eggleton,
};

enum class eccentricity_distribution { Unknown_eccf, Equal_ecc, Power_Law, Thermal_Distribution };

/// The "Equal" kinds give the lower limit, and only Power_Law uses the exponent.
template <class Kind>
struct distribution {
    Kind kind;
    real lower = 0;
    real upper = 0;
    real exponent = 0;
};

std::string_view mass_ratio_type_string(mass_ratio_distribution kind);
std::string_view semimajor_axis_type_string(semimajor_axis_distribution kind);
std::string_view eccentricity_type_string(eccentricity_distribution kind);

// Any text but a kind's exact name ends the program with status 1.
mass_ratio_distribution extract_mass_ratio_type_string(std::string_view name);
semimajor_axis_distribution extract_semimajor_axis_type_string(std::string_view name);
eccentricity_distribution extract_eccentricity_type_string(std::string_view name);

// So does an unknown kind, an unusable fixed value, or a range that the distribution doesn't reach.
real get_random_mass_ratio(const distribution<mass_ratio_distribution>& law);
real get_random_semimajor_axis(const distribution<semimajor_axis_distribution>& law, real m1,
                               real m2);
real get_random_eccentricity(const distribution<eccentricity_distribution>& law);

/// From dN/dq ~ (1 + q)^-4, for q up to 1.
real hogeveen_mass_ratio(real q_min, real q_max);

/// From a Gaussian in log P (Duquennoy & Mayor 1991).
real duquennoy_mayor_semimajor_axis(real a_min, real a_max, real total_mass);

/// From P = 50000 m1^-2.5 (u / (1 - u))^3.3, with u uniform.
real eggleton_semimajor_axis(real a_min, real a_max, real m1, real m2);

// Kepler's third law.
real period_to_semimajor_axis(real period, real m1, real m2);
real semimajor_axis_to_period(real a, real m1, real m2);

}  // namespace quillon
