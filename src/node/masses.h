#pragma once

#include <iosfwd>

#include "node/node.h"
#include "std/mass_function.h"

namespace quillon {

/// How to give the top-level nodes their masses.
struct mass_assignment {
    mass_function_kind kind = mass_function_kind::Power_Law;
    real lower = 1;  ///< [Msun]
    real upper = 1;  ///< [Msun]
    real exponent = -2.35;
    real total_mass = -1;  ///< If positive, the masses are rescaled to this sum.
    bool renumber_by_mass = false;
};

/// Draws a mass for each top-level node, in order, and records the result in the root.
void assign_masses(node& root, const mass_assignment& wanted);

enum class numbering {
    top_level_by_mass,  ///< heaviest first
    leaves_in_tree_order,
};

/// Gives nodes the indices 1, 2, 3 and so on.
void renumber(node& root, numbering order);

/// Prints the distribution of the leaves' masses in bins of equal logarithmic width: log10 of the
/// central mass, and log10 of the fraction of leaves per unit mass.
void print_mass_histogram(const node& root, int bins, bool verbose, std::ostream& out);

}  // namespace quillon
