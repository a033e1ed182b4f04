/*
 * Writes the radii, core, energies and relaxation time of a mass range to the error stream and
 * returns most of the numbers to the caller. The radius functions all end in
 * compute_general_mass_radii, which prints while it computes, so print_lagrangian_radii adds just
 * a label and a choice of filter. Energies and relaxation time form a chain: the top-level
 * potential from print_mass_range_energies is what print_relaxation_time takes as its argument.
 * Apart from the error stream, the functions share no state.
 */
#include "node/dyn/analysis/mass_range_reports.h"

#include <iostream>
#include <utility>

#include "node/dyn/analysis/lagrangian_radii.h"
#include "node/tree_search.h"
#include "physics/cluster_formulas.h"
#include "std/quantities.h"

namespace quillon {

namespace {

constexpr int quartile_zones = 4;
constexpr int decile_zones = 10;

bool has_doubling_mark(const node& n, int value)
{
    // A node without a log chapter fails the test for either value, so is_not_mass_doubled is not
    // the negation of is_mass_doubled.
    return n.get_log_chapter() && getiq(n.get_log_chapter(), "mass_doubled") == value;
}

std::string_view label_of(percentile_kind kind)
{
    switch (kind) {
    case percentile_kind::quartiles: return "quartiles: ";
    case percentile_kind::ten_percentiles: return "10-percentiles: ";
    default: return "selected percentiles: ";
    }
}

}  // namespace

bool is_mass_doubled(const node& n)
{
    return has_doubling_mark(n, 1);
}

bool is_not_mass_doubled(const node& n)
{
    return has_doubling_mark(n, 0);
}

std::vector<real> compute_general_mass_radii(const dyn& root, const vec3& center, int zones,
                                             mass_range range, bool selected,
                                             const node_filter& filter)
{
    const std::vector<real> fractions = zone_boundary_fractions(zones, selected);
    // Without boundary fractions the function returns before it prints anything, the unit and the
    // line end included.
    if (fractions.empty()) return {};

    std::vector<weighted_radius> members;
    // An empty filter lets the whole range through; print_lagrangian_radii passes nullptr for
    // that. Distances are taken from `center`, not from the root's origin.
    for (const dyn* one : stars_in(root, range))
        if (!filter || filter(*one))
            members.push_back({length(one->get_pos() - center), one->get_mass()});
    std::vector<real> radii = lagrangian_radii(std::move(members), fractions);
    for (const real radius : radii) std::cerr << ' ' << length_nbody_to_parsec(radius);
    std::cerr << " [pc]\n";
    return radii;
}

std::vector<real> mass_range_quartiles(const dyn& root, const vec3& center, mass_range range)
{
    return compute_general_mass_radii(root, center, quartile_zones, range);
}

std::vector<real> mass_range_deciles(const dyn& root, const vec3& center, mass_range range)
{
    return compute_general_mass_radii(root, center, decile_zones, range);
}

void print_lagrangian_radii(const dyn& root, const vec3& center, percentile_kind kind,
                            mass_range range, star_group group)
{
    std::cerr << "    " << label_of(kind);
    const auto print = [&](const node_filter& filter) {
        const bool quartiles = kind == percentile_kind::quartiles;
        // Derived by exclusion: a kind that is neither quartiles nor ten_percentiles counts as
        // selected. The call then carries decile_zones together with the flag.
        const bool selected = !quartiles && kind != percentile_kind::ten_percentiles;
        compute_general_mass_radii(root, center, quartiles ? quartile_zones : decile_zones, range,
                                   selected, filter);
    };
    switch (group) {
    case star_group::all: print(nullptr); break;
    case star_group::not_doubled: print(is_not_mass_doubled); break;
    case star_group::doubled: print(is_mass_doubled); break;
    }
}

range_core print_mass_range_core(const dyn& root, int n, mass_range range, bool physical)
{
    const range_core core = mass_range_core(root, core_density_rank, n, range);
    // The centre is in the root's coordinates, so this is its distance from their origin.
    const real offset = length(core.center);
    if (physical) {
        std::cerr << "n = " << n << ", M (lower/upper) = ( " << mass_nbody_to_solar(range.m_cut)
                  << ",  " << mass_nbody_to_solar(range.M_cut) << " ) [Msun]\n";
        std::cerr << "     Core: (N, R, m, v) = ( " << core.n_core << ", "
                  << length_nbody_to_parsec(core.r_core) << ", " << mass_nbody_to_solar(core.m_core)
                  << ", " << nbody_velocity_to_kms(core.v_core) << " ) [solar/km/s]\n";
        std::cerr << "     R_to_density_center = " << length_nbody_to_parsec(offset) << " [pc]\n";
    } else {
        std::cerr << "n = " << n << ",  m_cutoff = " << range.m_cut
                  << ",  M_cutoff = " << range.M_cut << '\n';
        std::cerr << "    rcore = " << core.r_core << ",  ncore = " << core.n_core
                  << ",  mcore = " << core.m_core << '\n';
        std::cerr << "    r_density_center = " << offset << '\n';
    }
    return core;
}

range_energies print_mass_range_energies(const dyn& root, mass_range range, bool verbose)
{
    // The softening is 0 because mass_range_leaf_energy has none either; otherwise the two totals
    // printed below could not be compared or swapped.
    const system_energies top = mass_range_top_level_energies(root, 0, range);
    const int nodes = count_daughters(root);
    // The count takes in the nodes outside the range too. A total of -0.25 with 100 top-level
    // nodes gives 0.25 / 150, or about 0.00167. The test for 0 also avoids 0 / 0 when the root has
    // no daughters.
    const real kT = top.total() != 0 ? -top.total() / (1.5 * nodes) : 0;
    // A kinetic energy of 0.25 and a potential of -0.5 give 0.5. A range with fewer than two nodes
    // has no pairs and hence no potential, so the ratio is set to 0.
    const real virial_ratio = top.potential != 0 ? -top.kinetic / top.potential : 0;
    // Without binaries, a second sum over all pairs would only give the same again.
    const bool flat = leaves_in(root, range) == stars_in(root, range);
    // The lists are compared by address and order. A binary in the range is a top-level node but
    // not a leaf, so its presence makes them differ and forces the separate sum.
    const real leaf_energy = flat ? top.total() : mass_range_leaf_energy(root, range);

    if (verbose) {
        std::cerr << "    top-level nodes:\n";
        std::cerr << "        kinetic_energy = " << top.kinetic
                  << ",  potential_energy = " << top.potential << '\n';
        std::cerr << "        total_energy = " << top.total() << ",  kT = " << kT
                  << ",  virial_ratio = " << virial_ratio << '\n';
        std::cerr << "    total energy (full system) = " << leaf_energy << '\n';
    } else {
        std::cerr << '\t' << top.kinetic << ' ' << top.potential << ' ' << top.total() << ' ' << kT
                  << ' ' << virial_ratio << ' ' << leaf_energy << '\n';
    }
    return {top, kT};
}

void print_relaxation_time(const dyn& root, mass_range range, real potential, bool verbose)
{
    // Leaves are counted here, so the members of a binary enter singly, although `potential` comes
    // from top-level nodes.
    const std::vector<const dyn*> stars = leaves_in(root, range);
    const auto n = static_cast<real>(stars.size());
    real mass = 0;
    for (const dyn* one : stars) mass += one->get_mass();

    const real r_virial = potential < 0 ? virial_radius(mass, potential) : 0;
    // With two leaves or fewer, or without mass, relaxation_time is not called and 0 is printed.
    const real t_relax = n > 2 && mass > 0 ? relaxation_time(n, mass, r_virial) : 0;
    if (verbose)
        std::cerr << "    r_virial = " << length_nbody_to_parsec(r_virial) << '\n'
                  << "    t_relax = " << time_nbody_to_myr(t_relax) << '\n';
    else
        std::cerr << '\t' << r_virial << ' ' << t_relax << '\n';
}

}  // namespace quillon
