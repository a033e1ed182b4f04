#pragma once

#include "node/dyn/dyn.h"

// The internal energies of a tree, with G = 1 and the squared softening length `eps_sq`. Without
// softening, particles at the same place give a potential that is not finite.

namespace quillon {

/// How a top-level node with daughters is seen.
enum class energy_detail {
    /// Down to its leaves; every group in it must be a binary, or the error is fatal.
    all_leaves,
    /// As one point at its centre of mass.
    cm_only,
};

struct system_energies {
    real potential = 0;
    real kinetic = 0;

    real total() const { return potential + kinetic; }
};

real top_level_kinetic_energy(const dyn& root);

system_energies compute_system_energies(const dyn& root, real eps_sq, energy_detail detail);

/// The potential per unit mass that a node feels from the other top-level nodes or, below the top
/// level, from its sister. For a group it is the mass-weighted mean over its leaves.
real node_potential(const dyn& root, const dyn& n, real eps_sq, energy_detail detail);

/// The same for a component of a binary; any other node is a fatal error.
real pot_on_low_level_node(const dyn& n, real eps_sq);

/// Writes the energies and the reference energy to the error stream. With `with_drift` it adds the
/// relative change from the reference (the plain change, if that is 0), leaving out the energy
/// `e_ext` that came from outside; without, the total becomes the reference.
void print_energies_and_drift(const dyn& root, bool with_drift, real eps_sq, real e_ext = 0);

/// Makes the reference energy 0 again, as at the start of a program.
void reset_reference_energy();

}  // namespace quillon
