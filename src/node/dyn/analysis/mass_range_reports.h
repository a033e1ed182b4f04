#pragma once

#include <vector>

#include "node/dyn/analysis/mass_radii.h"
#include "node/dyn/analysis/mass_range.h"

// Reports on a mass range, to the error stream. A quantity that too few stars leave undefined is
// given as 0.

namespace quillon {

/// Densities come from the sixth neighbour, so a core needs more stars than this.
inline constexpr int core_density_rank = 6;

// By the mark that heavy_stars leaves; a node without one is neither.
bool is_mass_doubled(const node& n);
bool is_not_mass_doubled(const node& n);

/// The radii between `zones` zones of equal mass or, if `selected`, at the fixed fractions. They
/// are returned in N-body units and printed in parsec.
std::vector<real> compute_general_mass_radii(const dyn& root, const vec3& center, int zones,
                                             mass_range range, bool selected = false,
                                             const node_filter& filter = {});

std::vector<real> mass_range_quartiles(const dyn& root, const vec3& center, mass_range range);
std::vector<real> mass_range_deciles(const dyn& root, const vec3& center, mass_range range);

enum class percentile_kind { quartiles, ten_percentiles, selected };

/// Any other number gets the label and no radii.
enum class star_group { all = 0, not_doubled = 2, doubled = 3 };

void print_lagrangian_radii(const dyn& root, const vec3& center, percentile_kind kind,
                            mass_range range, star_group group = star_group::all);

/// `n` is the number of stars that the report claims. `physical` asks for solar units and parsec.
range_core print_mass_range_core(const dyn& root, int n, mass_range range, bool physical);

struct range_energies {
    system_energies top_level;
    /// Minus their total over 1.5 times the number of all top-level nodes.
    real kT = 0;
};

range_energies print_mass_range_energies(const dyn& root, mass_range range, bool verbose);

/// From the range's top-level potential energy. In parsec and Myr if verbose.
void print_relaxation_time(const dyn& root, mass_range range, real potential, bool verbose);

}  // namespace quillon
