/*
 * Measures the stars of a snapshot whose masses fall in a given range: their densities, density
 * centre, core, energies and mean properties. mass_range_core joins these steps, from densities to
 * a centre weighted by them, to a radius, to the stars within it. Densities travel as a plain
 * array without node pointers, so the i-th value belongs to the i-th node from stars_in. This
 * holds as long as the root, its daughters' order and the range stay the same between calls.
 */
#include "node/dyn/analysis/mass_range.h"

#include <algorithm>
#include <iostream>

#include "node/dyn/densities.h"
#include "node/dyn/neighbours.h"
#include "node/dyn/pair_potential.h"
#include "physics/constants.h"
#include "physics/stellar_formulas.h"
#include "std/quantities.h"

namespace quillon {

namespace {

system_energies energies_of(const std::vector<const dyn*>& stars, real eps_sq)
{
    system_energies energies;
    point_masses points;
    for (const dyn* n : stars) {
        // Positions and velocities are taken relative to the root because a leaf inside a binary
        // stores its own relative to its parent.
        points.add(n->get_mass(), something_relative_to_root(*n, &dyn::get_pos));
        energies.kinetic +=
            0.5 * n->get_mass() * square(something_relative_to_root(*n, &dyn::get_vel));
    }
    energies.potential = pair_potential_energy(points, eps_sq);
    return energies;
}

real stellar_radius(const dyn& n)
{
    constexpr real least_radius_sq = 0.1;
    const story* const chapter = n.get_starbase() ? n.get_starbase()->get_star_chapter() : nullptr;
    const real radius = radius_from_light(getrq(chapter, "L_eff"), getrq(chapter, "T_eff"));
    // The floor is about 0.316, so a star with little or no light still has a size in the
    // encounter rates.
    return std::max(std::sqrt(least_radius_sq), radius);
}

}  // namespace

std::vector<const dyn*> stars_in(const dyn& root, mass_range range)
{
    std::vector<const dyn*> stars;
    for (const dyn& n : daughters(root))
        if (range.holds(n)) stars.push_back(&n);
    return stars;
}

std::vector<const dyn*> leaves_in(const dyn& root, mass_range range)
{
    std::vector<const dyn*> stars;
    for (const dyn& n : descendants(root))
        if (!n.has_daughters() && range.holds(n)) stars.push_back(&n);
    return stars;
}

real nbody_velocity_to_kms(real speed)
{
    // A speed is the length covered in one time unit, so it converts as a length and is divided by
    // that unit in Myr.
    const real solar_radii_per_myr = length_nbody_to_solar(speed) / time_nbody_to_myr(1);
    return solar_radii_per_myr * cgs::r_sun / (cgs::myr * cgs::km);
}

std::vector<real> compute_density(const dyn& root, int k, int n, mass_range range)
{
    // This is a warning alone, and n has no other use here. A k of 1 or less, however, gives zeros
    // for all stars.
    if (k >= n) std::cerr << "compute_density: k = " << k << " >= n = " << n << '\n';
    if (k <= 1) std::cerr << "compute_density: k = " << k << " <= 1\n";

    std::vector<vec3> positions;
    for (const dyn* one : stars_in(root, range)) positions.push_back(one->get_pos());
    std::vector<real> densities(positions.size());
    if (k <= 1) return densities;
    std::ranges::transform(kth_neighbours(positions, k), densities.begin(), [k](const auto& kth) {
        // A star for which no k-th neighbour was found gets density 0, and so no weight in the
        // centre.
        return kth.rank == k ? neighbour_density(k, 1, kth.distance_sq) : 0;
    });
    return densities;
}

phase_point mass_range_density_center(const dyn& root, std::span<const real> densities,
                                      mass_range range)
{
    const std::vector<const dyn*> stars = stars_in(root, range);
    weighted_center sum;
    for (std::size_t i = 0; i < stars.size(); ++i) sum.add(square(densities[i]), *stars[i]);
    // If all densities are 0 there is no mean to take, and the origin at rest stands in.
    return sum.weight() > 0 ? sum.mean() : phase_point{};
}

range_core mass_range_core_about(const dyn& root, const vec3& center, real r_core, mass_range range)
{
    range_core core{center, r_core};
    real mass = 0;
    real speed_sq = 0;
    for (const dyn* one : stars_in(root, range)) {
        // A star exactly at r_core belongs to the core.
        if (length(one->get_pos() - center) > r_core) continue;
        ++core.n_core;
        mass += one->get_mass();
        speed_sq += square(one->get_vel());
    }
    if (core.n_core > 0) {
        // This is the mean mass of a core star, not the core's total. The speed below is the rms
        // of the stored velocities, with no motion of the centre taken off.
        core.m_core = mass / core.n_core;
        core.v_core = std::sqrt(speed_sq / core.n_core);
    }
    return core;
}

range_core mass_range_core(const dyn& root, int k, int n, mass_range range)
{
    const std::vector<const dyn*> stars = stars_in(root, range);
    const std::vector<real> densities = compute_density(root, k, n, range);
    const vec3 center = mass_range_density_center(root, densities, range).pos;
    real total_weight = 0;
    real moment = 0;
    // Densities 1 and 3 at x = 0 and 10 weigh 1 and 9, which puts the centre at 9. The core radius
    // is then sqrt((81 + 9) / 10) = 3.
    for (std::size_t i = 0; i < stars.size(); ++i) {
        total_weight += square(densities[i]);
        moment += square(densities[i]) * square(stars[i]->get_pos() - center);
    }
    // An empty range ends here too, before the division by zero.
    if (total_weight == 0) return {};
    return mass_range_core_about(root, center, std::sqrt(moment / total_weight), range);
}

system_energies mass_range_top_level_energies(const dyn& root, real eps_sq, mass_range range)
{
    return energies_of(stars_in(root, range), eps_sq);
}

real mass_range_leaf_energy(const dyn& root, mass_range range)
{
    // The potential of the leaves is taken without softening, unlike that of the top-level nodes,
    // where the caller chooses eps_sq.
    return energies_of(leaves_in(root, range), 0).total();
}

stellar_means mean_stellar_properties(const dyn& root, mass_range range)
{
    const std::vector<const dyn*> stars = stars_in(root, range);
    if (stars.empty()) return {};
    real mass = 0;
    real radius = 0;
    real speed_sq = 0;
    for (const dyn* one : stars) {
        mass += one->get_mass();
        radius += stellar_radius(*one);
        speed_sq += square(one->get_vel());
    }
    const int n = static_cast<int>(stars.size());
    // The mass and radius are plain means over the stars, while the speed is an rms, converted
    // after averaging.
    return {n, mass_nbody_to_solar(mass) / n, radius / n,
            nbody_velocity_to_kms(std::sqrt(speed_sq / n))};
}

}  // namespace quillon
