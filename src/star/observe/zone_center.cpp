/*
 * Finds the density centre, gives it a velocity averaged over the bound nodes and measures the
 * core about it. The steps pass data on through the tree: the densities are stored first, the
 * velocity average reads them back, the refined velocity goes into the root, and the core goes
 * into the root's dyn chapter. The reducer changes what is printed, not what is found.
 */
#include "star/observe/zone_center.h"

#include <iostream>

#include "star/observe/zone_units.h"
#include "std/quantities.h"

namespace quillon {

namespace {

/// Where the refinement of the velocity stands.
struct velocity_estimate {
    vec3 vel;
    int bound_count = 0;
};

// Squared densities as weights let the dense middle dominate: for densities 1 and 3 and speeds 0
// and 10 along one axis, the mean is 9 * 10 / (1 + 9) = 9. A bound object without a positive
// density is counted but carries no weight.
velocity_estimate mean_bound_velocity(const dyn& root, const bound_objects& bound,
                                      const vec3& fallback)
{
    weighted_center sum;
    int count = 0;
    for (const dyn& object : daughters(root)) {
        if (!bound.is_bound_object(object)) continue;
        ++count;
        if (const real density = getrq(object.get_dyn_chapter(), "density"); density > 0)
            sum.add(square(density), object);
    }
    return {sum.weight() > 0 ? sum.mean().vel : fallback, count};
}

// The table reducer prints the outcome of the pass alone, the other one both its sides and the
// change between them.
void print_pass(const velocity_estimate& before, const velocity_estimate& after,
                zone_reducer reducer)
{
    if (reducer == zone_reducer::table)
        std::cerr << " number of bound objects: " << after.bound_count
                  << "\n density center velocity: " << after.vel << '\n';
    else
        std::cerr << " bound objects are: " << before.bound_count << ' ' << after.bound_count
                  << "\n cod velocity = " << before.vel << ' ' << after.vel
                  << " dv = " << length(before.vel - after.vel) << '\n';
}

// Each row holds index, mass, distance and speed, the last two relative to the centre, so its
// velocity must be refined before this is called. The units are applied whether or not scaled
// output was asked for.
void list_unbound_objects(const dyn& root, const bound_objects& bound, const phase_point& center)
{
    const zone_units units;
    for (const dyn& object : daughters(root)) {
        if (bound.is_bound_object(object)) continue;
        const phase_point offset = phase_of(object) - center;
        std::cerr << object.get_index() << ' ' << object.get_mass() * units.m_unit << ' '
                  << length(offset.pos) * units.r_unit_pc << ' '
                  << length(offset.vel) * units.v_unit << '\n';
    }
}

}  // namespace

vec3 refine_density_center_velocity(dyn& root, const bound_objects& bound, const vec3& estimate,
                                    zone_reducer reducer)
{
    if (reducer == zone_reducer::report)
        std::cerr << " Initial cod velocity = " << estimate << '\n';

    // Who is bound does not depend on the root's velocity, so a second pass only confirms the
    // first.
    constexpr real settled_change = 0.01;
    const velocity_estimate refined = mean_bound_velocity(root, bound, estimate);
    // The estimate comes without a count, so the report shows 0 bound objects before the first
    // pass.
    print_pass({estimate}, refined, reducer);
    // A change of 0.05 prints a second pass, with dv = 0, and one of 0.005 does not; the velocity
    // returned is the same either way.
    if (length(refined.vel - estimate) > settled_change) print_pass(refined, refined, reducer);

    root.set_vel(refined.vel);
    return refined.vel;
}

center_and_core compute_density_center_and_core(dyn& root, int k, const bound_objects& bound,
                                                zone_reducer reducer)
{
    // This has to come first, because the velocity average reads the "density" of each node.
    compute_density(root, k);
    phase_point center = find_mean_density_center(root);
    center.vel = refine_density_center_velocity(root, bound, center.vel, reducer);

    if (reducer == zone_reducer::table)
        std::cerr << " density center position: " << center.pos << '\n';
    else
        list_unbound_objects(root, bound, center);
    return {center, core_about(root, center.pos)};
}

phase_point store_density_center_and_core(dyn& root, const bound_objects& bound,
                                          zone_reducer reducer)
{
    constexpr int neighbour_rank = 6;
    const center_and_core found =
        compute_density_center_and_core(root, neighbour_rank, bound, reducer);

    story* const chapter = root.get_dyn_chapter();
    putrq(chapter, "core_radius", found.core.r_core);
    put_int_quantity(chapter, "n_core", found.core.n_core);
    putrq(chapter, "m_core", found.core.m_core);
    return found.center;
}

}  // namespace quillon
