#pragma once

#include "node/dyn/pair_force.h"

// The formulas of the fourth-order Hermite scheme (Makino & Aarseth 1992), for one particle.

namespace quillon {

constexpr vec3 predicted_position(const vec3& pos, const vec3& vel, const vec3& acc,
                                  const vec3& jerk, real dt)
{
    return pos + dt * (vel + dt / 2 * (acc + dt / 3 * jerk));
}

constexpr vec3 predicted_velocity(const vec3& vel, const vec3& acc, const vec3& jerk, real dt)
{
    return vel + dt * (acc + dt / 2 * jerk);
}

/// What the forces at both ends of a step h tell of the acceleration's higher derivatives.
struct higher_derivatives {
    higher_derivatives(const force_terms& start, const force_terms& end, real h)
        : snap(-3 * (start.acc - end.acc) - h * (2 * start.jerk + end.jerk)),
          crackle(2 * (start.acc - end.acc) + h * (start.jerk + end.jerk))
    {
    }

    /// The second derivative at the start, times h^2 / 2.
    vec3 snap;
    /// The third derivative, times h^3 / 6.
    vec3 crackle;
};

/// Turns the prediction for the end of a step h into the result of that step.
inline void hermite_correct(vec3& pos, vec3& vel, const higher_derivatives& terms, real h)
{
    pos += h * h * (terms.crackle / 20 + terms.snap / 12);
    vel += h * (terms.crackle / 4 + terms.snap / 3);
}

/// Chooses block steps: powers of two, each starting at a multiple of itself.
struct step_rule {
    /// The accuracy parameter; the error of an orbit goes as its fourth power.
    real eta;
    real max_step;

    real first_step(const force_terms& force) const;

    /// The step to follow a step h that ended at `time` in `force`: h, its half or its double.
    /// `other_mass` is that of all the particles that exert the force.
    real choose_step(const higher_derivatives& terms, const force_terms& force, real other_mass,
                     real h, real time) const;

    /// Whether a step that starts at `time` in `force` is too short for the clock ever to get on,
    /// in a run that ends at `end`.
    bool is_lost_in_rounding(real step, const force_terms& force, real other_mass, real time,
                             real end) const;
};

}  // namespace quillon
