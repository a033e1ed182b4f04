/*
 * Draws positions and velocities for a Plummer sphere from its cumulative mass and its speed
 * distribution. Both make_plummer and assign_plummer_phase_space walk through the daughters with a
 * running mass interval and let place_in_slice draw within it, so the order of the daughters is
 * also their order in radius until shuffle_particles breaks it.
 */
#include "node/dyn/models/plummer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "node/dyn/models/generator.h"
#include "node/dyn/models/scaling.h"
#include "node/tree_search.h"
#include "std/errors.h"
#include "std/random.h"

namespace quillon {

namespace {

/// In scale lengths.
constexpr real virial_radius = 16 / (3 * pi);

/// In the units of an unscaled model. Near enough to 1 / virial_radius.
constexpr real scale_length = 1 / 1.695;

// As a fraction of the whole, with the radius in scale lengths: a radius of 1 holds 0.354.
real enclosed_mass(real radius)
{
    return std::pow(1 + 1 / square(radius), -1.5);
}

// Inverse of enclosed_mass. A mass of 0 gives radius 0, and a mass of 1 an infinite radius, which
// a cut below 1 keeps away.
real radius_enclosing(real mass)
{
    return 1 / std::sqrt(std::pow(mass, -2.0 / 3) - 1);
}

/// By rejection, as in Aarseth, Henon and Wielen (1974). Four tries in ten succeed.
real draw_fraction_of_escape_speed()
{
    for (int tries = 0; tries < 1000; ++tries) {
        const real q = random_between(0, 1);
        // The left side peaks at about 0.092, for q² = 2/9, so a ceiling of 0.1 covers the whole
        // curve.
        if (q * q * std::pow(1 - q * q, 3.5) >= random_between(0, 0.1)) return q;
    }
    fatal_error("no speed was accepted for a Plummer model");
}

void place_in_slice(dyn& particle, real inner_mass, real outer_mass, real length_unit)
{
    const real radius = radius_enclosing(random_between(inner_mass, outer_mass));
    particle.set_pos(random_vector(radius * length_unit));
    // For a total mass and a scale length of 1. Speeds go with the inverse root of the length
    // unit, hence the division below.
    const real escape_speed = std::numbers::sqrt2 * std::pow(1 + square(radius), -0.25);
    const real speed = draw_fraction_of_escape_speed() * escape_speed;
    particle.set_vel(random_vector(speed / std::sqrt(length_unit)));
}

}  // namespace

void make_plummer(dyn& root, const plummer_cut& cut, bool unscaled)
{
    // The smaller mass is the cut further in. With the default radius the enclosed mass is
    // practically 1, and the mass cut decides.
    const real mass_cut = std::min(cut.mass, enclosed_mass(cut.radius * virial_radius));
    const int n = count_daughters(root);
    int slice = 0;
    for (dyn& particle : daughters(root)) {
        // Four particles and a cut of 0.999 give slices 0.24975 wide.
        place_in_slice(particle, slice * mass_cut / n, (slice + 1) * mass_cut / n, scale_length);
        ++slice;
    }
    finish_model(root, 1, unscaled);
}

void shuffle_particles(dyn& root)
{
    std::vector<dyn*> particles;
    for (dyn& particle : daughters(root)) particles.push_back(&particle);

    for (dyn* const one : particles) {
        // A node may draw itself, which changes nothing. Names, indices and daughters stay where
        // they are.
        dyn* const other = particles[static_cast<std::size_t>(random_between(0, particles.size()))];
        const real mass = one->get_mass();
        const vec3 pos = one->get_pos();
        const vec3 vel = one->get_vel();
        one->set_mass(other->get_mass());
        one->set_pos(other->get_pos());
        one->set_vel(other->get_vel());
        other->set_mass(mass);
        other->set_pos(pos);
        other->set_vel(vel);
    }
}

void assign_plummer_phase_space(dyn& root, real mass_cut)
{
    const real total = prepare_for_new_model(root, "assign_plummer");
    real inner = 0;
    for (dyn& particle : daughters(root)) {
        // Masses 1 and 3 with a cut of 0.999 get the slices 0 to 0.24975 and 0.24975 to 0.999.
        const real outer = inner + mass_cut * particle.get_mass() / total;
        place_in_slice(particle, inner, outer, 1);
        inner = outer;
    }
    move_to_center_of_mass_frame(root);
}

}  // namespace quillon
