#pragma once

#include <array>
#include <limits>
#include <span>

#include "node/dyn/simd.h"
#include "std/vec3.h"

namespace quillon {

using lane_reals = std::array<real, lanes>;

/// One vector for each lane, laid out by component.
struct lane_vectors {
    lane_reals x{}, y{}, z{};

    vec3 operator[](std::size_t lane) const { return {x[lane], y[lane], z[lane]}; }

    void set(std::size_t lane, const vec3& v)
    {
        x[lane] = v.x;
        y[lane] = v.y;
        z[lane] = v.z;
    }
};

/// Particle i of a list is in lane `i % lanes` of group `i / lanes`.
struct alignas(sizeof(lane_reals)) particle_group {
    /// The softening of a lane without a particle. It makes every term exactly 0, at any distance,
    /// so the inner loop needs no test.
    static constexpr real absent = std::numeric_limits<real>::infinity();

    particle_group() { softening_sq.fill(absent); }

    void place(std::size_t lane, real its_mass, const vec3& its_pos, const vec3& its_vel,
               real its_softening_sq)
    {
        mass[lane] = its_mass;
        softening_sq[lane] = its_softening_sq;
        pos.set(lane, its_pos);
        vel.set(lane, its_vel);
    }

    lane_reals mass{};
    /// The square of the Plummer softening length of the particle's pull.
    lane_reals softening_sq;
    lane_vectors pos;
    lane_vectors vel;
};

/// What a particle feels, per unit of its mass.
struct force_terms {
    vec3 acc;
    vec3 jerk;
    real pot = 0;
};

/// The pull of all other particles on particle i (G = 1). It marks that particle as absent while it
/// works, and leaves the groups as it found them.
force_terms accumulate_forces(std::span<particle_group> groups, std::size_t i);

}  // namespace quillon
