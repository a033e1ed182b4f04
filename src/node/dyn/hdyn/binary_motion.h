#pragma once

#include "node/dyn/hdyn/hdyn.h"

// A snapshot only marks its unperturbed and its slowed-down binaries, on their elder components.
// These operations give both components the orbit or the record that the marks stand for.

namespace quillon {

/// As next_node; without `descend_all` it skips the components of fully unperturbed binaries.
hdyn* next_hdyn_node(hdyn& n, const hdyn& base, bool descend_all);

/// attach_pair_kepler for each elder component in the subtree that has an unperturbed step.
void attach_unperturbed_keplers(hdyn& base);

/// Gives both components one orbit, that of the elder about the younger, and the same unperturbed
/// step. Sets the tolerance of the orbit solvers to level 2.
void attach_pair_kepler(hdyn& elder);

void share_slow_binary_records(hdyn& base);

/// Refills the orbit that a binary node holds itself, at its own time.
void update_own_kepler(hdyn& binary);

}  // namespace quillon
