#pragma once

#include <optional>

#include "node/dyn/hdyn/hdyn.h"
#include "star/dstar/binary_profile.h"

// The pairs of an N-body tree as double stars, with the orbits on which their particles move.

namespace quillon {

/// Whether this is the elder component of a double star that is not the root.
bool parent_has_double_star(const node& n);

/// Gives a pair of leaves a double star with semi-major axis a [Rsun], unless it has one. A time
/// [Myr] that is not positive stands for the elder component's own. Other nodes are left alone.
void adddouble(hdyn& pair, real time, binary_type type, real a, real e);

/// What the elder and the younger component's particle is lighter than its star [Msun].
struct mass_losses {
    real elder = 0;
    real younger = 0;
};

/// Gives the components their stars' masses and puts them at a random phase of their double star's
/// orbit, which is printed on the error stream.
void randomize_created_binary(hdyn& pair, const mass_losses& losses);

/// Gives every leaf a star and every pair of leaves a double star; the time is in N-body units.
/// Pairs without an orbit, for lack of mass or of distance, are left out with a warning. With
/// `randomize`, each new binary goes through randomize_created_binary.
void adddouble_to_tree(hdyn& root, real time, binary_type type,
                       const std::optional<mass_losses>& randomize = std::nullopt);

/// The profile of the pair's double star, or else one made from its particles and their Star
/// chapters. If those do not suffice, the profile is empty and the node's label goes to the error
/// stream.
binary_profile binary_profile_of_node(const dyn& pair);

/// On the error stream, indented; nothing unless the node is a pair of leaves with a profile.
void print_node_binary_profile(const dyn& pair);

}  // namespace quillon
