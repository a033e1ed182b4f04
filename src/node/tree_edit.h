#pragma once

#include "node/node.h"

// Building and relinking trees. None of this touches masses or positions.

namespace quillon {

/// Adds youngest daughters to a node, each in constant time.
class daughter_appender {
public:
    explicit daughter_appender(node& new_parent);

    /// The parent's tree takes the daughter over.
    template <class Node>
    Node& append(tree<Node> daughter)
    {
        link(*daughter);
        return *daughter.release();
    }

private:
    void link(node& daughter);

    node& parent;
    node* youngest = nullptr;
};

/// A root with daughters numbered from 1 to n; there is always at least one.
tree<node> build_flat_tree(int n, const node_recipe& recipe);

template <class Node>
tree<Node> build_flat_tree(int n)
{
    return tree_cast<Node>(build_flat_tree(n, {create<Node>}));
}

// The operations below only move links. The caller releases a node that goes into a tree, and takes
// charge of one that comes out. Null arguments give a warning and change nothing.

/// Takes n and its subtree out of the tree. It keeps its own sister links, so a walk can go on.
void detach_node_from_general_tree(node* n);

/// Puts the only daughter of n in its place, leaving n without links.
void remove_node_with_one_daughter(node* n);

/// Takes n and its parent out of the tree; the sister of n takes the parent's place.
void detach_node_from_binary_tree(node* n);

/// Puts `new_n` in the place of `old_n`, which becomes its only daughter.
void extend_tree(node* old_n, node* new_n);

/// Makes n the oldest daughter of `parent`.
void add_node(node* n, node* parent);

/// Puts `new_parent` in the place of m, with the daughters n and m.
void pair_with_new_parent(node* n, node* m, node* new_parent);

}  // namespace quillon
