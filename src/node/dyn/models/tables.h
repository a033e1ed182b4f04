#pragma once

#include <iosfwd>

#include "node/dyn/dyn.h"

// Plain tables of numbers, separated by any white space. A table that is short, or that holds a
// word which is no finite number, is a fatal error.

namespace quillon {

/// Reads n, the number of dimensions (ignored) and the time, which it reports and makes the system
/// time; then n masses, n positions and n velocities, or for n = 0 nothing, and one particle at
/// rest without mass. With `numbered`, the root has the index 0.
tree<dyn> read_columns(std::istream& in, bool numbered);

/// Flattens the tree, and writes it as read_columns reads it.
void write_columns(std::ostream& out, dyn& root);

/// The place of each group of columns in a row, from 0; -1 for one that was not declared.
struct column_order {
    int i_flag = -1;  ///< index
    int m_flag = -1;  ///< mass
    int r_flag = -1;  ///< position
    int v_flag = -1;  ///< velocity
};

std::ostream& operator<<(std::ostream& out, const column_order& order);

/// Reads n rows of an index (optional), mass, position and velocity; any other order is a fatal
/// error. Unless n is positive, the table starts with its number of rows; with none, the root is
/// alone.
tree<dyn> read_particle_table(std::istream& in, int n, const column_order& order);

}  // namespace quillon
