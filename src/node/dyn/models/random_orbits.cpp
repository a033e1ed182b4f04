/*
 * Draws random orbits for the pairs directly under the root. For each pair an orbit_drawer turns
 * the limits, given as angular momentum, axis or energy, into an eccentricity and a binding energy
 * per unit of reduced mass, and set_binary_orbit then places the daughters. Where a minimum
 * separation applies, whole orbits are drawn again until one passes. The builders check with
 * is_pair before they make a drawer, since its constructor follows the links to both daughters.
 */
#include "node/dyn/models/random_orbits.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "node/dyn/models/pairs.h"
#include "node/labels.h"
#include "node/tree_search.h"
#include "physics/orbits.h"
#include "physics/stellar_formulas.h"
#include "std/errors.h"
#include "std/random.h"
#include "std/text.h"

namespace quillon {

namespace {

constexpr std::string_view illegal_momentum = "gen_binaries: Illegal limits on angular momentum";
constexpr std::string_view illegal_axis = "gen_binaries: Illegal limits on semi major axis";

struct drawn_orbit {
    real eccentricity;
    /// Per unit of reduced mass.
    real binding_energy;
};

struct ellipse {
    real e;
    real a;

    real periastron() const { return (1 - e) * a; }
    real semi_latus_rectum() const { return (1 - e * e) * a; }
    // Each bound is loosened by the eccentricity: with e = 0.5, limits of 2 and 10 let through
    // axes between 1 and 15.
    bool reaches(real inner, real outer) const
    {
        return a > (1 - e) * inner && a < (1 + e) * outer;
    }
};

template <class Draw, class Test>
ellipse draw_until(Draw draw, Test acceptable, std::string_view failure)
{
    // Bounds the loop where no orbit can pass. A rejected try loses its eccentricity too, so the
    // accepted ones lean towards the values that pass more easily.
    constexpr int most_tries = 5'000'000;
    for (int tries = 0; tries < most_tries; ++tries)
        if (const ellipse orbit = draw(); acceptable(orbit)) return orbit;
    fatal_error(failure);
}

real draw_log_uniform(real from, real to)
{
    // From 1 to 100, a random 0.5 gives 10. Equal limits give back that value but still use up a
    // random number.
    return from * std::pow(to / from, random_between(0, 1));
}

/// Draws the orbit of one pair.
class orbit_drawer {
public:
    // Keeps references to the daughters and to the limits, so it must not outlive either.
    orbit_drawer(const dyn& pair, const orbit_limits& wanted, companion_kind companion)
        : first(*pair.get_first_daughter()),
          second(*first.get_next_sister()),
          mass(pair.get_mass()),
          limits(wanted),
          is_star(companion == companion_kind::star)
    {
    }

    drawn_orbit draw() const
    {
        if (limits.type == limit_type::binding_energy) return by_energy();
        const ellipse orbit =
            limits.type == limit_type::angular_momentum ? by_angular_momentum() : by_axis();
        // The same M / 2a that set_binary_orbit expects, so an infinite axis would give 0 and be
        // refused there.
        return {orbit.e, 0.5 * mass / orbit.a};
    }

private:
    drawn_orbit by_energy() const
    {
        const real e = thermal_eccentricity(0, limits.max_eccentricity);
        const real energy = draw_log_uniform(limits.lower, limits.upper);
        // Kind 1 limits the energy of the pair itself, and kind 3 that energy over the total mass;
        // any other kind is already per unit of reduced mass. For two bodies of mass 1, a drawn
        // energy of 1 becomes 2 for kind 1, 4 for kind 3 and stays 1 otherwise.
        const real reduced_mass = first.get_mass() * second.get_mass() / mass;
        if (limits.kind == 1) return {e, energy / reduced_mass};
        if (limits.kind == 3) return {e, energy * mass / reduced_mass};
        return {e, energy};
    }

    ellipse by_angular_momentum() const
    {
        // Without a minimum separation the first draw stands, and neither unit scales nor masses
        // above 0 are asked for.
        if (limits.kind != 2) return with_momentum_from(limits.lower);

        // No orbit with less angular momentum than the circle at this radius stays outside it.
        const real closest = minimum_separation();
        // Squared angular momentum is the semi-latus rectum times the mass. With a mass of 2 and a
        // closest separation of 0.5, the upper limit has to be above 1.
        if (square(limits.upper) <= closest * mass) {
            if (is_star)
                std::cerr << "upper = " << limits.upper
                          << ",  a_min*m_total*(1-pow(ecc, 2)) = " << closest * mass << '\n';
            fatal_error(illegal_momentum);
        }
        const real lower = is_star ? std::max(limits.lower, closest) : limits.lower;
        const auto is_wide_enough = [&](const ellipse& orbit) {
            return is_star ? orbit.periastron() > lower : orbit.semi_latus_rectum() > closest;
        };
        return draw_until([&] { return with_momentum_from(lower); }, is_wide_enough,
                          illegal_momentum);
    }

    ellipse by_axis() const
    {
        if (limits.kind >= 2) return is_star ? separated_stars() : separated_planet();
        ellipse orbit = with_axis_between(limits.lower, limits.upper);
        // Converting after the draw keeps the spread even in the logarithm, as it multiplies each
        // axis by the same factor.
        if (is_star && star_scales.size_scale > 0) orbit.a = length_solar_to_nbody(orbit.a);
        return orbit;
    }

    ellipse separated_stars() const
    {
        constexpr real least_binding_energy = 10;
        const real closest = minimum_separation();
        // The widest axis that still binds the pair with 10 per unit of reduced mass: 0.05 for a
        // mass of 1. An upper limit that is no wider than the closest separation is passed over,
        // and this value stands alone.
        real a_max = 0.5 * mass / least_binding_energy;
        if (limits.upper > closest) a_max = std::min(a_max, limits.upper);
        const real a_min = std::max(limits.lower, closest);
        // Stops here with the two values shown, as no axis could lie between them.
        if (a_max <= a_min) {
            std::cerr << "a_max = " << a_max << ",  a_min = " << a_min << '\n';
            fatal_error(illegal_axis);
        }
        const auto is_wide_enough = [&](const ellipse& orbit) {
            if (limits.kind == 2) return orbit.semi_latus_rectum() > a_min;
            return orbit.periastron() > a_min && orbit.reaches(a_min, a_max);
        };
        return draw_until([&] { return with_axis_between(a_min, a_max); }, is_wide_enough,
                          illegal_axis);
    }

    ellipse separated_planet() const
    {
        const real closest = minimum_separation();
        // The semi-latus rectum is at most the axis, so no draw could pass; this saves millions of
        // vain tries.
        if (limits.upper <= closest) fatal_error(illegal_axis);
        const auto is_wide_enough = [&](const ellipse& orbit) {
            return orbit.semi_latus_rectum() > closest &&
                   (limits.kind == 2 || orbit.reaches(limits.lower, limits.upper));
        };
        // Unlike for stars, the draw spans the limits as given, and axes that are too small are
        // left to the test.
        return draw_until([&] { return with_axis_between(limits.lower, limits.upper); },
                          is_wide_enough, illegal_axis);
    }

    /// The range of the draw is as wide, in the logarithm, as that of the limits.
    ellipse with_momentum_from(real lowest) const
    {
        const real e = thermal_eccentricity(0, limits.max_eccentricity);
        // A raised lowest value moves the top as well: limits of 1 and 10 with a lowest of 2 give
        // 2 to 20.
        const real momentum = lowest * draw_log_uniform(1, limits.upper / limits.lower);
        return {e, square(momentum) / ((1 - e * e) * mass)};
    }

    ellipse with_axis_between(real lowest, real highest) const
    {
        const real e = thermal_eccentricity(0, limits.max_eccentricity);
        return {e, draw_log_uniform(lowest, highest)};
    }

    /// In N-body units.
    real minimum_separation() const
    {
        // The separations are worked out in solar masses and radii, so both scales have to be
        // known.
        if (star_scales.mass_scale <= 0 || star_scales.size_scale <= 0)
            fatal_error("gen_binaries: a minimum separation needs a snapshot with unit scales");
        if (first.get_mass() <= 0 || second.get_mass() <= 0)
            fatal_error("gen_binaries: a minimum separation needs masses above 0");
        // The two functions differ in their unit: the one for stars gives solar radii, the one for
        // planets N-body lengths.
        return is_star ? length_solar_to_nbody(minimum_binary_separation(first, second))
                       : planet_minimum_separation(first, second);
    }

    // Has to be declared ahead of second, which the constructor finds through it.
    const dyn& first;
    const dyn& second;
    real mass;
    const orbit_limits& limits;
    bool is_star;
};

/// Warns of a group that is no pair.
bool is_pair(const dyn& n)
{
    const int members = count_daughters(n);
    // A leaf is skipped without a word, since having no daughters is nothing odd.
    if (members != 0 && members != 2)
        print_warning(
            concat("gen_binaries: node ", format_label(n), " is no pair and gets no orbit"));
    return members == 2;
}

}  // namespace

real minimum_binary_separation(const dyn& first, const dyn& second)
{
    const auto contact_separation = [](real mass, real companion_mass) {
        // The star fills its lobe when its radius is this fraction of the separation: radius 1 and
        // fraction 0.4 give 2.5. The larger result is where the first of the two stars makes
        // contact as the pair shrinks.
        return zams_radius(mass) / roche_lobe_fraction(mass / companion_mass);
    };
    const real m1 = mass_nbody_to_solar(first.get_mass());
    const real m2 = mass_nbody_to_solar(second.get_mass());
    return std::max(contact_separation(m1, m2), contact_separation(m2, m1));
}

real planet_minimum_separation(const dyn& first, const dyn& second)
{
    const real m1 = mass_nbody_to_solar(first.get_mass());
    const real m2 = mass_nbody_to_solar(second.get_mass());
    const auto roche_limit = [total = m1 + m2](real mass) {
        // The mass stands in for the radius here, as one solar radius goes with one solar mass.
        return 2.2 * length_solar_to_nbody(mass) * std::cbrt(total / mass);
    };
    return std::min(roche_limit(m1), roche_limit(m2));
}

real roche_lobe_fraction(real mass_ratio)
{
    return roche_lobe_radius_of_orbit(1, mass_ratio, 1);
}

bool has_phase_space(const dyn& n)
{
    // A body at rest exactly at the origin counts as having none.
    return n.get_pos() != vec3{} || n.get_vel() != vec3{};
}

void build_binaries(dyn& root, const orbit_limits& limits)
{
    for (dyn& pair : daughters(root)) {
        if (!is_pair(pair)) continue;
        const dyn& first = *pair.get_first_daughter();
        // One member without phase space is enough for the whole pair to be placed anew. A skipped
        // pair uses no random numbers, so it shifts what the later pairs get.
        if (has_phase_space(first) && has_phase_space(*first.get_next_sister())) continue;
        const drawn_orbit orbit = orbit_drawer(pair, limits, companion_kind::star).draw();
        set_binary_orbit(pair, orbit.eccentricity, orbit.binding_energy);
    }
}

void build_planetary_orbits(dyn& root, const orbit_limits& limits)
{
    constexpr real planet_mass_fraction = 1e-4;
    for (dyn& pair : daughters(root)) {
        // Comes before the pair test, so that a former leaf passes it. Pairs that already have
        // phase space aren't spared here, and their orbits are replaced.
        if (!pair.has_daughters()) add_companion(pair, planet_mass_fraction);
        if (!is_pair(pair)) continue;
        const drawn_orbit orbit = orbit_drawer(pair, limits, companion_kind::planet).draw();
        // Only the last orbit lasts, but the draws of all four are part of what a seed gives.
        for (const real factor : {1, 2, 4, 8})
            set_binary_orbit(pair, orbit.eccentricity, factor * orbit.binding_energy);
    }
}

}  // namespace quillon
