#include "node/dyn/pair_potential.h"

#include <algorithm>
#include <numeric>

#include "node/dyn/simd.h"

// Square roots and divisions share one slow unit of the processor and set the pace of every loop
// here, so the loops differ in how they save on them.

namespace quillon {

namespace {

/// Pairs are taken with their later point in one block at a time, which stays in the cache.
constexpr std::size_t block_size = 4096;

/// The sum of term(j) over a range.
template <class Term>
[[gnu::always_inline]] inline real sum_in_lanes(std::size_t first, std::size_t last, Term term)
{
    real sums[lanes] = {};
    std::size_t j = first;
    for (; j + lanes <= last; j += lanes)
#pragma omp simd simdlen(lanes)
        for (std::size_t k = 0; k < lanes; ++k) sums[k] += term(j + k);
    for (std::size_t k = 0; j + k < last; ++k) sums[k] += term(j + k);
    return std::accumulate(sums, sums + lanes, 0.0);
}

/// The softened distance from one place to each point.
class distances_from {
public:
    distances_from(const vec3& from, const point_masses& points, real softening_sq)
        : place(from),
          x(points.x.data()),
          y(points.y.data()),
          z(points.z.data()),
          eps_sq(softening_sq)
    {
    }

    real operator()(std::size_t j) const
    {
        return std::sqrt(square(x[j] - place.x) + square(y[j] - place.y) + square(z[j] - place.z) +
                         eps_sq);
    }

private:
    vec3 place;
    const real *x, *y, *z;
    real eps_sq;
};

QUILLON_VECTOR_KERNEL real mass_over_distance(const vec3& place, const point_masses& points,
                                              std::size_t first, std::size_t last, real eps_sq)
{
    const distances_from distance(place, points, eps_sq);
    const real* const m = points.m.data();
    return sum_in_lanes(first, last, [=](std::size_t j) { return m[j] / distance(j); });
}

/// The binding energy of points i and i + 1 to a range of points. Bringing their two terms over one
/// denominator halves the divisions.
QUILLON_VECTOR_KERNEL real binding_of_two(const point_masses& points, std::size_t i,
                                          std::size_t first, std::size_t last, real eps_sq)
{
    const distances_from distance_a(points.pos(i), points, eps_sq);
    const distances_from distance_b(points.pos(i + 1), points, eps_sq);
    const real* const m = points.m.data();
    const real m_a = m[i];
    const real m_b = m[i + 1];
    return sum_in_lanes(first, last, [=](std::size_t j) {
        const real r_a = distance_a(j);
        const real r_b = distance_b(j);
        return m[j] * (m_a * r_b + m_b * r_a) / (r_a * r_b);
    });
}

/// Adds the potentials that point i and a range of points have from each other.
QUILLON_VECTOR_KERNEL void add_mutual_potentials(const point_masses& points, std::size_t i,
                                                 std::size_t first, std::size_t last, real eps_sq,
                                                 real* potentials)
{
    const distances_from distance(points.pos(i), points, eps_sq);
    const real* const m = points.m.data();
    const real m_i = m[i];
    potentials[i] -= sum_in_lanes(first, last, [=](std::size_t j) {
        const real inverse_distance = 1 / distance(j);
        potentials[j] -= m_i * inverse_distance;
        return m[j] * inverse_distance;
    });
}

}  // namespace

void point_masses::add(real mass, const vec3& pos)
{
    m.push_back(mass);
    x.push_back(pos.x);
    y.push_back(pos.y);
    z.push_back(pos.z);
}

real potential_at(const vec3& place, const point_masses& points, std::size_t first,
                  std::size_t last, real eps_sq)
{
    return -mass_over_distance(place, points, first, last, eps_sq);
}

real pair_potential_energy(const point_masses& points, real eps_sq)
{
    real energy = 0;
    for (std::size_t i = 0; i + 1 < points.size(); i += 2)
        energy += points.m[i] * potential_at(points.pos(i), points, i + 1, i + 2, eps_sq);

    for (std::size_t first = 0; first < points.size(); first += block_size) {
        const std::size_t last = std::min(first + block_size, points.size());
        real binding = 0;
        for (std::size_t i = 0; i + 2 < last; i += 2)
            binding += binding_of_two(points, i, std::max(first, i + 2), last, eps_sq);
        energy -= binding;
    }
    return energy;
}

std::vector<real> mutual_potentials(const point_masses& points, real eps_sq,
                                    std::span<const std::size_t> group_ends)
{
    std::vector<real> potentials(points.size());
    for (std::size_t first = 0; first < points.size(); first += block_size) {
        const std::size_t last = std::min(first + block_size, points.size());
        for (std::size_t i = 0; i < last; ++i) {
            const std::size_t first_partner = group_ends.empty() ? i + 1 : group_ends[i];
            add_mutual_potentials(points, i, std::max(first, first_partner), last, eps_sq,
                                  potentials.data());
        }
    }
    return potentials;
}

}  // namespace quillon
