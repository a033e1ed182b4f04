/*
 * Turns a table of measured bins into encounter rates for pairs of bins. sum_over_pairs forms the
 * populations, computes each rate and hands it to a visitor, which prints the pair and feeds the
 * speed distribution, or does nothing when the total alone is wanted. The two reports differ in
 * the speed they lend to bins without a core. The merger outlook then builds a separate population
 * for each bin and passes these to the merger model.
 */
#include "node/dyn/analysis/encounter_reports.h"

#include <iostream>

#include "node/dyn/analysis/merger_model.h"
#include "physics/speeds.h"

namespace quillon {

namespace {

/// Ends a list of pairs for a program that reads it.
constexpr std::string_view zero_line = "0 0 0 0 0 0 0\n";

/// The speed given to the stars of a bin that has no core.
enum class stand_in_speed { own_rms, cluster_core };

/// A bin without a core is given the cluster's, with its stars times that radius in parsec.
core_population population_of(const measured_bin& bin, const measured_bin& whole,
                              stand_in_speed speed)
{
    // For example, 5 stars without a core in a cluster whose core radius is 0.4 pc count as 2.
    if (bin.has_core()) return bin.core();
    return {bin.stars.n * whole.r_core, bin.stars.mass, bin.stars.radius,
            speed == stand_in_speed::own_rms ? bin.stars.speed : whole.v_core, whole.r_core};
}

struct bin_pair {
    std::size_t i, j;  ///< from 1, with i <= j
    core_population lighter, heavier;
    real rate;
};

/// Hands each pair with a core to `visit`, and returns the sum of their rates.
template <class Visit>
real sum_over_pairs(const bin_table& table, stand_in_speed speed, Visit visit)
{
    const std::vector<measured_bin>& bins = table.bins;
    real total = 0;
    for (std::size_t i = 0; i < bins.size(); ++i) {
        const core_population lighter = population_of(bins[i], table.whole, speed);
        // Starting at i visits each pair once and includes a bin with itself, where same_bin keeps
        // stars from being counted twice or paired with themselves.
        for (std::size_t j = i; j < bins.size(); ++j) {
            if (!bins[i].has_core() && !bins[j].has_core()) continue;
            const core_population heavier = population_of(bins[j], table.whole, speed);
            const real rate = bin_pair_encounter_rate(lighter, heavier, i == j);
            visit(bin_pair{i + 1, j + 1, lighter, heavier, rate});
            total += rate;
        }
    }
    return total;
}

}  // namespace

void speed_distribution::add(const core_population& a, const core_population& b, real rate)
{
    // A zero rate would add nothing, so the 1000 evaluations are spared.
    if (rate == 0) return;
    const real reach = radius_factor * (a.radius + b.radius);
    const real dispersion = relative_speed(a, b);
    for (std::size_t k = 0; k < weights.size(); ++k)
        weights[k] +=
            rate * maxwellian_encounter_rate(a.mass, b.mass, reach, k * speed_step, dispersion);
}

void speed_distribution::normalise_and_print()
{
    constexpr real negligible = 1e-7;
    std::cerr << "Encounter velocity poribability distribution\n";
    // The peak is taken before the loop overwrites the weights. With a peak of 50, a weight of 25
    // becomes 0.5 and one of 1e-6 becomes 0. If all weights are 0, none passes the test and
    // nothing is divided by zero.
    const real peak = std::ranges::max(weights);
    for (std::size_t k = 0; k < weights.size(); ++k) {
        weights[k] = weights[k] > negligible * peak ? weights[k] / peak : 0;
        std::cerr << k * speed_step << ' ' << weights[k] << '\n';
    }
}

void report_encounter_rates(const dyn& root, const mass_binning& binning,
                            speed_distribution* speeds)
{
    const bin_table table = measure_bins(root, binning);
    // With the default binning both lines read "-1 2 10".
    for (int copy = 0; copy < 2; ++copy)
        std::cerr << std::log10(binning.lowest_mass) << ' ' << std::log10(binning.highest_mass)
                  << ' ' << binning.bins << '\n';

    const real total = sum_over_pairs(table, stand_in_speed::own_rms, [&](const bin_pair& pair) {
        std::cerr << pair.j << ' ' << pair.i << ' ' << pair.heavier.mass << ' ' << pair.lighter.mass
                  << ' ' << pair.heavier.count << ' ' << pair.lighter.count << ' ' << pair.rate
                  << '\n';
        if (speeds) speeds->add(pair.heavier, pair.lighter, pair.rate);
    });
    print_total_encounter_rate(total);
    std::cerr << zero_line;
    if (speeds) speeds->normalise_and_print();
}

void report_merger_outlook(const bin_table& table, const mass_binning& binning, int steps, real dt)
{
    std::cerr << zero_line;
    print_total_encounter_rate(
        sum_over_pairs(table, stand_in_speed::cluster_core, [](const bin_pair&) {}));

    // The model needs masses in proportion to the bins' numbers, so that mergers conserve mass.
    const real mass_step = (binning.highest_mass - binning.lowest_mass) / binning.bins;
    std::vector<core_population> model;
    for (const measured_bin& bin : table.bins) {
        core_population stars = population_of(bin, table.whole, stand_in_speed::cluster_core);
        // This replaces the count and radius lent by population_of: 27 stars count as 3. The
        // radius follows from the bin's measured mean mass, not from the model mass set below.
        if (!bin.has_core()) {
            stars.count = std::cbrt(bin.stars.n);
            stars.radius = std::pow(bin.stars.mass, 0.7);
        }
        stars.mass = (model.size() + 1) * mass_step;
        model.push_back(stars);
    }
    report_mergers_in(model, steps, dt);
}

}  // namespace quillon
