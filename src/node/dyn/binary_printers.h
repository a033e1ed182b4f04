#pragma once

#include <functional>

#include "node/dyn/dyn.h"
#include "node/dyn/kepler.h"

// Reports on binaries, written to the error stream.

namespace quillon {

/// The column at which the lines of a binary's long form start.
inline constexpr int binary_report_indent = 21;

/// Prints one orbit and returns its energy. Without `verbose` it is a line of bare numbers; with,
/// an unfinished line or, in the long form, five lines. `distance` is printed as D.
real print_binary_params(const kepler& orbit, real primary_mass, real distance,
                         const binary_report& report, int first_indent,
                         int indent = binary_report_indent);

/// The labels of any two nodes, heavier first, and their orbit.
void print_pair_orbit(const dyn& p, const dyn& q, const binary_report& report);

struct binary_totals {
    real energy = 0;
    /// Of the binaries whose print_binary_info gave an energy.
    int unperturbed_count = 0;
    real unperturbed_energy = 0;
};

/// Prints the orbit of the first two daughters of each node in the subtree. `action` is applied to
/// each binary of two leaves, after its orbit was printed.
binary_totals print_binaries_in_subtree(dyn& top, const binary_report& report, int indent = 0,
                                        const std::function<void(dyn&)>& action = {});

}  // namespace quillon
