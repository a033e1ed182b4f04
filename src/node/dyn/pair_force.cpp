#include "node/dyn/pair_force.h"

#include <utility>

namespace quillon {

namespace {

struct force_sums {
    lane_vectors acc;
    lane_vectors jerk;
    lane_reals pot{};
};

[[gnu::always_inline]] inline real inverse_square(const particle_group& sources, std::size_t lane,
                                                  const vec3& pos)
{
    return 1 / (square(sources.pos[lane] - pos) + sources.softening_sq[lane]);
}

/// Adds the pull of the particle in one lane to that lane's sums; w is its inverse_square.
[[gnu::always_inline]] inline void pairwise_force(force_sums& sums, const particle_group& sources,
                                                  std::size_t lane, const vec3& pos,
                                                  const vec3& vel, real w, real root_of_w)
{
    const vec3 d = sources.pos[lane] - pos;
    const vec3 v = sources.vel[lane] - vel;
    const real mass_over_r = sources.mass[lane] * root_of_w;
    const real f = mass_over_r * w;
    sums.pot[lane] -= mass_over_r;
    sums.acc.set(lane, sums.acc[lane] + f * d);
    sums.jerk.set(lane, sums.jerk[lane] + f * (v - 3 * dot(d, v) * w * d));
}

[[gnu::always_inline]] inline real total(const lane_reals& s)
{
    static_assert(lanes == 8);
    return ((s[0] + s[4]) + (s[2] + s[6])) + ((s[1] + s[5]) + (s[3] + s[7]));
}

[[gnu::always_inline]] inline vec3 total(const lane_vectors& sums)
{
    return {total(sums.x), total(sums.y), total(sums.z)};
}

QUILLON_VECTOR_KERNEL force_terms sum_forces(std::span<const particle_group> groups, const vec3 pos,
                                             const vec3 vel)
{
    // Divisions run two groups ahead and square roots one, so that nothing waits for either.
    // That is a quarter faster than finishing each group in turn, and gives the same bits.
    // Time any change here: g++ stops vectorising if it finds a way to unroll the outer loop.
    const particle_group* ahead = &groups.front();
    const auto look_further = [&] { ahead += ahead != &groups.back() ? 1 : 0; };
    look_further();
    lane_reals w, root_of_w, next_w;
#pragma omp simd simdlen(lanes)
    for (std::size_t k = 0; k < lanes; ++k) {
        w[k] = inverse_square(groups.front(), k, pos);
        root_of_w[k] = std::sqrt(w[k]);
        next_w[k] = inverse_square(*ahead, k, pos);
    }

    force_sums sums;
    for (const particle_group& sources : groups) {
        look_further();
#pragma omp simd simdlen(lanes)
        for (std::size_t k = 0; k < lanes; ++k) {
            const real w_ahead = inverse_square(*ahead, k, pos);
            const real next_root = std::sqrt(next_w[k]);
            pairwise_force(sums, sources, k, pos, vel, w[k], root_of_w[k]);
            w[k] = next_w[k];
            root_of_w[k] = next_root;
            next_w[k] = w_ahead;
        }
    }
    return {total(sums.acc), total(sums.jerk), total(sums.pot)};
}

}  // namespace

force_terms accumulate_forces(std::span<particle_group> groups, std::size_t i)
{
    particle_group& own = groups[i / lanes];
    const std::size_t lane = i % lanes;
    const real softening_sq = std::exchange(own.softening_sq[lane], particle_group::absent);
    const force_terms force = sum_forces(groups, own.pos[lane], own.vel[lane]);
    own.softening_sq[lane] = softening_sq;
    return force;
}

}  // namespace quillon
