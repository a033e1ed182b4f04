/*
 * Stretches a system about a centre and builds on that the steps to a wanted virial ratio, total
 * energy or centre of mass. Position and velocity scaling share one routine, which puts the
 * daughters and the stored centres through the same map. The two energy steps trust the energies
 * handed in, so these must describe the system as it stands at the call.
 */
#include "node/dyn/models/scaling.h"

#include <cmath>

#include "node/dyn/centers.h"
#include "std/errors.h"
#include "std/text.h"

namespace quillon {

namespace {

void rescale(dyn& root, vec3 phase_point::*part, real factor, const vec3& center)
{
    const auto stretch = [&](phase_point point) {
        point.*part = center + factor * (point.*part - center);
        return point;
    };
    for (dyn& n : daughters(root)) {
        const phase_point moved = stretch(phase_of(n));
        n.set_pos(moved.pos);
        n.set_vel(moved.vel);
    }
    transform_stored_centers(root, stretch);
}

}  // namespace

void rescale_masses(node& top, real factor)
{
    for (node& n : subtree(top)) n.multiply_mass(factor);
}

void rescale_positions(dyn& root, real factor, const vec3& center)
{
    rescale(root, &phase_point::pos, factor, center);
}

void rescale_velocities(dyn& root, real factor, const vec3& center)
{
    rescale(root, &phase_point::vel, factor, center);
}

system_energies top_level_energies(const dyn& root, real eps_sq)
{
    return compute_system_energies(root, eps_sq, energy_detail::cm_only);
}

real impose_virial_ratio(dyn& root, real q, const system_energies& present, const vec3& com_vel)
{
    const real kinetic = -std::abs(q) * present.potential;
    // A ratio of 0 asks for a system at rest; the direct 0 avoids 0/0 when it already is.
    const real factor = q == 0 ? 0 : std::sqrt(kinetic / present.kinetic);
    // Without kinetic energy the factor is infinite. A potential of 0 would pass as a finite
    // factor, hence the second test.
    if (!std::isfinite(factor) || present.potential >= 0)
        fatal_error(concat("a system with potential energy ", present.potential,
                           " and kinetic energy ", present.kinetic, " cannot be scaled"));
    rescale_velocities(root, factor, com_vel);
    return kinetic;
}

real impose_total_energy(dyn& root, real e, real present, const vec3& com_pos, const vec3& com_vel)
{
    if (present >= 0) return 1;
    if (e == 0) fatal_error("a bound system cannot be scaled to the energy 0");
    // Potential energy goes as 1/size and kinetic as speed squared, so both are divided by the
    // factor: from -0.5 to -0.25 it is 2, sizes double and speeds fall by sqrt(2).
    const real factor = present / -std::abs(e);
    rescale_positions(root, factor, com_pos);
    rescale_velocities(root, std::sqrt(1 / factor), com_vel);
    return factor;
}

void place_center_of_mass(dyn& root, const vec3& pos, const vec3& vel)
{
    const phase_point target{pos, vel};
    shift_frame(root, target - find_mass_center(root));
    store_center(root, "com", target);  // Shifted, it would be off by its six digits' rounding.
}

void move_to_center_of_mass_frame(dyn& root)
{
    place_center_of_mass(root, {}, {});
}

void scale_to_standard_energies(dyn& root)
{
    const system_energies present = top_level_energies(root, 0);
    const real kinetic = impose_virial_ratio(root, standard_virial_ratio, present);
    // Scaling velocities leaves the potential alone, so no new measurement is needed: potential -1
    // gives kinetic 0.5 and the total -0.5.
    impose_total_energy(root, standard_energy, kinetic + present.potential);
}

}  // namespace quillon
