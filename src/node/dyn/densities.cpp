/*
 * Estimates the density around nodes from the distance to their k-th nearest neighbour, and
 * derives the size and content of a core from those densities. Each result is stored in the node's
 * chapter with the system time. The version for a whole system also stamps the top root, and the
 * core calculation reads that stamp to decide whether densities must be computed first. The core
 * is then measured around the densest node.
 */
#include "node/dyn/densities.h"

#include <iostream>
#include <vector>

#include "node/dyn/centers.h"
#include "node/dyn/neighbours.h"
#include "node/tree_search.h"
#include "std/quantities.h"

namespace quillon {

namespace {

// A density is built from k - 1 neighbours, so k = 1 would give 0.
bool accepts_rank(int k)
{
    if (k <= 1) std::cerr << "compute_density: k = " << k << " <= 1\n";
    return k > 1;
}

bool has_enough_neighbours(int k, long available)
{
    if (k > available)
        std::cerr << "compute_density: k = " << k << " >= nsys = " << available << '\n';
    return k <= available;
}

vec3 absolute_pos(const dyn& n)
{
    return something_relative_to_root(n, &dyn::get_pos);
}

void store_density(dyn& n, const ranked_neighbour& kth, real neighbour_mass)
{
    story* const chapter = n.get_dyn_chapter();
    putrq(chapter, "density_time", dyn::get_system_time());
    put_int_quantity(chapter, "density_k_level", kth.rank);
    putrq(chapter, "density", neighbour_density(kth.rank, neighbour_mass, kth.distance_sq));
}

// A centre without a stored type passes as a densest-node centre; only "mean" is turned down.
bool holds_current_max_center(const dyn& root)
{
    const char* const type = get_string_quantity(root.get_dyn_chapter(), "density_center_type");
    return is_current(root, "density_center_time") && !(type && std::string_view(type) == "mean");
}

}  // namespace

real neighbour_density(int k, real mass, real distance_sq)
{
    // distance_sq * sqrt(distance_sq) is the cube of the distance: 4 * 2 = 8 for a squared
    // distance of 4.
    const real volume = 4 * pi / 3 * distance_sq * std::sqrt(distance_sq);
    // The mass is that of one neighbour and stands for each of the k - 1. A neighbour at distance
    // 0 would give an infinite density, so 0 is returned.
    return k > 1 && volume > 0 ? (k - 1) * mass / volume : 0;
}

void compute_density(dyn& root, int k)
{
    if (!accepts_rank(k) || !has_enough_neighbours(k, count_leaves(root) - 1)) return;

    std::vector<vec3> positions;
    std::vector<real> masses;
    for (const dyn& n : daughters(root)) {
        positions.push_back(absolute_pos(n));
        masses.push_back(n.get_mass());
    }
    const std::vector<ranked_neighbour> neighbours = kth_neighbours(positions, k);
    // Results are matched to nodes by position alone, so this loop must visit the daughters in the
    // same order as the one that filled the vectors.
    auto kth = neighbours.begin();
    for (dyn& n : daughters(root)) {
        store_density(n, *kth, masses[kth->index]);
        ++kth;
    }
    node& top = root.is_root_node() ? root : find_root(root);
    putrq(top.get_dyn_chapter(), "density_time", dyn::get_system_time());
}

// Nothing here takes n out of the candidates, so the caller should leave it out. Unlike the
// version for a whole system, this one does not stamp the root.
void compute_density(dyn& n, int k, std::span<const dyn* const> candidates)
{
    if (!accepts_rank(k)) return;
    if (candidates.empty()) {
        std::cerr << "compute_density: n_list = 0\n";
        return;
    }
    if (!has_enough_neighbours(k, std::ssize(candidates))) return;

    const vec3 place = absolute_pos(n);
    std::vector<neighbour> last_first;
    // Counting down changes the order of the list, but each entry keeps its index into candidates,
    // by which the mass is looked up below.
    for (std::size_t i = candidates.size(); i-- > 0;)
        last_first.push_back({i, square(absolute_pos(*candidates[i]) - place)});
    const ranked_neighbour kth = kth_nearest_of(last_first, k);
    store_density(n, kth, candidates[kth.index]->get_mass());
}

core_parameters core_about(const dyn& root, const vec3& center)
{
    real weight = 0;
    real moment = 0;
    for (const dyn& n : daughters(root)) {
        const real density = getrq(n.get_dyn_chapter(), "density");
        if (density <= 0) continue;
        weight += square(density);
        moment += square(density) * square(n.get_pos() - center);
    }
    if (weight <= 0 || moment <= 0) return {center};

    // The radius is the root mean square distance, weighted by density squared. Densities 2 and 1
    // at distances 1 and 2 give (4 * 1 + 1 * 4) / 5 = 1.6, a radius of about 1.26, so only the
    // first node is in the core.
    const real radius_sq = moment / weight;
    core_parameters core{center, std::sqrt(radius_sq)};
    for (const dyn& n : daughters(root)) {
        if (square(n.get_pos() - center) > radius_sq) continue;
        ++core.n_core;
        core.m_core += n.get_mass();
    }
    return core;
}

core_parameters compute_core_parameters(dyn& root, int k, bool allow_n_sq_ops,
                                        const vec3& known_center)
{
    if (!is_current(root, "density_time")) {
        if (!allow_n_sq_ops) {
            std::cerr << "compute_core_parameters:  no densities available "
                         "and allow_n_sq_ops set false\n";
            return {known_center};
        }
        std::cerr << "\n  compute_core_parameters:  computing densities\n";
        compute_density(root, k);
    }
    // The caller's centre is used as given and is not compared with the stored one, so it must be
    // the centre that the current densities yielded.
    if (holds_current_max_center(root)) return core_about(root, known_center);
    return core_about(root, find_max_density_center(root).pos);
}

}  // namespace quillon
