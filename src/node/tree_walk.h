#pragma once

#include <cstddef>

// Ranges over a tree, for any node class: `for (dyn& star : leaves(root))`. All go in pre-order,
// oldest daughter first. The loop body must not destroy the node that it was handed.

namespace quillon {

/// The node after `n` in the subtree of `base`, which is `n` or one of its ancestors; null at the end.
template <class Node>
Node* next_node(Node& n, const Node& base)
{
    if (n.has_daughters()) return n.get_first_daughter();
    for (Node* up = &n; up && up != &base; up = up->get_parent())
        if (up->get_next_sister()) return up->get_next_sister();
    return nullptr;
}

/// As next_node, but at the end of the subtree it goes on to the younger sister of `base`.
template <class Node>
Node* next_node_or_sister(Node& n, const Node& base)
{
    Node* const next = next_node(n, base);
    return next ? next : base.get_next_sister();
}

/// The nodes from a first one on, each found from the one before by `Step`.
template <class Node, Node* (*Step)(Node&, const Node&)>
class node_range {
public:
    struct iterator {
        using value_type = Node;
        using difference_type = std::ptrdiff_t;

        Node* current = nullptr;
        const Node* base = nullptr;

        Node& operator*() const { return *current; }
        bool operator==(const iterator& other) const { return current == other.current; }
        iterator& operator++()
        {
            current = Step(*current, *base);
            return *this;
        }
    };

    node_range(Node* first, const Node& base) : start{first, &base} {}

    iterator begin() const { return start; }
    iterator end() const { return {}; }

private:
    iterator start;
};

namespace walk_steps {

template <class Node>
Node* next_sister(Node& n, const Node& /*base*/)
{
    return n.get_next_sister();
}

template <class Node>
Node* first_leaf(Node* n)
{
    while (n && n->has_daughters()) n = n->get_first_daughter();
    return n;
}

template <class Node>
Node* next_leaf(Node& n, const Node& base)
{
    return first_leaf<Node>(next_node<Node>(n, base));
}

}  // namespace walk_steps

template <class Node>
auto daughters(Node& parent)
{
    return node_range<Node, walk_steps::next_sister<Node>>(parent.get_first_daughter(), parent);
}

/// The node itself and all below it.
template <class Node>
auto subtree(Node& top)
{
    return node_range<Node, next_node<Node>>(&top, top);
}

/// All nodes below this one.
template <class Node>
auto descendants(Node& top)
{
    return node_range<Node, next_node<Node>>(top.get_first_daughter(), top);
}

/// The nodes of the subtree that have no daughters; `top` itself if it has none.
template <class Node>
auto leaves(Node& top)
{
    return node_range<Node, walk_steps::next_leaf<Node>>(walk_steps::first_leaf(&top), top);
}

}  // namespace quillon
