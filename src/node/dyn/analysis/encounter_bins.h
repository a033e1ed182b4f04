#pragma once

#include <string_view>
#include <vector>

#include "node/dyn/analysis/encounters.h"
#include "node/dyn/analysis/mass_range.h"
#include "std/options.h"

namespace quillon {

/// How the encounter tools divide a snapshot by mass. The first `bins` - 1 bins span the masses from
/// lowest to highest, so the last one lies above them.
struct mass_binning {
    int bins = 10;
    real lowest_mass = 0.1;   ///< [Msun]
    real highest_mass = 100;  ///< [Msun]
    bool logarithmic = true;
    /// Without its upper edge a bin reaches up to the highest mass, and likewise downwards.
    bool upper_edges = true;
    bool lower_edges = true;
    bool verbose = true;
    std::string_view rate_label = "encounter_rate";

    /// Takes -n, -M, -m and -v.
    void take_option(const option& given);

    // In the N-body units of the current snapshot; bins count from 0.
    mass_range whole_range() const;
    mass_range range_of_bin(int bin) const;
};

/// The numbers of a core that was not measured are 0.
struct measured_bin {
    stellar_means stars;
    int n_core = 0;
    real r_core = 0;  ///< [pc]
    real v_core = 0;  ///< [km/s]

    bool has_core() const { return r_core > 0; }
    core_population core() const
    {
        return {1.0 * n_core, stars.mass, stars.radius, v_core, r_core};
    }
};

struct bin_table {
    /// Its count is that of all top-level nodes, even those outside the range.
    measured_bin whole;
    std::vector<measured_bin> bins;
};

/// Measures the whole range and each bin that holds enough stars, with a report on each to the
/// error stream. A snapshot without unit scales, or with a core at rest, is a fatal error.
bin_table measure_bins(const dyn& root, const mass_binning& binning);

}  // namespace quillon
