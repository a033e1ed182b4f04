#pragma once

#include <string_view>

#include "node/node.h"

// Counting and searching in a tree. Searches go in pre-order and include the node they start from.

namespace quillon {

int count_daughters(const node& parent);

/// A leaf counts itself.
int count_leaves(const node& top);

bool has_grandchildren(const node& parent);
real sum_daughter_masses(const node& parent);

/// The number of ancestors.
int node_depth(const node& n);

/// The top of this node's own tree.
template <class Node>
Node& root_of(Node& n)
{
    Node* top = &n;
    while (top->get_parent()) top = top->get_parent();
    return *top;
}

/// The class-wide root; where that is unset, the top of this node's tree becomes it.
node& find_root(node& n);

/// Null for nodes of different trees.
node* nearest_common_ancestor(node& a, node& b);

template <class Node>
Node* find_node_by_index(int index, Node& top)
{
    for (Node& n : subtree(top))
        if (n.get_index() == index) return &n;
    return nullptr;
}

template <class Node>
Node* find_node_by_name(std::string_view name, Node& top)
{
    for (Node& n : subtree(top))
        if (!name.empty() && n.get_name() == name) return &n;
    return nullptr;
}

/// Whether `target` is a younger sister of `start` or, with `include_start`, `start` itself.
bool is_in_sister_chain(const node& start, const node& target, bool include_start);

bool subtree_contains_index(const node& top, int index);
bool subtree_contains_label(const node& top, std::string_view label);

// The same for the node's top-level ancestor; false for the root, which has none.
bool top_level_subtree_contains_index(node& n, int index);
bool top_level_subtree_contains_label(node& n, std::string_view label);

}  // namespace quillon
