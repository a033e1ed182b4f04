#pragma once

#include <array>

#include "node/dyn/hdyn/hdyn.h"

// The vectors that a component holds relative to its binary's centre of mass, and how a change to
// one node travels up the tree. An `ancestor` bounds that journey: its own state stays as it is.

namespace quillon {

struct vector_member {
    const vec3& (hdyn::*getter)() const;
    void (hdyn::*incrementer)(const vec3&);

    const vec3& of(const hdyn& n) const { return (n.*getter)(); }
    void add(hdyn& n, const vec3& shift) const { (n.*incrementer)(shift); }
    void set(hdyn& n, vec3 value) const
    {
        add(n, -of(n));
        add(n, value);
    }
};

namespace members {
inline constexpr vector_member pos{&hdyn::get_pos, &hdyn::add_pos};
inline constexpr vector_member vel{&hdyn::get_vel, &hdyn::add_vel};
inline constexpr vector_member acc{&hdyn::get_acc, &hdyn::add_acc};
inline constexpr vector_member old_acc{&hdyn::get_old_acc, &hdyn::add_old_acc};
inline constexpr vector_member jerk{&hdyn::get_jerk, &hdyn::add_jerk};
inline constexpr vector_member old_jerk{&hdyn::get_old_jerk, &hdyn::add_old_jerk};

inline constexpr std::array all{pos, vel, acc, old_acc, jerk, old_jerk};
}  // namespace members

/// The member summed over the node and its ancestors below `ancestor`, which must be one of them.
vec3 something_relative_to_ancestor(const hdyn& ancestor, const hdyn& n, vector_member member);

inline vec3 hdyn_something_relative_to_root(const hdyn& n, vector_member member)
{
    return something_relative_to_root(n, member.getter);
}

/// The member of a less that of b, both taken relative to their common ancestor.
vec3 relative_difference(const hdyn& ancestor, const hdyn& a, const hdyn& b, vector_member member);

/// Gives every member of a its value relative to b. It leaves the tree inconsistent until a is put
/// next to b.
void set_relative_to_node(const hdyn& ancestor, hdyn& a, const hdyn& b);

/// Keeps the centres of mass right, in one member, for a node that is about to gain the mass dm
/// and whose member changes by `displacement`. Masses are left to add_mass_upward. Without
/// `apply_to_node`, only the other nodes are corrected.
void propagate_change(hdyn& n, const hdyn& ancestor, vec3 displacement, real dm,
                      vector_member member, bool apply_to_node);

void add_mass_upward(hdyn& n, const hdyn& ancestor, real dm);

/// For every node that propagate_change touches.
void reset_predictions_upward(hdyn& n, const hdyn& ancestor);

// These move nothing but the node itself, as seen from the root. The root keeps its own mass.
void change_mass_with_correction(hdyn& n, real dm);
void displace_with_correction(hdyn& n, vec3 displacement, vector_member member);

/// change_mass_with_correction, up to the given ancestor only.
void change_mass_below(hdyn& n, const hdyn& ancestor, real dm, bool apply_to_node = true);

/// The other component of the node's binary; a fatal error if there is not exactly one.
hdyn& sister_of(const hdyn& component);

}  // namespace quillon
