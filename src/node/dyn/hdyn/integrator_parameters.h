#pragma once

#include <iosfwd>

#include "std/real.h"

namespace quillon {

/// The settings of a hierarchical integrator, in N-body units. Nothing here integrates such trees,
/// so they are only kept and printed. The program's one instance is hdyn::parameters().
class integrator_parameters {
public:
    // The integrator's own records: counters, options and diagnostics.
    void* kc = nullptr;
    void* options = nullptr;
    void* diag = nullptr;

    bool use_dstar = false;
    real stellar_encounter_criterion_sq = 0;
    real stellar_merger_criterion_sq = 0;
    real stellar_capture_criterion_sq = 0;
    real eta = 0.1;
    real d_min_fac = 0.25;
    real d_min_sq = 0;
    real lag_factor = 2.5;
    real mbar = 0;
    real initial_step_limit = 0;
    real step_limit = 0;
    real unpert_step_limit = 1;
    real scaled_stripping_radius = -1;
    int max_slow_factor = 1;

    const void* get_perturbed_list() const { return perturbed_list; }
    int get_n_perturbed() const { return n_perturbed; }

    real get_eps() const { return eps; }
    real get_eps2() const { return square(eps); }
    void set_eps(real softening) { eps = softening; }

    real get_gamma2() const { return gamma2; }
    /// gamma2 to the power -1/3, once that has been set.
    real get_gamma23() const { return gamma23; }
    void set_gamma2(real value);

    real get_max_slow_perturbation() const { return max_slow_perturbation; }
    real get_max_slow_perturbation_sq() const { return max_slow_perturbation_sq; }
    void set_max_slow_perturbation(real limit);
    void set_max_slow_perturbation_sq(real limit_sq);

    /// One "name = value" to a line.
    void print(std::ostream& out) const;

private:
    const void* perturbed_list = nullptr;
    int n_perturbed = 0;
    real eps = 0;
    real gamma2 = 1e-7;
    real gamma23 = very_large;
    real max_slow_perturbation = 1e-3;
    real max_slow_perturbation_sq = 1e-6;
};

}  // namespace quillon
