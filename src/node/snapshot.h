#pragma once

#include <iosfwd>

#include "node/node.h"

// A snapshot is the text form of one tree: nested Particle chapters. Every format error is fatal.

namespace quillon {

/// Reads the next snapshot and makes its top the class-wide root. Null at the end of input or at an
/// empty line.
tree<node> get_particle_tree(std::istream& in, const node_recipe& recipe);

/// The same, for a tree of the given class that keeps all its chapters.
template <class Node>
tree<Node> get_particle_tree(std::istream& in)
{
    return tree_cast<Node>(get_particle_tree(in, {create<Node>}));
}

/// Discards the next snapshot; false if there is none.
bool skip_particle_tree(std::istream& in);

/// Writes the node and its subtree, and flushes. A tree that could not be read back, because of a
/// value that is not finite or a line that is too long, is a fatal error before anything is written.
/// Of a run of short snapshots, only the first carries the root's Log.
void put_particle_tree(std::ostream& out, node& top, bool alt_time_form = true,
                       output_mode mode = output_mode::full);

/// As put_particle_tree, without the daughters.
void put_single_particle(std::ostream& out, node& n, bool alt_time_form = true,
                         output_mode mode = output_mode::full);

/// Makes the next short snapshot the first of a run again, as at the start of a program.
void reset_root_log_due();

}  // namespace quillon
