/*
 * Answers questions about a tree by walking its links, without changing them. Counts and label
 * searches run over the lazy ranges of daughters, leaves or subtrees, while depth and ancestry
 * follow parent links upward. The top-level searches first climb to an ancestor and then search
 * its subtree. The one state touched is the class-wide root, which is filled in on first need.
 */
#include "node/tree_search.h"

#include "node/labels.h"

namespace quillon {

namespace {

template <class Range>
int count_nodes(const Range& nodes)
{
    int count = 0;
    for ([[maybe_unused]] const node& n : nodes) ++count;
    return count;
}

}  // namespace

int count_daughters(const node& parent)
{
    return count_nodes(daughters(parent));
}

int count_leaves(const node& top)
{
    return count_nodes(leaves(top));
}

bool has_grandchildren(const node& parent)
{
    for (const node& daughter : daughters(parent))
        if (daughter.has_daughters()) return true;
    return false;
}

real sum_daughter_masses(const node& parent)
{
    real sum = 0;
    for (const node& daughter : daughters(parent)) sum += daughter.get_mass();
    return sum;
}

int node_depth(const node& n)
{
    int depth = 0;
    // The root has no parent and so gets depth 0; its daughters get 1.
    for (const node* up = n.get_parent(); up; up = up->get_parent()) ++depth;
    return depth;
}

node& find_root(node& n)
{
    // Once the class-wide root is set, n plays no part in the result, even if it belongs to
    // another tree.
    if (!node::get_root()) node::set_root(&root_of(n));
    return *node::get_root();
}

node* nearest_common_ancestor(node& a, node& b)
{
    node* above_a = &a;
    node* above_b = &b;
    // Depths 3 and 1 give an excess of 2: a climbs two levels and the second loop does not run.
    int excess = node_depth(a) - node_depth(b);
    for (; excess > 0; --excess) above_a = above_a->get_parent();
    for (; excess < 0; ++excess) above_b = above_b->get_parent();
    // Both are now equally deep, so in separate trees they become null together and the loop ends.
    while (above_a != above_b) {
        above_a = above_a->get_parent();
        above_b = above_b->get_parent();
    }
    return above_a;
}

bool is_in_sister_chain(const node& start, const node& target, bool include_start)
{
    // The chain is followed towards younger sisters only, so an elder sister is not found.
    const node* sister = include_start ? &start : start.get_next_sister();
    while (sister && sister != &target) sister = sister->get_next_sister();
    return sister != nullptr;
}

bool subtree_contains_index(const node& top, int index)
{
    return find_node_by_index(index, top) != nullptr;
}

bool subtree_contains_label(const node& top, std::string_view label)
{
    for (const node& n : subtree(top))
        if (label_equals(n, label)) return true;
    return false;
}

bool top_level_subtree_contains_index(node& n, int index)
{
    const node* const top = n.top_level_ancestor();
    return top && subtree_contains_index(*top, index);
}

bool top_level_subtree_contains_label(node& n, std::string_view label)
{
    const node* const top = n.top_level_ancestor();
    return top && subtree_contains_label(*top, label);
}

}  // namespace quillon
