/*
 * Draws stellar masses for the top-level nodes, numbers nodes, and prints a mass histogram.
 * Assignment draws and sums first, then numbers and rescales if asked, and last records the
 * outcome in the root's Log and the shared star_scales. The comment it leaves thus gives the sum
 * as drawn, while the root holds the final total. The histogram only reads the tree.
 */
#include "node/masses.h"

#include <algorithm>
#include <iostream>
#include <numeric>
#include <vector>

#include "node/tree_search.h"
#include "std/errors.h"
#include "std/quantities.h"

namespace quillon {

namespace {

void record_mass_function(node& root, const mass_assignment& wanted, real drawn_mass)
{
    const std::string name(mass_function_name(wanted.kind));
    root.record_comment(formatted(wanted.lower < wanted.upper
                                      ? "       %s mass function, total mass = %8.2f Solar"
                                      : "         %s mass function, total mass = %8.2f",
                                  name.c_str(), drawn_mass));
    std::cerr << "Mass function is " << name << '\n';

    // An existing entry is brought up to date, but none is created. The root's mass is the total
    // after any rescaling, unlike drawn_mass.
    if (has_quantity(root.get_log_chapter(), "initial_mass"))
        putrq(root.get_log_chapter(), "initial_mass", root.get_mass(), 15);
    if (star_scales.mass_scale <= 0) star_scales.mass_scale = 1 / root.get_mass();
}

void print_bins(const std::vector<real>& masses, real lightest, real heaviest, int bins,
                std::ostream& out)
{
    if (lightest <= 0) fatal_error("mass_histogram: every mass must be above 0");
    require_memory(bins, sizeof(real) + sizeof(int));

    const real first_edge = std::log10(lightest);
    const real range = std::log10(heaviest) - first_edge;
    std::vector<real> edges(bins + std::size_t{1});
    for (std::size_t j = 0; j < edges.size(); ++j) edges[j] = first_edge + j * range / bins;

    // Searching the inner edges only, the last bin takes the heaviest star whatever the rounding.
    std::vector<int> counts(bins);
    // Masses 1, 10 and 100 in 2 bins give the edges 0, 1 and 2, of which only 1 is an inner edge.
    // The three stars fall in bins 0, 0 and 1: a mass on an inner edge belongs to the bin below.
    const auto inner = edges.begin() + 1;
    for (const real mass : masses)
        ++counts[std::lower_bound(inner, edges.end() - 1, std::log10(mass)) - inner];

    for (int j = 0; j < bins; ++j) {
        out << (edges[j] + edges[j + 1]) / 2 << "  ";
        // The width is in mass, not in its logarithm. In the same example bin 0 spans 10 - 1 = 9
        // and holds 2 of 3 stars, so it prints log10(2 / 27), about -1.13.
        const real mass_range = std::pow(10, edges[j + 1]) - std::pow(10, edges[j]);
        if (counts[j] == 0)
            out << "---\n";
        else
            out << std::log10(counts[j] / (masses.size() * mass_range)) << '\n';
    }
}

}  // namespace

void assign_masses(node& root, const mass_assignment& wanted)
{
    if (!root.has_daughters()) fatal_error("assign_masses: the snapshot has no particles");

    for (node& n : daughters(root))
        n.set_mass(
            get_random_stellar_mass(wanted.lower, wanted.upper, wanted.kind, wanted.exponent));
    const real drawn_mass = sum_daughter_masses(root);
    root.set_mass(drawn_mass);

    if (wanted.renumber_by_mass) renumber(root, numbering::top_level_by_mass);
    if (wanted.total_mass > 0) {
        // With 50 drawn and 1 wanted, each mass is multiplied by 0.02. The root takes the wanted
        // total itself, free of the rounding of a new sum.
        for (node& n : daughters(root)) n.multiply_mass(wanted.total_mass / drawn_mass);
        root.set_mass(wanted.total_mass);
    }
    record_mass_function(root, wanted, drawn_mass);
}

void renumber(node& root, numbering order)
{
    std::vector<node*> nodes;
    if (order == numbering::top_level_by_mass) {
        for (node& n : daughters(root)) nodes.push_back(&n);
        // The sort is stable, so that equal masses are numbered in tree order.
        std::stable_sort(nodes.begin(), nodes.end(), [](const node* a, const node* b) {
            return a->get_mass() > b->get_mass();
        });
    } else {
        for (node& n : leaves(root)) nodes.push_back(&n);
    }
    int index = 0;
    for (node* n : nodes) n->set_index(++index);
}

void print_mass_histogram(const node& root, int bins, bool verbose, std::ostream& out)
{
    std::vector<real> masses;
    for (const node& leaf : leaves(root)) masses.push_back(leaf.get_mass());
    const auto [lightest, heaviest] = std::minmax_element(masses.begin(), masses.end());

    if (verbose)
        out << "min_mass = " << *lightest << "\nmax_mass = " << *heaviest << "\nmean_mass = "
            << std::accumulate(masses.begin(), masses.end(), 0.0) / masses.size() << '\n';
    if (bins > 0) print_bins(masses, *lightest, *heaviest, bins, out);
}

}  // namespace quillon
