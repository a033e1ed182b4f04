// Hands the input to every reducer as its history file.

#include <sstream>

#include "harness.h"
#include "star/history/census_reports.h"
#include "star/history/reorder.h"
#include "star/history/scenarios.h"
#include "star/history/selection.h"
#include "star/history/supernovae.h"

namespace quillon {

// No result is checked: a reducer may return or end through program_ended, which attempt()
// catches.
void fuzz(const std::string& input)
{
    const auto reduce = [&](auto reducer, const auto&... arguments) {
        // Each call gets a fresh stream, since the reducer before has read its own to wherever it
        // stopped.
        std::istringstream in(input);
        attempt([&] { reducer(in, arguments...); });
    };

    weighted_census_request census;
    census.time = 10;
    census.normalised_total = 100;
    reduce(report_birthrates, census);
    reduce(report_population, census);
    reduce(report_census_at_time, 10.0, true);
    reduce(report_supernovae, true);
    reduce(report_scenarios, std::nullopt);
    reduce(reorder_histories, std::nullopt);

    reduction_request reduction;
    reduction.wanted.name1 = "ms";
    reduction.wanted.verbose = true;
    reduce(reduce_histories, reduction);
    // Only the census time changes for the second run; the wanted name and the verbose flag hold
    // for both.
    reduction.census_time = 10;
    reduce(reduce_histories, reduction);

    type_search search;
    search.wanted.name1 = search.wanted.name2 = "white_dwarf";
    reduce(find_types, search);
}

}  // namespace quillon
