/*
 * Evolves a binned mass function by the expected number of mergers between bins, so counts are
 * real numbers and not whole stars. merge_for advances the bins by one step, and both report
 * functions call it in a loop on one copy while they keep another for the final comparison. The
 * power-law version first builds its bins with bins_of, whose even mass spacing is what makes the
 * sum of two bin numbers a sensible place for a product.
 */
#include "node/dyn/analysis/merger_model.h"

#include <iostream>

#include "std/errors.h"

namespace quillon {

namespace {

using mass_bins = std::vector<core_population>;

struct step_result {
    real rate = 0;  ///< [per Myr]
    // Gross amounts: the mass of the stars that merged, and below it that of the products that
    // found a bin.
    real mass_lost = 0;
    real mass_gained = 0;
    // Net, so negative when stars merge: -1 for a merger whose product has a bin, -2 for one whose
    // product lies past the last.
    real change_in_number = 0;
};

step_result merge_for(mass_bins& bins, real dt)
{
    step_result step;
    std::vector<real> lost(bins.size());
    std::vector<real> gained(bins.size());
    // Trailing empty bins cannot merge, and in a power-law model they are about three quarters of
    // the list at first. Counts do not change until the pair loop is over, so `end` holds for the
    // whole step.
    std::size_t end = bins.size();
    while (end > 0 && bins[end - 1].count <= 0) --end;

    for (std::size_t i = 0; i < end; ++i) {
        const core_population first = bins[i];
        if (first.count <= 0) continue;
        // Starting at i takes each pair of bins once.
        for (std::size_t j = i; j < end; ++j) {
            if (bins[j].count <= 0) continue;
            const real rate = bin_pair_encounter_rate(first, bins[j], i == j);
            step.rate += rate;
            // A merger within one bin takes two of its stars.
            const real partners = (bins[j].count - lost[j]) / (i == j ? 2 : 1);
            // Neither bin can give more stars than earlier pairs have left it. With 3 and 5 stars
            // left in two different bins and rate * dt = 4, there are 3 mergers. The outer max
            // keeps rounding from making the number negative.
            const real mergers =
                std::max(0.0, std::min({rate * dt, first.count - lost[i], partners}));
            lost[i] += mergers;
            lost[j] += mergers;
            // Indices start at 0 but bins are numbered from 1, hence the + 1: two stars from bin 1
            // (i = j = 0) go to index 1, which is bin 2.
            if (const std::size_t product = i + j + 1; product < bins.size())
                gained[product] += mergers;
        }
    }

    // Losses and gains are applied together after the pair loop, so a product cannot merge again
    // within the step that made it.
    for (std::size_t k = 0; k < bins.size(); ++k) {
        step.mass_lost += lost[k] * bins[k].mass;
        step.mass_gained += gained[k] * bins[k].mass;
        step.change_in_number += gained[k] - lost[k];
        bins[k].count = std::max(bins[k].count - lost[k], 0.0) + gained[k];
    }
    return step;
}

real total_mass(const mass_bins& bins)
{
    real mass = 0;
    for (const core_population& bin : bins) mass += bin.count * bin.mass;
    return mass;
}

/// Counts up to `negligible` are shown as 0.
void print_mass_functions(const mass_bins& before, const mass_bins& after, real change_in_number,
                          real negligible)
{
    const auto shown = [=](real count) { return count <= negligible ? 0 : count; };
    std::cerr << "Old and new mass function: \n";
    for (std::size_t k = 0; k < before.size(); ++k) {
        const real old_count = shown(before[k].count);
        const real new_count = shown(after[k].count);
        if (old_count > 0 || new_count > 0)
            std::cerr << k + 1 << ' ' << before[k].mass << ' ' << old_count << ' ' << new_count
                      << '\n';
    }
    std::cerr << " N star lost = " << change_in_number << '\n'
              << "Total mass goes from: " << total_mass(before) << " to " << total_mass(after)
              << '\n';
}

mass_bins bins_of(const power_law_population& model)
{
    if (model.bins < 2) fatal_error("at least 2 mass bins are needed");
    if (model.lowest_mass < 0 || model.highest_mass <= model.lowest_mass)
        fatal_error("the mass limits must satisfy 0 <= lowest < highest");
    if (model.core_radius <= 0 || model.speed <= 0)
        fatal_error("the core radius and the speed must be above 0");

    // With 10 bins, 9 are filled and the list has 39. For masses from 0 to 10 the width is 1, the
    // heaviest filled bin has mass 9 and one star, and with an exponent of 2 the bin of mass 3 has
    // (9 / 3)^2 = 9.
    const auto filled = static_cast<std::size_t>(model.bins) - 1;
    const std::size_t size = 4 * (filled + 1) - 1;
    require_memory(size, 3 * sizeof(core_population));
    const real width = (model.highest_mass - model.lowest_mass) / model.bins;
    const real heaviest = model.lowest_mass + filled * width;

    mass_bins bins;
    bins.reserve(size);
    // Counting from 1 keeps each mass above 0 even when lowest_mass is 0, as the negative power
    // and the division below require.
    for (std::size_t k = 1; k <= size; ++k) {
        const real mass = model.lowest_mass + k * width;
        bins.push_back({.count = k <= filled ? std::pow(heaviest / mass, model.exponent) : 0,
                        .mass = mass,
                        .radius = std::pow(mass, -1.7),
                        .speed = model.speed / std::sqrt(mass),
                        .core_radius = model.core_radius});
    }
    return bins;
}

}  // namespace

void report_mergers_in(mass_bins bins, int steps, real dt)
{
    constexpr real negligible_count = 1e-7;
    const mass_bins before = bins;
    real change_in_number = 0;
    for (int k = 0; k < steps; ++k) {
        const step_result step = merge_for(bins, dt);
        change_in_number += step.change_in_number;
        std::cerr << "Total loss = " << step.mass_lost << " total gain = " << step.mass_gained
                  << '\n';
    }
    print_mass_functions(before, bins, change_in_number, negligible_count);
}

void report_mergers_in(const power_law_population& model, int steps, real dt)
{
    mass_bins before = bins_of(model);
    real stars = 0;
    for (const core_population& bin : before) stars += bin.count;
    // This also protects the division by `stars` below, which cannot be by 0 because the heaviest
    // filled bin holds one star.
    if (!std::isfinite(stars)) fatal_error("the mass function is too steep to count its stars");

    mass_bins after = before;
    real summed_rate = 0;
    real change_in_number = 0;
    for (int k = 0; k < steps; ++k) {
        const step_result step = merge_for(after, dt);
        summed_rate += step.rate;
        change_in_number += step.change_in_number;
        if (!std::isfinite(summed_rate)) fatal_error("the encounter rate is out of range");
        print_total_encounter_rate(summed_rate);
    }
    // Scaled only after the steps, since the encounter rates and the limits on mergers depend on
    // the unscaled counts.
    for (core_population& bin : before) bin.count /= stars;
    for (core_population& bin : after) bin.count /= stars;
    print_mass_functions(before, after, change_in_number, 0);
}

}  // namespace quillon
