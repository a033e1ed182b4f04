#pragma once

#include <functional>

#include "node/dyn/dyn.h"

// The external fields of dyn::field(), in N-body units. With d the offset from a field's centre:
//   tidal      potential (alpha1 dx^2 + alpha3 dz^2) / 2, and the Coriolis force of omega
//   Plummer    potential -p_mass / sqrt(d^2 + p_scale_sq)
//   power law  enclosed mass pl_coeff (d^2 + pl_scale_sq)^(pl_exponent / 2)

namespace quillon {

/// Per unit mass.
struct field_value {
    real pot = 0;
    vec3 acc;
    vec3 jerk;
};

/// The sum of the active fields. A node that refine_cluster_mass found bound also feels friction.
field_value evaluate_external_field(const dyn& n, const vec3& pos, const vec3& vel);

/// The potential alone.
real external_potential(const vec3& pos);

/// Of the first active field among tidal, Plummer and power law; zero without one.
vec3 get_external_center();
real get_external_scale_sq();

/// For an orbit about the origin; negative where the field pushes outward.
real external_circular_speed(const dyn& n, const vec3& pos);

/// The potential energy of the top-level nodes in the active fields. If there is any field,
/// `report` is given the root and the result.
real total_external_potential(const dyn& root,
                              const std::function<void(const dyn&, real)>& report = {});

// The same in one field, active or not.
real plummer_external_potential(const dyn& root);
real power_law_external_potential(const dyn& root);

/// The virial of the top-level nodes, about their centre of mass, in the Plummer and power-law
/// fields; the latter without its cut-off and point mass. Stores the centre of mass.
real get_external_virial(dyn& root);

/// Names the fields of a set on the error stream, or gives its binary digits; ends no line.
void print_external_field_kinds(unsigned bits, bool in_binary = false);

}  // namespace quillon
