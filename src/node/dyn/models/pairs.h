#pragma once

#include <string_view>

#include "node/dyn/dyn.h"
#include "node/dyn/kepler.h"

// Turning single particles into pairs, and putting pairs on orbits. All in N-body units.

namespace quillon {

/// Puts the two daughters on an orbit about their parent, whose mass is taken as theirs.
/// `binding_energy` is per unit of reduced mass, and above 0. Draws the phase, then three angles.
kepler set_binary_orbit(dyn& pair, real eccentricity, real binding_energy);

/// Gives a leaf two daughters, itself and a companion with a fraction of its mass. They have no
/// orbit yet. The leaf 7 becomes "(7a,7b)".
void add_companion(dyn& leaf, real fraction);

/// The first leaf with this name or, if unnamed, this index; null for none.
dyn* find_leaf_by_name(dyn& root, std::string_view name);

/// What the components' names end in.
enum class name_style { digits, letters };

struct split_orbit {
    real semi_major_axis = 0.1;
    real eccentricity = -1;
    real mass_ratio = 1;
};

/// Shares the mass of a leaf between two new daughters on this orbit. Says why on the error stream
/// if it can't, and returns false.
bool split_into_binary(dyn& leaf, const split_orbit& orbit, name_style style);

struct split_request {
    std::string_view name;
    /// A negative eccentricity asks for a thermal one.
    split_orbit orbit;
    /// If negative, the energy of the pair; it then decides the semi-major axis.
    real energy = 0;
    name_style style = name_style::digits;
};

/// A name that no leaf has is a warning; an orbit that can't be is a fatal error.
void split_star(dyn& root, const split_request& wanted, bool verbose);

}  // namespace quillon
