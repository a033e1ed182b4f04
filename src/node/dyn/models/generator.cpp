/*
 * Holds the steps shared by programs that make random clusters. A generator reads its options,
 * seeds the random numbers, obtains particles that are either new or taken from a snapshot, places
 * them, and hands the root to finish_model. The seed must be set before the first draw, and the
 * order of draws is part of the result.
 */
#include "node/dyn/models/generator.h"

#include <cmath>

#include "node/dyn/centers.h"
#include "node/dyn/models/initial_state.h"
#include "node/dyn/models/scaling.h"
#include "node/tree_edit.h"
#include "node/tree_search.h"
#include "std/quantities.h"
#include "std/random.h"
#include "std/text.h"

namespace quillon {

void generator_options::read(const option& given)
{
    switch (given.letter) {
    case 'n': n = given.as_int(); break;
    case 'i': numbered = true; break;
    case 'o': report_seed = true; break;
    case 's': seed = given.as_int(); break;
    case 'u': unscaled = true; break;
    }
}

void generator_options::start_model(const program& self, dyn& root) const
{
    self.annotate(root);
    const int used = seed_and_record(root, seed);
    if (report_seed) std::cerr << self.name() << ": random seed = " << used << '\n';
}

tree<dyn> make_equal_particles(int n, bool numbered)
{
    // Without particles the root stands alone and is given no mass here.
    if (n < 1) return make_node<dyn>();
    tree<dyn> root = build_flat_tree<dyn>(n);
    for (dyn& particle : daughters(*root)) {
        particle.set_mass(1.0 / n);
        if (!numbered) particle.set_index(-1);
    }
    return root;
}

real prepare_for_new_model(dyn& root, std::string_view program_name)
{
    // Checked one by one, since a positive sum could hide a negative mass.
    for (const dyn& particle : daughters(root))
        if (particle.get_mass() < 0) fatal_error(concat(program_name, ": a mass is negative"));
    const real total = sum_daughter_masses(root);
    if (total <= 0) fatal_error(concat(program_name, ": the snapshot has no particles with mass"));
    forget_stored_centers(root);
    for (dyn& n : subtree(root)) remove_quantity(n.get_dyn_chapter(), "density_time");
    return total;
}

vec3 random_vector(real length)
{
    // Equal steps in the cosine cover equal areas of a sphere, whereas an even angle would crowd
    // the poles. Separate statements fix the order of the two draws, so a seed gives the same
    // vectors again.
    const real cos_theta = random_between(-1, 1);
    const real phi = random_between(0, two_pi);
    const real across = length * std::sqrt(1 - square(cos_theta));
    return {across * std::cos(phi), across * std::sin(phi), length * cos_theta};
}

vec3 random_vector_in_cube()
{
    vec3 v;
    for (int k = 0; k < 3; ++k) v[k] = random_between(-1, 1);
    return v;
}

void finish_model(dyn& root, real mass, bool unscaled, std::string_view energy_key)
{
    move_to_center_of_mass_frame(root);
    record_initial_mass(root, mass);
    // With fewer than two bodies there is no mutual potential energy to scale by.
    if (unscaled || count_daughters(root) < 2) {
        // Particles that came from a snapshot may have brought those of their former model.
        remove_quantity(root.get_log_chapter(), "initial_rvirial");
        remove_quantity(root.get_dyn_chapter(), energy_key);
        return;
    }
    scale_to_standard_energies(root);
    // With the virial radius M^2 / (2 |U|), a potential energy of -1/2 gives M^2: 1 for a mass of
    // 1, and 4 for a mass of 2.
    record_initial_virial_radius(root, square(mass));
    putrq(root.get_dyn_chapter(), energy_key, standard_energy);
}

}  // namespace quillon
