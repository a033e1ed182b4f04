/*
 * Measures the core of a whole snapshot and then that of each mass bin. measure_bins turns the
 * binning's solar masses into ranges in N-body units, takes the mean stellar properties of each
 * range, and lets measure_core add the core's numbers where the stars suffice. A bin's core is
 * then set against one star of the whole range, so the whole must be measured first. Bins passed
 * over still enter the table, with zeros for their core, which keeps table positions equal to bin
 * numbers.
 */
#include "node/dyn/analysis/encounter_bins.h"

#include <iostream>

#include "node/dyn/analysis/mass_range_reports.h"
#include "node/tree_search.h"
#include "std/errors.h"

namespace quillon {

namespace {

void measure_core(const dyn& root, mass_range range, bool verbose, measured_bin& bin)
{
    // The core comes first because its centre is needed for the Lagrangian radii, as the top-level
    // potential is for the relaxation time.
    const range_core core = print_mass_range_core(root, bin.stars.n, range, verbose);
    const range_energies energies = print_mass_range_energies(root, range, verbose);
    print_relaxation_time(root, range, energies.top_level.potential, verbose);
    print_lagrangian_radii(root, core.center, percentile_kind::quartiles, range);

    // Returning here leaves r_core at 0, which is what has_core tests.
    if (core.n_core == 0) return;
    bin.n_core = core.n_core;
    bin.r_core = length_nbody_to_parsec(core.r_core);
    bin.v_core = nbody_velocity_to_kms(core.v_core);
    // The pairing of this bin with itself would divide by a relative speed of 0.
    if (bin.has_core() && bin.v_core == 0)
        fatal_error("the stars of the core are at rest, so their encounter rate is infinite");
}

/// The encounters of one star of the whole range with the bin's core.
void print_rate_of_one_star(const measured_bin& whole, const measured_bin& bin,
                            const mass_binning& binning)
{
    const cross_section_terms terms = cross_section_between(whole.core(), bin.core());
    // This equals bin_pair_encounter_rate for a single partner whose core is no larger than the
    // bin's: the radius cubed cancels and leaves 1 / unit_sphere_volume.
    const real rate = density_in_core(bin.n_core, bin.r_core) / unit_sphere_volume * terms.total();
    const stellar_means& stars = bin.stars;
    if (binning.verbose) {
        std::cerr << "     Stars: (N, r, m, v) = ( " << stars.n << ", " << stars.radius << ", "
                  << stars.mass << ", " << stars.speed << " ) [solar/km/s]\n";
        std::cerr << "     " << binning.rate_label << " = " << rate << " [per Myr]\n";
        std::cerr << "          (geo, gf) = ( " << 100 * terms.geometric / terms.total() << ", "
                  << 100 * terms.focused / terms.total() << " ) [%]\n\n";
    } else {
        constexpr real printed_scale = 1e6;
        std::cerr << "    m_mean[i+1] = " << stars.mass << ",  v_disp[i+1] = " << stars.speed
                  << ",  r_mean[i+1] = " << stars.radius << '\n';
        std::cerr << "    geometric = " << printed_scale * terms.geometric
                  << ",  grav_foc = " << printed_scale * terms.focused << '\n';
        std::cerr << "    " << binning.rate_label << " = " << rate << "\n\n";
    }
}

}  // namespace

void mass_binning::take_option(const option& given)
{
    switch (given.letter) {
    case 'n':
        bins = given.as_int();
        // The edges divide by bins - 1, so one bin would divide by zero.
        if (bins < 2) fatal_error("at least 2 mass bins are needed");
        require_memory(bins, sizeof(measured_bin));
        break;
    case 'M': upper_edges = !upper_edges; break;
    case 'm': lower_edges = !lower_edges; break;
    case 'v': verbose = !verbose; break;
    }
}

mass_range mass_binning::whole_range() const
{
    return {mass_solar_to_nbody(lowest_mass), mass_solar_to_nbody(highest_mass)};
}

mass_range mass_binning::range_of_bin(int bin) const
{
    const mass_range whole = whole_range();
    // By default there are 9 steps from 0.1 to 100 Msun, each a factor 1000^(1/9), about 2.15. Bin
    // 0 thus ends near 0.215, and bin 9 runs from 100 to about 215.
    const auto edge = [&](int k) {
        const real share = static_cast<real>(k) / (bins - 1);
        return logarithmic ? whole.m_cut * std::pow(whole.M_cut / whole.m_cut, share)
                           : std::lerp(whole.m_cut, whole.M_cut, share);
    };
    return {lower_edges ? edge(bin) : whole.m_cut, upper_edges ? edge(bin + 1) : whole.M_cut};
}

bin_table measure_bins(const dyn& root, const mass_binning& binning)
{
    if (!star_scales.all_set())
        fatal_error("the snapshot has no unit scales; attach_stars can give it some");
    print_unit_scales();
    std::cerr << "Time = " << dyn::get_system_time() << '\n';

    bin_table table;
    table.whole.stars = mean_stellar_properties(root, binning.whole_range());
    table.whole.stars.n = count_daughters(root);
    measure_core(root, binning.whole_range(), binning.verbose, table.whole);

    // Bins that lack an edge are nested, and those with equal counts hold the same stars.
    const bool nested = !binning.upper_edges || !binning.lower_edges;
    // Starting from the count of all nodes also skips a first nested bin that holds every one of
    // them. Without upper edges, counts of 50, 50 and 30 lead to one measurement for the first
    // two.
    int previous_count = table.whole.stars.n;
    for (int k = 0; k < binning.bins; ++k) {
        const mass_range range = binning.range_of_bin(k);
        measured_bin bin{mean_stellar_properties(root, range)};
        if (bin.stars.n > core_density_rank && !(nested && bin.stars.n == previous_count)) {
            measure_core(root, range, binning.verbose, bin);
            if (bin.has_core()) print_rate_of_one_star(table.whole, bin, binning);
        }
        previous_count = bin.stars.n;
        table.bins.push_back(bin);
    }
    return table;
}

}  // namespace quillon
