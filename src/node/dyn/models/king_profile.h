#pragma once

#include <vector>

#include "std/real.h"

// The radial structure of a King (1966) model. Radii are in core radii, speeds in the model's
// velocity parameter sigma, and potentials in sigma squared.

namespace quillon {

/// The lowered isothermal distribution of speeds. The potential psi is negative inside the model,
/// which ends where psi reaches -cutoff.
class king_distribution {
public:
    explicit king_distribution(real cutoff);

    real edge_potential() const { return -bw; }

    /// In an arbitrary unit; 0 outside the model.
    real king_density(real psi) const;

    /// 0 outside the model.
    real mean_square_speed(real psi) const;

    /// Takes one random number inside the model, and none outside it, where the speed is 0.
    real draw_speed(real psi) const;

private:
    real bw;
    real ebw;
};

struct king_shell {
    real radius = 0;
    real psi = 0;
    real density = 0;  ///< over its central value
    real vsq = 0;      ///< mean square speed, over its central value
    real mass = 0;     ///< enclosed, in central densities times cubic core radii
};

struct king_profile {
    real w0;
    real beta;
    king_distribution speeds;
    /// From the centre to the tidal radius.
    std::vector<king_shell> shells;
    /// The central mean square speed.
    real vsq0;

    /// The index of the last shell.
    int nprof() const { return static_cast<int>(shells.size()) - 1; }
    real tidal_radius() const { return shells.back().radius; }
    real total_mass() const { return shells.back().mass; }

    /// Sigma, where G, the total mass and the core radius are 1.
    real velocity_unit() const;

    /// The radius and the potential at which a fraction of the mass, below 1, is enclosed.
    king_shell shell_enclosing(real fraction) const;
};

/// Solves Poisson's equation for the central depth |w0|, at most 16, out to where the depth is
/// beta |w0|, with beta below 1. A depth that gives no model is a fatal error.
king_profile integrate_king_profile(real w0, real beta = 0);

/// Global figures, where G, the total mass and the core radius are 1.
struct king_summary {
    real core_mass;
    real half_mass_radius;
    real virial_radius;
    real kinetic_energy;
};

king_summary summarize(const king_profile& profile);

}  // namespace quillon
