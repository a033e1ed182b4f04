#pragma once

#include <optional>

#include "node/dyn/dyn.h"
#include "node/program.h"

// What the generators of random clusters share.

namespace quillon {

struct generator_options {
    std::optional<int> n;
    bool numbered = false;
    bool report_seed = false;
    int seed = 0;
    bool unscaled = false;

    /// Takes -n, -i, -o, -s and -u, and ignores any other.
    void read(const option& given);

    /// Annotates the root and seeds the random generator. The seed goes into the Log and, if asked
    /// for, to the error stream.
    void start_model(const program& self, dyn& root) const;
};

/// A root of mass 1 with n daughters of mass 1/n, at rest at the origin.
tree<dyn> make_equal_particles(int n, bool numbered);

/// Readies the particles of a snapshot for new places: no stored centre or density stays current.
/// Returns the sum of the top-level masses. A negative mass, or a sum of 0, is a fatal error.
real prepare_for_new_model(dyn& root, std::string_view program_name);

/// A vector of this length in a random direction. Draws the cosine of the polar angle, then the
/// azimuth.
vec3 random_vector(real length);

/// Draws x, y and z in this order, each between -1 and 1.
vec3 random_vector_in_cube();

/// Moves a new model of the given total mass to its centre-of-mass frame and, unless it is to stay
/// unscaled or is a single body, to the standard energies. Records its initial state in the root,
/// the energy under `energy_key`.
void finish_model(dyn& root, real mass, bool unscaled,
                  std::string_view energy_key = "initial_total_energy");

}  // namespace quillon
