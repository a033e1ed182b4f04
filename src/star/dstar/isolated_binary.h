#pragma once

#include "star/dstar/double_star.h"
#include "star/dstar/initial_conditions.h"

namespace quillon {

/// A fatal error unless the masses are those of stars or planets and the orbit is an ellipse.
void check_zero_age_binary(const zero_age_binary& elements);

/// A new pair of main-sequence stars in a tree of its own, to be evolved without dynamics.
/// Making one sets the class-wide unit scales and clears starbase's dynamics_present.
class isolated_binary {
public:
    /// A negative eccentricity means 0.
    explicit isolated_binary(const zero_age_binary& elements, real time = 0, int identity = 0);

    double_star& operator*() const { return double_star_of(*root->get_first_daughter()); }
    double_star* operator->() const { return &**this; }

private:
    tree<node> root;
};

struct stop_conditions {
    bool at_merger_or_disruption = false;
    bool at_remnant = false;
};

/// Evolves a top-level binary and writes its first and last state to the history file. Returns
/// false, without the last record, if it stopped on one of the conditions.
bool evolve_binary(double_star& binary, real start_time, real end_time, stop_conditions stop = {});

}  // namespace quillon
