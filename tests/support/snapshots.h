/*
 * Turns text into particle trees and back through string streams, so that tests can compare
 * snapshots as strings.
 */
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "node/snapshot.h"

namespace quillon {

/// The first snapshot of the text.
template <class Node = node>
tree<Node> tree_from(const std::string& text)
{
    std::istringstream in(text);
    return get_particle_tree<Node>(in);
}

// Keeps reading from the same stream until a tree comes back null; if the first one does, the
// vector is empty.
template <class Node = node>
std::vector<tree<Node>> trees_from(const std::string& text)
{
    std::istringstream in(text);
    std::vector<tree<Node>> trees;
    while (tree<Node> root = get_particle_tree<Node>(in)) trees.push_back(std::move(root));
    return trees;
}

inline std::string text_of(node& top, output_mode mode = output_mode::full)
{
    std::ostringstream out;
    put_particle_tree(out, top, true, mode);
    return out.str();
}

}  // namespace quillon
