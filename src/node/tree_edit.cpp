/*
 * Builds flat trees and rewires the parent, daughter and sister links of existing ones. Insertions
 * and replacements share one helper that sets a node's own links together with those of its
 * neighbours, so that both sides agree. The compound edits are sequences of simpler ones, and each
 * step relies on the links that the step before it left.
 */
#include "node/tree_edit.h"

#include <algorithm>
#include <iostream>

#include "std/errors.h"

namespace quillon {

namespace {

/// Links n between two sisters, either of which may be null.
void link_between(node& n, node& parent, node* elder, node* younger)
{
    n.set_parent(&parent);
    n.set_prev_sister(elder);
    n.set_next_sister(younger);
    // Without an elder sister n becomes the oldest, so the parent's own pointer must move to it.
    if (elder)
        elder->set_next_sister(&n);
    else
        parent.set_first_daughter(&n);
    if (younger) younger->set_prev_sister(&n);
}

// Needs a parent in `old`, whose own links stay as they were until the caller resets them.
void link_in_place_of(node& n, const node& old)
{
    link_between(n, *old.get_parent(), old.get_prev_sister(), old.get_next_sister());
}

}  // namespace

daughter_appender::daughter_appender(node& new_parent) : parent(new_parent)
{
    // With no daughters yet this stays null, and the first one linked also becomes the oldest. The
    // pointer goes stale if other code changes the youngest daughter.
    for (node& daughter : daughters(parent)) youngest = &daughter;
}

void daughter_appender::link(node& daughter)
{
    link_between(daughter, parent, youngest, nullptr);
    youngest = &daughter;
}

tree<node> build_flat_tree(int n, const node_recipe& recipe)
{
    constexpr std::size_t typical_node_bytes = 600;
    // A count of 0 or less becomes 1; a count of 3 gives the indices 1, 2 and 3.
    n = std::max(n, 1);
    require_memory(n, typical_node_bytes);

    tree<node> root = recipe.make();
    daughter_appender top_level(*root);
    for (int i = 0; i < n; ++i) top_level.append(recipe.make()).set_index(i + 1);
    return root;
}

void detach_node_from_general_tree(node* n)
{
    if (!n || !n->get_parent()) {
        std::cerr << "Warning: detach_node_from_general_tree, n "
                  << (n ? "has no parent\n" : "is null\n");
        return;
    }
    node* const elder = n->get_prev_sister();
    node* const younger = n->get_next_sister();
    if (elder)
        elder->set_next_sister(younger);
    else
        n->get_parent()->set_first_daughter(younger);
    if (younger) younger->set_prev_sister(elder);
    // Cleared last, because an oldest daughter needs it above to reach the parent's pointer.
    n->set_parent(nullptr);
}

void remove_node_with_one_daughter(node* n)
{
    node* const daughter = n->get_first_daughter();
    if (!daughter) exit_with_message("remove_node_with_one_daughter: n has no daughter");
    if (daughter->get_next_sister())
        exit_with_message("remove_node_with_one_daughter: daughters of n is larger than 1");
    if (daughter->get_prev_sister())
        exit_with_message("remove_node_with_one_daughter: daughter of n has  sisters");
    if (!n->get_parent()) {
        std::cerr << "Warning: remove_node_with_one_daughter, n has no parent\n";
        return;
    }
    // Must precede the resets, which erase the links it copies.
    link_in_place_of(*daughter, *n);
    n->set_parent(nullptr);
    n->set_first_daughter(nullptr);
    n->set_prev_sister(nullptr);
    n->set_next_sister(nullptr);
}

void detach_node_from_binary_tree(node* n)
{
    if (!n) {
        std::cerr << "Warning: detach_node_from_binary_tree, n is null\n";
        return;
    }
    // Saved first, because detaching clears the link. The parent must then have exactly one
    // daughter left, or the program ends; a parent that is the root stays, with a warning.
    node* const parent = n->get_parent();
    detach_node_from_general_tree(n);
    if (parent) remove_node_with_one_daughter(parent);
}

void extend_tree(node* old_n, node* new_n)
{
    if (!old_n) {
        std::cerr << "Warning:extend_tree, old_n is null\n";
        return;
    }
    if (old_n->is_root_node()) exit_with_message("extend_tree, old_n is root, cannot insert");
    // This order matters: the second call overwrites the sister and parent links of old_n that the
    // first one reads.
    link_in_place_of(*new_n, *old_n);
    link_between(*old_n, *new_n, nullptr, nullptr);
}

void add_node(node* n, node* parent)
{
    if (n && parent)
        link_between(*n, *parent, nullptr, parent->get_first_daughter());
    else
        std::cerr << "Warning:add_node, " << (n ? "parent" : "n") << " is null\n";
}

void pair_with_new_parent(node* n, node* m, node* new_parent)
{
    // This leaves m as the only daughter, so adding n as the oldest gives the order n, m.
    extend_tree(m, new_parent);
    add_node(n, new_parent);
}

}  // namespace quillon
