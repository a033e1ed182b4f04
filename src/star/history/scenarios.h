#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "star/history/binary_history.h"

namespace quillon {

struct scenario {
    /// The first history that followed it.
    binary_history representative;
    std::int64_t count = 0;
};

/// Sorts histories into scenarios. Two histories share one when they end in the same state and the
/// states of one are the first states of the other; where several fit, the oldest scenario wins.
class scenario_list {
public:
    void add(const binary_history& history);

    const std::vector<scenario>& scenarios() const { return found; }

private:
    /// The representatives form a prefix tree of states, whose first branching is the final state.
    struct step {
        std::size_t oldest_through;
        std::optional<std::size_t> ending_here;
        std::size_t id;
    };
    static constexpr std::size_t root_id = 0;

    std::optional<std::size_t> find(const std::vector<binary_state>& path) const;
    void insert(const std::vector<binary_state>& path, std::size_t index);

    std::vector<scenario> found;
    /// By the id of the step before and the state reached.
    std::map<std::pair<std::size_t, binary_state>, step> steps;
};

/// Reads a whole history file and lists its scenarios on the error stream.
void report_scenarios(std::istream& in, std::optional<real> end_time);

/// The opening of a list of scenarios or joined histories. The end time [Myr] is only printed.
void print_scenario_heading(std::optional<real> end_time);

}  // namespace quillon
