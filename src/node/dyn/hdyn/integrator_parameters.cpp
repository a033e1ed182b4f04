/*
 * Keeps two pairs of dependent parameters in step and prints the settings. The setter for gamma2
 * also works out gamma23, and either setter for the slow-perturbation limit writes both the limit
 * and its square, so a reader can take either one without computing it.
 */
#include "node/dyn/hdyn/integrator_parameters.h"

#include <cmath>
#include <ostream>

namespace quillon {

void integrator_parameters::set_gamma2(real value)
{
    gamma2 = value;
    // A gamma2 of 1e-6 gives 1 / 0.01 = 100. Until the first call gamma23 stays at very_large.
    gamma23 = 1 / std::cbrt(value);
}

void integrator_parameters::set_max_slow_perturbation(real limit)
{
    max_slow_perturbation = limit;
    max_slow_perturbation_sq = square(limit);
}

void integrator_parameters::set_max_slow_perturbation_sq(real limit_sq)
{
    // The square is stored as given, not recomputed from its root, so rounding cannot alter it.
    max_slow_perturbation = std::sqrt(limit_sq);
    max_slow_perturbation_sq = limit_sq;
}

void integrator_parameters::print(std::ostream& out) const
{
    // The pointers print as addresses, which may differ between runs. eps2 is computed from eps
    // here.
    out << "kc = " << kc << '\n'
        << "options = " << options << '\n'
        << "diag = " << diag << '\n'
        << "use_dstar = " << use_dstar << '\n'
        << "stellar_encounter_criterion_sq = " << stellar_encounter_criterion_sq << '\n'
        << "stellar_merger_criterion_sq = " << stellar_merger_criterion_sq << '\n'
        << "stellar_capture_criterion_sq = " << stellar_capture_criterion_sq << '\n'
        << "perturbed_list = " << perturbed_list << '\n'
        << "n_perturbed = " << n_perturbed << '\n'
        << "eta = " << eta << '\n'
        << "eps = " << eps << '\n'
        << "eps2 = " << get_eps2() << '\n'
        << "d_min_fac = " << d_min_fac << '\n'
        << "d_min_sq = " << d_min_sq << '\n'
        << "lag_factor = " << lag_factor << '\n'
        << "mbar = " << mbar << '\n'
        << "gamma2 = " << gamma2 << '\n'
        << "gamma23 = " << gamma23 << '\n'
        << "initial_step_limit = " << initial_step_limit << '\n'
        << "step_limit = " << step_limit << '\n'
        << "unpert_step_limit = " << unpert_step_limit << '\n'
        << "scaled_stripping_radius = " << scaled_stripping_radius << '\n'
        << "max_slow_factor = " << max_slow_factor << '\n'
        << "max_slow_perturbation = " << max_slow_perturbation << '\n'
        << "max_slow_perturbation_sq = " << max_slow_perturbation_sq << '\n';
}

}  // namespace quillon
