/*
 * Builds, dissolves and regroups binaries while keeping each one at its daughters' centre of mass.
 * A move measures the node against an anchor that stays in place, detaches it with its binary,
 * re-expresses its state relative to the target and inserts it there. Detaching and inserting both
 * leave the correction of the nodes above to change_mass_below. Ownership of a detached subtree
 * travels in a tree<hdyn> until it is linked in again.
 */
#include "node/dyn/hdyn/restructure.h"

#include <algorithm>

#include "node/dyn/hdyn/relative_state.h"
#include "node/labels.h"
#include "node/tree_edit.h"
#include "node/tree_search.h"
#include "std/errors.h"

namespace quillon {

namespace {

/// The members from which the start-of-step forces and the predictions follow.
constexpr std::array present_members{members::pos, members::vel, members::acc, members::jerk};

// Copies neither mass, time nor prediction; these are left to the caller.
void take_state(hdyn& n, const hdyn& source)
{
    for (const vector_member member : present_members) member.set(n, member.of(source));
    n.save_start_of_step_forces();
}

/// A new node in the place of `younger`, with the two as its daughters.
hdyn& link_as_binary(tree<hdyn> elder, hdyn& younger)
{
    // Both raw pointers given up here, the binary's and the elder's, pass to the tree that holds
    // `younger`.
    hdyn& binary = *make_node<hdyn>().release();
    pair_with_new_parent(elder.release(), &younger, &binary);
    return binary;
}

tree<hdyn> take_out_top_node(hdyn& n)
{
    detach_node_from_general_tree(&n);
    n.set_prev_sister(nullptr);
    n.set_next_sister(nullptr);
    return tree<hdyn>(&n);
}

/// Unlinks a component and destroys its binary, with the orbits and references that involve it.
tree<hdyn> dissolve_binary_of(hdyn& component)
{
    // Owns the binary from here on, so it is destroyed on return, once the component has been
    // unlinked and the sister has taken the binary's place.
    const tree<hdyn> binary(component.get_parent());
    for (hdyn& n : daughters(*binary)) n.remove_kepler();
    binary->remove_kepler();
    // Runs over the whole tree, since any node may refer to the binary, and before the unlinking,
    // while the root can still be reached from it.
    for (hdyn& n : subtree(root_of(*binary))) n.forget(*binary);

    detach_node_from_binary_tree(&component);
    component.set_prev_sister(nullptr);
    component.set_next_sister(nullptr);
    return tree<hdyn>(&component);
}

/// The lowest node that holds both and that the move of bi to bj leaves in place.
hdyn& frame_of_move(hdyn& bi, hdyn& bj)
{
    auto* const common = static_cast<hdyn*>(nearest_common_ancestor(bi, bj));
    if (!common || common == &bi)
        fatal_error(
            concat("move_node: cannot move ", format_label(bi), " next to ", format_label(bj)));
    // The common node is no fixed frame if it is bj, which gets a new parent, or bi's parent,
    // which is destroyed. The frame is then one level higher, but never above the root.
    const bool is_affected = common == &bj || common == bi.get_parent();
    return is_affected && !common->is_root_node() ? *common->get_parent() : *common;
}

}  // namespace

// Masses 1 and 3 at 0 and 4 put the binary at 3 and leave the daughters at -3 and 1. Nodes below
// the daughters need no change, as their states are relative.
void setup_binary_node(hdyn& binary)
{
    if (!binary.has_daughters()) fatal_error("setup_binary_node: the node has no daughters");
    hdyn& first = *binary.get_first_daughter();
    hdyn& second = sister_of(first);
    if (first.get_time() != second.get_time())
        exit_with_message(concat("setup_binary_node, times of daughters are different:",
                                 first.get_time(), ' ', second.get_time()));

    binary.store_time(first.get_time());
    binary.store_timestep(std::min(first.get_timestep(), second.get_timestep()));
    const real mass = first.get_mass() + second.get_mass();
    binary.set_mass(mass);

    const auto center = [&](const vec3& x1, const vec3& x2) {
        // Massless daughters have no weighted mean, so the midpoint is used instead of dividing by
        // zero.
        if (mass == 0) return (x1 + x2) / 2;
        return first.get_mass() / mass * x1 + second.get_mass() / mass * x2;
    };
    for (const vector_member member : present_members)
        member.set(binary, center(member.of(first), member.of(second)));
    binary.set_prediction(center(first.get_pred_pos(), second.get_pred_pos()),
                          center(first.get_pred_vel(), second.get_pred_vel()));
    binary.save_start_of_step_forces();

    for (hdyn& daughter : daughters(binary)) {
        // The binary's members must be final by now, because they are subtracted from both
        // daughters.
        for (const vector_member member : present_members) member.add(daughter, -member.of(binary));
        daughter.set_prediction(daughter.get_pred_pos() - binary.get_pred_pos(),
                                daughter.get_pred_vel() - binary.get_pred_vel());
        daughter.save_start_of_step_forces();
    }
}

hdyn& create_binary_from_toplevel_nodes(hdyn& bi, hdyn& bj)
{
    if (!bi.is_top_node()) fatal_error("create_binary_from_toplevel_nodes: bi not top level node");
    if (!bj.is_top_node()) fatal_error("create_binary_from_toplevel_nodes: bj not top level node");
    if (&bi == &bj) fatal_error("create_binary_from_toplevel_nodes: bi and bj are the same node");

    // Taking bj out first leaves bi's place in the top level for the new binary.
    hdyn& binary = link_as_binary(take_out_top_node(bj), bi);
    setup_binary_node(binary);
    assign_pair_labels(binary);
    return binary;
}

// For a component, `ancestor` must lie above its parent, since the parent has to shift and lose
// mass before the sister can take over its state.
tree<hdyn> detach_node_with_correction(hdyn& ancestor, hdyn& n)
{
    if (n.is_root_node()) fatal_error("detach_node_with_correction: the node has no parent");
    if (n.is_top_node()) return take_out_top_node(n);

    const real mass = n.get_mass();
    // Removing all of n's mass moves the binary's centre onto the sister. With masses 1 and 3 at 3
    // and -1, the parent shifts by -1 and the sister ends at 0. The vectors of n itself are kept,
    // but its mass drops to zero and is restored on the next line.
    change_mass_below(n, ancestor, -mass, false);
    n.set_mass(mass);

    hdyn& sister = sister_of(n);
    take_state(sister, *n.get_parent());
    sister.reset_prediction_to_current();
    return dissolve_binary_of(n);
}

void insert_node_next_to(hdyn& ancestor, tree<hdyn> n, hdyn& target)
{
    if (target.is_root_node()) {
        add_node(n.release(), &target);
        return;
    }

    // Stays valid after the std::move below, which hands over ownership and leaves the node where
    // it is.
    hdyn& newcomer = *n;
    target.remove_kepler();
    hdyn& binary = link_as_binary(std::move(n), target);
    binary.set_mass(target.get_mass());
    // The binary must copy the target's state before the target is zeroed to sit at the binary's
    // centre.
    take_state(binary, target);
    for (const vector_member member : members::all) member.set(target, {});

    // The newcomer joins without mass, which changes nothing, and then gains its own.
    const real mass = newcomer.get_mass();
    newcomer.set_mass(0);
    // A newcomer of mass 1 at 4 from a target of mass 3 shifts the centre by 1: the target goes to
    // -1, the newcomer to 3 and the binary moves by 1.
    change_mass_below(newcomer, ancestor, mass);
    assign_pair_labels(ancestor);
}

void move_node(hdyn& bi, hdyn& bj)
{
    // Also rejects an impossible move before anything is changed.
    hdyn& frame = frame_of_move(bi, bj);

    // Without bi, the centres of its ancestors shift, and bj may be one. So its state is carried
    // over relative to a node that stays where it is.
    hdyn& anchor = bi.is_top_node() ? frame : sister_of(bi);
    // Detaching bi destroys its parent, so a move next to that parent becomes one next to the
    // sister, which takes its place.
    hdyn& target = &bj == bi.get_parent() ? anchor : bj;
    std::array<vec3, members::all.size()> from_anchor;
    // Measured while bi is still in the tree, as its path up to the frame is gone after the
    // detachment.
    std::transform(
        members::all.begin(), members::all.end(), from_anchor.begin(),
        [&](vector_member member) { return relative_difference(frame, bi, anchor, member); });

    tree<hdyn> moved = detach_node_with_correction(frame, bi);
    for (std::size_t k = 0; k < members::all.size(); ++k) {
        const vector_member member = members::all[k];
        // bi to target is bi to anchor plus anchor to target: 5 and 2 give 7. The second part is
        // read after the detachment, from the corrected tree.
        member.set(bi, from_anchor[k] + relative_difference(frame, anchor, target, member));
    }
    insert_node_next_to(frame, std::move(moved), target);

    // Needed on the top level, where insert_node_next_to adds the node without resetting
    // predictions.
    bi.reset_prediction_to_current();
    if (!target.is_root_node()) {
        // The new binary takes its time and step from the target, not from bi.
        hdyn& binary = *bi.get_parent();
        binary.set_time(target.get_time());
        binary.set_timestep(target.get_timestep());
        binary.reset_prediction_to_current();
    }
    // Relabels both the group that bi left and the one it joined. If bi was a top node, the anchor
    // is the root, which has no top-level ancestor.
    for (hdyn* const changed : {anchor.top_level_ancestor(), bi.top_level_ancestor()})
        if (changed) assign_pair_labels(*changed);
}

void move_node_by_index(int i, int j, hdyn& root)
{
    hdyn* const bi = find_node_by_index(i, root);
    hdyn* const bj = find_node_by_index(j, root);
    // If both are missing, the message names i.
    if (!bi || !bj) fatal_error(concat("move_node_by_index: no node has the index ", bi ? j : i));
    move_node(*bi, *bj);
}

}  // namespace quillon
