/*
 * Merges or speeds up the binaries of a snapshot. Both edits first collect pointers to the
 * top-level nodes with daughters, then change those nodes. Merging asks is_chosen about each place
 * in that list, so the choice follows the order of the daughters, not the binaries' properties.
 */
#include "node/dyn/analysis/binary_edits.h"

#include <cmath>
#include <iostream>
#include <vector>

#include "node/dyn/centers.h"
#include "std/random.h"

namespace quillon {

namespace {

constexpr int at_random = -1;
constexpr int evenly = 0;

std::vector<dyn*> top_level_binaries(dyn& root)
{
    std::vector<dyn*> binaries;
    for (dyn& body : daughters(root))
        if (body.has_daughters()) binaries.push_back(&body);
    return binaries;
}

/// Positions count from 0. They are reals because 1 / fraction need not fit in an integer.
bool is_chosen(real position, real count, real fraction, int option)
{
    if (option == at_random) return random_between(0, 1) <= fraction;
    // A fraction of 0.3 gives a step of 3, so positions 2, 5 and 8 of ten are chosen.
    if (option == evenly) return std::fmod(position + 1, std::trunc(1 / fraction)) == 0;
    // With 0.25 of twelve binaries a block is 3, and option 2 takes positions 3 to 5. A block of 0
    // takes none.
    const real block = std::trunc(fraction * count);
    return block * (option - 1.0) <= position && position < block * option;
}

}  // namespace

void merge_chosen_binaries(dyn& root, real fraction, int option)
{
    if (fraction <= 0 || fraction > 1) return;

    const std::vector<dyn*> binaries = top_level_binaries(root);
    int merged = 0;
    for (std::size_t position = 0; position < binaries.size(); ++position) {
        if (!is_chosen(position, binaries.size(), fraction, option)) continue;
        delete_tree(binaries[position], false);
        ++merged;
    }
    std::cerr << "merge_chosen_binaries: frac = " << fraction << ",  option = " << option
              << ",  merged = " << merged << '\n';
}

void scale_binary_velocities(dyn& root, real factor)
{
    const std::vector<dyn*> binaries = top_level_binaries(root);
    for (dyn* binary : binaries) binary->multiply_vel(factor);
    if (!binaries.empty() && factor != 1) forget_current_centers(root);
}

}  // namespace quillon
