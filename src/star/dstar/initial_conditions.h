#pragma once

#include "node/node.h"
#include "star/dstar/distributions.h"
#include "std/mass_function.h"

namespace quillon {

/// A binary at birth, in solar masses and radii.
struct zero_age_binary {
    real m_prim = 0;
    real m_sec = 0;
    real semi_major_axis = 0;
    real eccentricity = 0;
};

struct initial_distributions {
    distribution<mass_function_kind> primary_mass{mass_function_kind::Power_Law, 0.1, 100, -2.35};
    /// A lower limit of 0 or less keeps the secondary above the lowest primary mass.
    distribution<mass_ratio_distribution> mass_ratio{mass_ratio_distribution::Flat_q, 0, 1, 0};
    distribution<semimajor_axis_distribution> semi_major_axis{
        semimajor_axis_distribution::Power_Law, 0, 1e6, -1};
    distribution<eccentricity_distribution> eccentricity{
        eccentricity_distribution::Thermal_Distribution, -1, 1, 0};
};

/// The lower limit of the semi-major axis, raised so that the new stars don't touch at periastron.
/// A circular orbit keeps any positive limit.
real minimum_semimajor_axis(real m1, real m2, real e, real a_min);

/// Draws the primary mass, the mass ratio, the eccentricity and the semi-major axis, in this order.
/// An eccentricity that leaves no room for an orbit is drawn again; stars for which none does are a
/// fatal error.
zero_age_binary draw_random_binary(const initial_distributions& laws);

/// To standard output.
void print_initial_distributions(const initial_distributions& laws);

/// Gives a leaf two plain daughters: "1a" with the mass of node 1, and "1b" with q times it.
void make_binary_components(node& leaf, real q);

/// Splits this fraction of the root's daughters, evenly spaced, with mass ratios between q_limit
/// and 1.
void add_secondaries(node& root, real fraction, real q_limit);

}  // namespace quillon
