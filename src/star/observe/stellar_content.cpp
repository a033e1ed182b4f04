/*
 * Reports on the stars of a tree by running a series of section printers in a fixed order, and
 * bins luminosities and masses in logarithmic histograms. The global use_sstar flag decides
 * whether there is anything to report: revive_stars() sets it once the stars are attached, and the
 * report and both histograms test it before they touch a star. The histograms share
 * begin_histogram() for their checks and log_histogram for their edges and counts.
 */
#include "star/observe/stellar_content.h"

#include <algorithm>
#include <iostream>
#include <vector>

#include "physics/stellar_formulas.h"
#include "star/observe/band_radii.h"
#include "star/observe/king_fit.h"
#include "star/observe/lagrangian_zones.h"
#include "star/observe/leaf_star.h"
#include "star/observe/luminosity_radii.h"
#include "star/observe/massive_stars.h"
#include "star/observe/remarkable_stars.h"
#include "star/sstar/attach.h"
#include "std/precision.h"
#include "std/quantities.h"

namespace quillon {
namespace {

/// The first and the last bin take what lies outside the range. A value on an edge counts below it.
class log_histogram {
public:
    // `bins` includes the two open ends, so 12 bins mean 10 equal steps between 11 edges. From
    // 0.01 to 1e6 a step is (6 + 2) / 10 = 0.8 in log10. With 2 bins the only edge is `lowest`.
    log_histogram(real lowest, real highest, int bins)
        : step((std::log10(highest) - std::log10(lowest)) / (bins - 2)), counts(bins)
    {
        edges.push_back(lowest);
        for (int k = 1; k < bins - 2; ++k)
            edges.push_back(std::pow(10, std::log10(lowest) + step * k));
        if (bins > 2) edges.push_back(highest);
    }

    // The index of the first edge that is not below the value is also its bin. With edges at
    // 10^-2, 10^-1.2, 10^-0.4, 10^0.4 and so on, a value of 1 goes to bin 3. Above the last edge
    // the index is the number of edges, which is the last bin, because there is one bin more than
    // there are edges.
    void add(real value) { ++counts[std::ranges::lower_bound(edges, value) - edges.begin()]; }

    void print() const
    {
        std::cerr << "            " << counts.front() << "  <";
        for (std::size_t bin = 1; bin + 1 < counts.size(); ++bin) std::cerr << "   " << counts[bin];
        std::cerr << "   > " << counts.back() << '\n';
    }

    /// In log10.
    const real step;

private:
    std::vector<real> edges;
    std::vector<int> counts;
};

/// Whether there is a histogram to print; says so if it is for lack of stars.
bool begin_histogram(const dyn& root, int bins)
{
    // Fewer than 2 bins leave no room for the two open ends, so such a request prints nothing at
    // all.
    if (!dyn::get_use_sstar() || bins < 2) return false;
    std::cerr << (root.has_daughters() ? "\n" : "            (none)\n");
    return root.has_daughters();
}

}  // namespace

bool has_recorded_stars(const dyn& root)
{
    const auto names_type = [](const dyn& n) { return has_quantity(kept_star_chapter(n), "Type"); };
    const dyn* first = root.get_first_daughter();
    // A root without daughters gives false before any node is looked at.
    return first && (names_type(*first) || names_type(*leaves(*first).begin()));
}

void revive_stars(dyn& root)
{
    attach_stars_to_tree(root, dyn::get_system_time(), stellar_type::main_sequence);
    dyn::set_use_sstar(true);
}

void print_stellar_content(dyn& root, const content_options& options)
{
    if (!dyn::get_use_sstar()) {
        std::cerr << "\n  No stellar evolution\n";
        return;
    }
    const auto heading = [&](std::string_view text) {
        if (options.verbose) std::cerr << "\n  " << text;
    };

    heading("Projected luminosity profile: ");
    // The ratio is kept because the King fit below is made from it, so this section has to run
    // first even when its heading is not wanted.
    const real radius_ratio = compute_general_luminosity_radii(root, {.axis = 0});
    heading("Projected King profile:");
    fitted_king_model(radius_ratio, king_ratio::projected_r10_over_r90);

    if (options.full) {
        constexpr int bins = 12;
        print_luminosity_function(root, bins, options.verbose);
        print_mass_spectrum(root, bins, options.verbose);
        print_massive_stars(root, {}, options.center, options.verbose);
    }

    heading("M, L and massive stars by Lagrangian zone (all stars):\n");
    print_mass_over_light(root);
    heading("stellar ubvr and i Lagrangian zones (all stars):\n");
    print_projected_ubvri_radii(root, 9, zone_spacing::fixed);
    heading("Stellar content:\n");
    print_stellar_type_zones(root);
    heading("Special star content:\n");
    print_special_stars(root);
    heading("Compact stars:\n");
    print_compact_stars(root);
}

void print_luminosity_function(const dyn& root, int bins, bool verbose)
{
    if (!begin_histogram(root, bins)) return;
    constexpr real lowest = 0.01, highest = 1e6;
    log_histogram histogram(lowest, highest, bins);
    // The star base is used without a test, so each leaf must have one by now; use_sstar is taken
    // as the sign of that.
    for (const dyn& leaf : leaves(root)) histogram.add(leaf.get_starbase()->get_l_eff());

    if (verbose)
        std::cerr << "  Luminosity function (dlog_L = " << histogram.step << "  min = 10^"
                  << std::log10(lowest) << "  max = 10^" << std::log10(highest) << " [Lsun]): \n";
    histogram.print();
}

void print_mass_spectrum(const dyn& root, int bins, bool verbose)
{
    if (!begin_histogram(root, bins)) return;
    constexpr real lowest = 0.1, highest = 100;
    // The leaves' masses are in N-body units, so the two limits are converted once instead of each
    // mass. The ratio of the limits stays the same, and with it the step: (2 + 1) / 10 = 0.3 for
    // 12 bins.
    log_histogram histogram(mass_solar_to_nbody(lowest), mass_solar_to_nbody(highest), bins);
    for (const dyn& leaf : leaves(root)) histogram.add(leaf.get_mass());

    const scoped_precision digits(std::cerr, 3);
    if (verbose)
        std::cerr << "  Mass function (dlog_m = " << histogram.step << "  min = " << lowest
                  << "  max = " << highest << " [Msun]): \n";
    histogram.print();
}

void print_turn_off_mass()
{
    // The turn-off mass is looked up by an age in Myr, so the system time is converted first.
    const real age = time_nbody_to_myr(dyn::get_system_time());
    std::cerr << "     = " << age << " Myr (Turn_off_mass = " << find_turn_off_mass(age) << ")\n";
    print_unit_scales();
}

}  // namespace quillon
