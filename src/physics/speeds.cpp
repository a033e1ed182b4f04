/*
 * Draws speeds mostly by rejection: a trial is kept when its relative probability reaches a
 * uniform threshold, and a capped loop ends in a fatal error. Maxwellian kicks are built from
 * three normal deviates instead. The deviate generator keeps an unused value between calls, so a
 * result can depend on earlier calls. Encounter draws scale the rate by its value at the estimated
 * peak speed.
 */
#include "physics/speeds.h"

#include <cmath>
#include <optional>
#include <utility>

#include "physics/constants.h"
#include "std/errors.h"
#include "std/random.h"
#include "std/vec3.h"

namespace quillon {
namespace {

/// GM [cgs]
real attraction(real mass, real other_mass)
{
    return cgs::G * cgs::m_sun * (mass + other_mass);
}

/// The second deviate of the last pair, until it is used.
std::optional<real> spare;

}  // namespace

real gaussian_deviate()
{
    if (spare) return *std::exchange(spare, std::nullopt);

    // Marsaglia's polar method; a try succeeds with probability pi / 4.
    for (int tries = 0; tries < 1000; ++tries) {
        const real u = 2 * random_between(0, 1) - 1;
        const real v = 2 * random_between(0, 1) - 1;
        const real s = u * u + v * v;
        // Points outside the unit circle would spoil the uniform direction, and s = 0 would take
        // the logarithm of 0.
        if (s >= 1 || s == 0) continue;
        const real factor = std::sqrt(-2 * std::log(s) / s);
        spare = u * factor;
        return v * factor;
    }
    fatal_error("gaussian_deviate: no deviate was accepted");
}

void reset_gaussian_deviate()
{
    // Without this, a deviate left from before a reseeding would still come from the old sequence.
    spare.reset();
}

real gaussian_factor(real x, real scale)
{
    return std::exp(-square(x / scale));
}

real super_nova_kick(super_nova_kick_distribution distribution, real characteristic_speed)
{
    using enum super_nova_kick_distribution;
    switch (distribution) {
    case kick_paczynski:
    case kick_paczynski_b: return paczynski_kick_speed(characteristic_speed);
    case kick_none: return 0;
    case kick_maxwellian: return maxwellian_kick_speed(characteristic_speed);
    case kick_fixed_speed: return characteristic_speed;
    }
    refuse_constant("super_nova_kick", "super_nova_kick_distribution",
                    static_cast<int>(distribution));
}

real maxwellian_kick_speed(real rms_speed)
{
    vec3 kick;
    // Each component gets a third of the variance, so the rms of the length is rms_speed. Three is
    // odd, so a kick also uses up or leaves behind a spare deviate.
    for (int k = 0; k < 3; ++k) kick[k] = gaussian_deviate() * rms_speed / std::sqrt(3.0);
    return length(kick);
}

real paczynski_kick_speed(real scale)
{
    constexpr real cut_off = 4;
    // A try succeeds with probability 0.2, whatever the scale.
    for (int tries = 0; tries < 10000; ++tries) {
        const real threshold = random_between(0, 1);
        const real u = cut_off * random_between(0, 1);
        // u is already in units of the scale, hence the 1. A trial at u = 1 passes with
        // probability 1 / 4, one at u = 2 with 1 / 25.
        if (paczynski_acceptance(u, 1) >= threshold) return u * scale;
    }
    fatal_error("paczynski_kick_speed: no speed was accepted");
}

real maxwellian_acceptance(real speed, real scale)
{
    const real u2 = square(speed / scale);
    return u2 * std::exp(1 - u2);
}

real paczynski_acceptance(real speed, real scale)
{
    return 1 / square(1 + square(speed / scale));
}

real collision_cross_section(real mass, real other_mass, real radius, real speed)
{
    const real focusing =
        attraction(mass, other_mass) / (radius * cgs::r_sun * square(speed * cgs::km));
    return pi * square(radius) * (1 + focusing);
}

real maxwellian_encounter_rate(real mass, real other_mass, real radius, real speed, real dispersion)
{
    const real r = radius * cgs::r_sun;
    const real v = speed * cgs::km;
    const real inverse_width = 1.5 / square(dispersion * cgs::km);
    // In the last factor the term linear in v comes from focusing and leads at low speed; the
    // cubic one is the geometric target and leads at high speed.
    return 4 * std::sqrt(pi) * std::pow(inverse_width, 1.5) * std::exp(-inverse_width * v * v) *
           (2 * attraction(mass, other_mass) * r * v + r * r * cube(v));
}

real maxwellian_encounter_peak_speed(real mass, real other_mass, real radius, real dispersion)
{
    const real r = radius * cgs::r_sun;
    const real gm = attraction(mass, other_mass);
    const real variance = square(dispersion * cgs::km);
    const real p = 6 * gm / variance - 4 * r;
    const real q = 3 * r / variance;
    // The positive root w = v^2 of q w^2 + p w - 4 gm = 0. The inner square root exceeds |p|, so w
    // is positive for either sign of p.
    return std::sqrt(std::abs((-p + std::sqrt(p * p + 16 * q * gm)) / (2 * q))) / cgs::km;
}

real random_encounter_speed(real mass, real other_mass, real radius, real dispersion,
                            real max_speed)
{
    constexpr int max_tries = 10'000'000;
    // The peak speed is an estimate, so the true peak of the rate lies somewhat higher.
    constexpr real headroom = 1.25;
    const auto rate_at = [&](real speed) {
        return maxwellian_encounter_rate(mass, other_mass, radius, speed, dispersion);
    };
    const real peak =
        rate_at(maxwellian_encounter_peak_speed(mass, other_mass, radius, dispersion));
    for (int k = 0; k < max_tries; ++k) {
        const real threshold = random_between(0, headroom);
        const real speed = random_between(0, max_speed);
        // Dividing by the peak cancels the rate's units. A trial at the estimated peak speed
        // passes with probability 1 / 1.25 = 0.8; a ratio above 1.25 would be cut off and drawn
        // too seldom.
        if (rate_at(speed) / peak >= threshold) return speed;
    }
    fatal_error("random_encounter_speed: no encounters in this range of speeds");
}

}  // namespace quillon
