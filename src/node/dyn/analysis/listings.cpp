/*
 * Writes the top-level nodes as plain text in three forms. The two dumps go to the caller's stream
 * in daughter order and are flushed at the end, while the masses are gathered and sorted before
 * any is printed.
 */
#include "node/dyn/analysis/listings.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "node/tree_search.h"
#include "std/errors.h"
#include "std/quantities.h"

namespace quillon {

void write_plain_dump(const dyn& root, bool with_time, std::ostream& out)
{
    for (const dyn& body : daughters(root)) {
        if (with_time) out << getrq(body.get_dyn_chapter(), "t") << ' ';
        out << body.get_mass() << ' ' << body.get_pos() << ' ' << body.get_vel() << '\n';
    }
    out.flush();
}

void write_speck_points(const dyn& root, std::ostream& out)
{
    out << "datavar 0 colorb_v\ndatavar 1 lum\n";
    // A real count keeps the division below from truncating: index 3 of 12 gives 0.25. Without
    // nodes the loop never divides.
    const real count = count_daughters(root);
    for (const dyn& body : daughters(root))
        out << body.get_pos() << ' ' << body.get_index() / count << ' ' << body.get_mass() << '\n';
    out.flush();
}

void list_sorted_masses(const dyn& root)
{
    if (star_scales.mass_scale <= 0) fatal_error("mass_list: the snapshot has no unit scales");

    std::vector<real> masses;
    for (const dyn& body : daughters(root)) masses.push_back(mass_nbody_to_solar(body.get_mass()));
    std::sort(masses.begin(), masses.end());
    for (const real mass : masses) std::cerr << mass << '\n';
}

}  // namespace quillon
