/*
 * Removes levels from a tree by splicing a node's daughters into its own place among its sisters.
 * flatten_tree works from the bottom up, so unbundle only ever meets daughters that are leaves.
 */
#include "node/dyn/models/flatten.h"

#include "node/tree_edit.h"
#include "std/errors.h"

namespace quillon {

void unbundle(dyn& group)
{
    dyn* const parent = group.get_parent();
    if (!parent) fatal_error("unbundle() : no parent for this node");
    if (!group.has_daughters()) return;

    for (dyn& member : daughters(group)) member.remove_kepler();
    dyn* youngest = nullptr;
    for (dyn& member : daughters(group)) {
        // Positions are relative to the parent, so each level adds its own: a leaf at 1 in a node
        // at 2 in a node at 4 ends at 7.
        member.add_pos(group.get_pos());
        member.add_vel(group.get_vel());
        member.set_parent(parent);
        youngest = &member;
    }

    // The members go in behind the group, which is then an ordinary leaf to take out.
    youngest->set_next_sister(group.get_next_sister());
    if (group.get_next_sister()) group.get_next_sister()->set_prev_sister(youngest);
    group.set_next_sister(group.get_first_daughter());
    // The members belong to the parent now and must not go down with the group.
    group.set_first_daughter(nullptr);
    detach_node_from_general_tree(&group);
    delete_tree(&group);
}

void flatten_tree(dyn& top)
{
    for (dyn* daughter = top.get_first_daughter(); daughter;) {
        // Taken first, as unbundle may destroy the daughter. The members spliced in stand before
        // this sister and are not visited again.
        dyn* const next = daughter->get_next_sister();
        flatten_tree(*daughter);
        unbundle(*daughter);
        daughter = next;
    }
}

}  // namespace quillon
