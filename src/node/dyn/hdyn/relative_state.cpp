/*
 * Reads and corrects vectors that are stored relative to a parent, by walking from a node up to a
 * bounding ancestor. Sums along that path give states in the ancestor's frame. A change of mass or
 * position goes the other way about: propagate_change first shifts the nodes using the old masses,
 * then add_mass_upward updates the masses, and last the predictions are reset.
 */
#include "node/dyn/hdyn/relative_state.h"

#include "node/labels.h"
#include "node/tree_search.h"
#include "std/errors.h"

namespace quillon {

namespace {

// The stop test of the upward walks. It does not check that `ancestor` lies above n: a walk that
// misses it ends at the root.
bool is_below(const hdyn& n, const hdyn& ancestor)
{
    return &n != &ancestor && !n.is_root_node();
}

}  // namespace

vec3 something_relative_to_ancestor(const hdyn& ancestor, const hdyn& n, vector_member member)
{
    vec3 sum;
    for (const hdyn* up = &n; up != &ancestor; up = up->get_parent()) {
        if (up->is_root_node())
            exit_with_message(
                "something_relative_to_ancestor: Error, bj is not the ancestor of bi");
        sum += member.of(*up);
    }
    return sum;
}

vec3 relative_difference(const hdyn& ancestor, const hdyn& a, const hdyn& b, vector_member member)
{
    return something_relative_to_ancestor(ancestor, a, member) -
           something_relative_to_ancestor(ancestor, b, member);
}

void set_relative_to_node(const hdyn& ancestor, hdyn& a, const hdyn& b)
{
    for (const vector_member member : members::all)
        member.set(a, relative_difference(ancestor, a, b, member));
}

// With the pair's old centre at the origin, the new one lies at (new_mass * displacement + dm * x)
// / pair_mass. For masses 1 and 3 and a displacement of 4 with dm = 0, that is 1: the node moves
// by 3, its sister by -1 and the parent by 1, so the sister stays put as seen from above.
void propagate_change(hdyn& n, const hdyn& ancestor, vec3 displacement, real dm,
                      vector_member member, bool apply_to_node)
{
    vec3 center_shift;
    if (is_below(n, ancestor) && !n.is_top_node()) {
        hdyn& sister = sister_of(n);
        const real new_mass = n.get_mass() + dm;
        const real pair_mass = new_mass + sister.get_mass();
        // A pair without mass has no centre, so the sister stands in for it.
        center_shift = pair_mass == 0 ? member.of(sister)
                                      : (new_mass * displacement + dm * member.of(n)) / pair_mass;
        member.add(sister, -center_shift);
        if (n.get_parent() != &ancestor)
            propagate_change(*n.get_parent(), ancestor, center_shift, dm, member, true);
    }
    if (apply_to_node) member.add(n, displacement - center_shift);
}

void add_mass_upward(hdyn& n, const hdyn& ancestor, real dm)
{
    for (hdyn* up = &n; is_below(*up, ancestor); up = up->get_parent()) up->add_mass(dm);
}

void reset_predictions_upward(hdyn& n, const hdyn& ancestor)
{
    for (hdyn* up = &n; is_below(*up, ancestor); up = up->get_parent()) {
        up->reset_prediction_to_current();
        if (!up->is_top_node()) sister_of(*up).reset_prediction_to_current();
    }
}

void change_mass_below(hdyn& n, const hdyn& ancestor, real dm, bool apply_to_node)
{
    // The shifts are computed from the masses before the change, so every member must be done
    // before add_mass_upward.
    for (const vector_member member : members::all)
        propagate_change(n, ancestor, {}, dm, member, apply_to_node);
    add_mass_upward(n, ancestor, dm);
    reset_predictions_upward(n, ancestor);
}

void change_mass_with_correction(hdyn& n, real dm)
{
    // No centre of mass is kept on the top level, so the mass alone changes. A root passed as n
    // does gain dm here.
    if (n.is_top_node() || n.is_root_node())
        n.add_mass(dm);
    else
        change_mass_below(n, root_of(n), dm);
}

void displace_with_correction(hdyn& n, vec3 displacement, vector_member member)
{
    propagate_change(n, root_of(n), displacement, 0, member, true);
    reset_predictions_upward(n, root_of(n));
}

hdyn& sister_of(const hdyn& component)
{
    hdyn* const sister = component.get_binary_sister();
    if (!sister) fatal_error(format_label(component) + " is not a component of a binary");
    return *sister;
}

}  // namespace quillon
