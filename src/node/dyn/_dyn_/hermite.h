#pragma once

#include <iosfwd>
#include <optional>

#include "node/dyn/_dyn_/_dyn_.h"

namespace quillon {

/// In N-body units.
struct hermite_options {
    /// The length of the run.
    real delta_t = 10;
    /// The accuracy parameter of the time steps.
    real eta = 0.05;
    /// The interval between energy reports, and the longest step.
    real dtout = 0.25;
    /// The interval between snapshots; without it there is one, at the end.
    std::optional<real> dt_snap;
    /// The softening length.
    real eps = 0.05;
};

/// A fatal error unless a run with these options could come to its end.
void check_hermite_options(const hermite_options& options);

/// Integrates a flat tree from its root's time, or the system time if the root has none. Writes
/// snapshots to `out` and the energies to the error stream.
void hermite_evolve(_dyn_& root, const hermite_options& options, std::ostream& out);

}  // namespace quillon
