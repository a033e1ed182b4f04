/*
 * Fills in three simple starting models: a uniform sphere, a fixed three-body problem and a
 * picture made of text. The sphere works on daughters that already exist and leaves the final
 * steps to finish_model, while the other two build their own tree and end by moving it to the
 * centre-of-mass frame, which needs the masses set first.
 */
#include "node/dyn/models/simple_models.h"

#include <bit>
#include <cmath>
#include <istream>

#include "node/dyn/models/generator.h"
#include "node/dyn/models/scaling.h"
#include "node/tree_edit.h"
#include "std/random.h"
#include "std/text.h"

namespace quillon {

void make_sphere(dyn& root, bool unscaled)
{
    for (dyn& particle : daughters(root)) {
        // The volume within a radius grows as its cube, so the cube root spreads particles evenly:
        // 0.125 gives 0.5, and half the radius does hold an eighth of the volume.
        const real radius = std::cbrt(random_between(0, 1));
        particle.set_pos(random_vector(radius));
        particle.set_vel(random_vector_in_cube());
    }
    finish_model(root, 1, unscaled, "total_energy");
}

tree<dyn> make_pythagorean(bool numbered)
{
    constexpr struct {
        real mass;
        vec3 pos;
    } bodies[] = {{3, {1, 3, 0}}, {4, {-2, -1, 0}}, {5, {1, -1, 0}}};

    tree<dyn> root = make_equal_particles(std::size(bodies), numbered);
    const auto* body = bodies;
    for (dyn& particle : daughters(*root)) {
        particle.set_mass(body->mass);
        particle.set_pos(body->pos);
        ++body;
    }
    // The positions already balance, 3 - 8 + 5 = 0 along x and 9 - 4 - 5 = 0 along y, but the call
    // also stores the centre in the root.
    move_to_center_of_mass_frame(*root);
    return root;
}

tree<dyn> make_particles_from_text(std::istream& in, real max_speed)
{
    constexpr real spacing = 0.1;
    constexpr real first_line = -5;
    constexpr real first_column = -20;
    constexpr std::size_t bytes_per_particle = 600;

    tree<dyn> root = make_node<dyn>();
    daughter_appender top_level(*root);
    int count = 0;
    real line = first_line;
    real column = first_column;
    for (char c = 0; in.get(c);) {
        if (!is_white_space(c)) {
            // Each time the count doubles, room for as many particles again.
            if (std::has_single_bit(static_cast<unsigned>(++count)))
                require_memory(count, bytes_per_particle);
            dyn& particle = top_level.append(make_node<dyn>());
            particle.set_index(count);
            particle.set_pos({spacing * line, spacing * column, 0});
            particle.set_vel(max_speed * random_vector_in_cube());
        }
        // White space takes up a column too, so gaps in the text stay gaps on the grid. The first
        // byte of the text belongs at (-0.5, -2, 0).
        ++column;
        if (c == '\n') {
            ++line;
            column = first_column;
        }
    }
    if (count == 0) fatal_error("gen_text: no text on standard input");

    // The share of each is known only once the whole text is read.
    for (dyn& particle : daughters(*root)) particle.set_mass(1.0 / count);
    move_to_center_of_mass_frame(*root);
    return root;
}

}  // namespace quillon
