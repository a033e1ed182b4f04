#include "node/dyn/_dyn_/hermite_scheme.h"

#include <algorithm>
#include <limits>

#include "std/maths.h"

namespace quillon {

namespace {

/// Whether an acceleration is no more than the rounding error of the sum that gave `force`. Where
/// the pulls on a particle cancel, a step that heeded such noise would shrink for ever.
/// The sizes of the pulls add up to at least pot^2 / other_mass.
bool is_rounding_noise(const vec3& acceleration, const force_terms& force, real other_mass)
{
    constexpr real relative_noise = 1e-14;
    return length(acceleration) * other_mass <= relative_noise * square(force.pot);
}

}  // namespace

real step_rule::first_step(const force_terms& force) const
{
    const real cautious_eta = eta / 2;
    const bool has_time_scale = square(force.jerk) > 0 && square(force.acc) > 0;
    const real step =
        has_time_scale ? cautious_eta * length(force.acc) / length(force.jerk) : cautious_eta / 16;
    return power_of_two_floor(step, max_step);
}

real step_rule::choose_step(const higher_derivatives& terms, const force_terms& force,
                            real other_mass, real h, real time) const
{
    // The ideal step is eta sqrt(|a| / |a''|); this is the fourth power of its ratio to h.
    const real room = square(square(eta)) * (square(force.acc) / (4 * square(terms.snap)));
    const bool is_steady = is_rounding_noise(terms.snap, force, other_mass);
    if (room < 1 && !is_steady) return h / 2;

    const real doubled = 2 * h;
    const bool may_double = (room >= 16 || is_steady) && doubled <= max_step &&
                            std::floor(time / doubled) == time / doubled;
    return may_double ? doubled : h;
}

bool step_rule::is_lost_in_rounding(real step, const force_terms& force, real other_mass, real time,
                                    real end) const
{
    // A particle whose pulls cancel has no time scale yet, and its step grows from wherever it
    // starts. Any other needs a step that the clock can add to the longest step that is left to
    // the run, or to the time if that is more: with less, it would take for ever to get through
    // one longest step. At the end no step is left, and the time alone counts.
    const bool is_steady = is_rounding_noise(force.acc, force, other_mass);
    const real longest = std::min(max_step, end - time);
    const real clock = is_steady ? time : std::max(time, longest);
    return !(step > clock * std::numeric_limits<real>::epsilon());
}

}  // namespace quillon
