/*
 * Draws the birth elements of random binaries, reports the laws in use, and turns leaves of a tree
 * into pairs. The order of the draws matters, because each result narrows the next: the primary
 * mass can set the lowest mass ratio, and both masses with the eccentricity set the smallest axis.
 * Limits are adjusted on copies, so one set of laws serves many binaries. The tree functions keep
 * a parent's mass equal to the sum of its daughters' masses.
 */
#include "star/dstar/initial_conditions.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "node/labels.h"
#include "node/tree_edit.h"
#include "physics/stellar_formulas.h"
#include "std/errors.h"
#include "std/random.h"

namespace quillon {

namespace {

/// Lowers an upper limit of 1 to about where the primary fills the widest orbit's periastron. This
/// only saves draws, so it may be generous: for the thermal law it bounds the square of e.
distribution<eccentricity_distribution> eccentricities_for(const initial_distributions& laws,
                                                           real m_prim)
{
    auto law = laws.eccentricity;
    // An upper limit below 1 is kept as given, and the Equal law returns its lower limit, so
    // neither has anything to cut.
    if (law.upper < 1 || law.kind == eccentricity_distribution::Equal_ecc) return law;
    // If the widest axis is 100 times the primary's radius, the limit is 0.99, or about 0.995
    // after the root for the thermal law. The clamp gives 0 when the star is larger than the
    // widest orbit.
    real limit = std::clamp(1 - zams_radius(m_prim) / laws.semi_major_axis.upper, 0.0, 1.0);
    if (law.kind == eccentricity_distribution::Thermal_Distribution) limit = std::sqrt(limit);
    // Keeps the range from turning inside out when the lower limit is above the estimate;
    // draw_random_binary then rejects what doesn't fit.
    law.upper = std::max(limit, law.lower);
    return law;
}

enum class shown_limits { none, fixed_value, range };

template <class Kind>
void print_distribution(std::string_view heading, std::string_view name,
                        const distribution<Kind>& law, shown_limits shown)
{
    std::cout << "    -" << heading << " is " << name;
    if (law.kind == Kind::Power_Law) std::cout << " with exponent " << law.exponent;
    if (shown == shown_limits::fixed_value) std::cout << " with value " << law.lower;
    if (shown == shown_limits::range)
        std::cout << "\n                      between " << law.lower << " and " << law.upper;
    std::cout << '\n';
}

shown_limits fixed_or_range(bool fixed)
{
    return fixed ? shown_limits::fixed_value : shown_limits::range;
}

}  // namespace

real minimum_semimajor_axis(real m1, real m2, real e, real a_min)
{
    // A limit of 0 on a circular orbit falls through to the contact distance, so the axis can't
    // start from 0.
    if (e <= 0 && a_min > 0) return a_min;
    // Periastron is a(1 - e): two stars of radius 1 at e = 0.5 need an axis of 2 / 0.5 = 4. The
    // caller must rule out an e of 1 or more, for which this has no meaning.
    return std::max(a_min, (zams_radius(m1) + zams_radius(m2)) / (1 - e));
}

zero_age_binary draw_random_binary(const initial_distributions& laws)
{
    const auto& masses = laws.primary_mass;
    const real m_prim =
        get_random_stellar_mass(masses.lower, masses.upper, masses.kind, masses.exponent);

    auto ratios = laws.mass_ratio;
    // With a lowest primary mass of 0.1 and a primary of 2, the ratio starts at 0.05, which keeps
    // the secondary at 0.1 or more.
    if (ratios.lower <= 0) ratios.lower = masses.lower / m_prim;
    const real m_sec = get_random_mass_ratio(ratios) * m_prim;
    // Written as a negation so that a NaN mass fails too.
    if (!(m_prim > 0 && m_sec > 0))
        fatal_error("the limits of the primary mass and the mass ratio must give positive masses");

    const auto eccentricities = eccentricities_for(laws, m_prim);
    constexpr int max_draws = 1'000'000;
    // Only the eccentricity is drawn again, so the masses keep their distribution, while tight
    // limits on the axis favour rounder orbits. The cap on the draws turns an impossible request
    // into an error instead of an endless loop.
    for (int count = 0; count < max_draws; ++count) {
        const real e = get_random_eccentricity(eccentricities);
        auto axes = laws.semi_major_axis;
        axes.lower = minimum_semimajor_axis(m_prim, m_sec, e, axes.lower);
        // Both tests are needed: for e above 1 the contact distance is negative, and the axis
        // limit alone would let it pass.
        if (e < 1 && axes.lower <= axes.upper)
            return {m_prim, m_sec, get_random_semimajor_axis(axes, m_prim, m_sec), e};
    }
    fatal_error(
        concat("the limits of the semi-major axis and the eccentricity leave no room for stars of ",
               m_prim, " and ", m_sec, " solar masses"));
}

void print_initial_distributions(const initial_distributions& laws)
{
    std::cout << "Use the following initial distribution functions:\n";

    const auto& masses = laws.primary_mass;
    print_distribution("Mass function", mass_function_name(masses.kind), masses,
                       fixed_or_range(masses.kind == mass_function_kind::Equal_Mass));

    const auto& ratios = laws.mass_ratio;
    const bool fixed_ratio = ratios.kind == mass_ratio_distribution::Equal_q;
    const bool flat_ratio = ratios.kind == mass_ratio_distribution::Flat_q;
    print_distribution(
        "mass-ratio distribution", mass_ratio_type_string(ratios.kind), ratios,
        fixed_ratio || flat_ratio ? fixed_or_range(fixed_ratio) : shown_limits::none);

    const auto& axes = laws.semi_major_axis;
    print_distribution("Semi-major axis distribution", semimajor_axis_type_string(axes.kind), axes,
                       fixed_or_range(axes.kind == semimajor_axis_distribution::Equal_sma));

    auto shapes = laws.eccentricity;
    // A negative lower limit, such as the default of -1, is shown as 0.
    shapes.lower = std::max(shapes.lower, 0.0);
    print_distribution("eccenctriciy distribution", eccentricity_type_string(shapes.kind), shapes,
                       fixed_or_range(shapes.kind == eccentricity_distribution::Equal_ecc));
}

void make_binary_components(node& leaf, real q)
{
    daughter_appender pair(leaf);
    node& first = pair.append(make_node<node>());
    node& second = pair.append(make_node<node>());
    // The leaf's mass is still that of the primary here, so both daughters must be set before the
    // secondary is added to it. A leaf of mass 2 with q = 0.5 gets daughters of 2 and 1 and ends
    // at 3.
    first.set_mass(leaf.get_mass());
    second.set_mass(q * leaf.get_mass());
    leaf.add_mass(second.get_mass());

    // This comes before the daughters are named, since their names are built on the leaf's. A leaf
    // with a negative index keeps the name it has.
    if (leaf.get_index() >= 0) name_from_index(leaf);
    first.set_name(leaf.get_name() + 'a');
    second.set_name(leaf.get_name() + 'b');
}

void add_secondaries(node& root, real fraction, real q_limit)
{
    real due = 0;
    real total_mass = 0;
    for (node& daughter : daughters(root)) {
        // The fractions add up until a whole binary is due, and the remainder carries over. With
        // 0.75 the sum runs 0.75, 1.5, 1.25, 1, so the second, third and fourth of every four
        // daughters are split.
        due += fraction;
        if (due >= 1) {
            due -= 1;
            make_binary_components(daughter, random_between(q_limit, 1));
        }
        // Read after the split, so that the root's total includes the new secondary.
        total_mass += daughter.get_mass();
    }
    root.set_mass(total_mass);
}

}  // namespace quillon
