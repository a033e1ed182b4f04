#pragma once

#include <array>

#include "node/dyn/analysis/encounter_bins.h"

// The encounters between every two mass bins of a snapshot. Reports go to the error stream.

namespace quillon {

/// How often encounters happen at each relative speed, from 0 to 40 km/s.
class speed_distribution {
public:
    /// Stars meet within this factor times the sum of their radii.
    explicit speed_distribution(real factor) : radius_factor(factor) {}

    void add(const core_population& a, const core_population& b, real rate);

    /// Scales the peak to 1 first; what is added afterwards adds to the scaled values.
    void normalise_and_print();

private:
    static constexpr real speed_step = 0.04;

    real radius_factor;
    std::array<real, 1000> weights{};
};

/// Measures the bins and lists the rate of each pair of which one at least has a core. The speeds,
/// if any, take in those rates.
void report_encounter_rates(const dyn& root, const mass_binning& binning,
                            speed_distribution* speeds = nullptr);

/// The total rate alone, and then `steps` steps of `dt` [Myr] of the merger model.
void report_merger_outlook(const bin_table& table, const mass_binning& binning, int steps, real dt);

}  // namespace quillon
