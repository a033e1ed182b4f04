/*
 * Sorts histories into scenarios by their path of states. The paths form a tree in `steps`, keyed
 * by the id of the step before and the next state. add asks find for a match and either raises its
 * count or inserts the path as a new scenario, whose index is its place in `found`.
 */
#include "star/history/scenarios.h"

#include <algorithm>
#include <iostream>

#include "star/history/history_reader.h"

namespace quillon {

void scenario_list::add(const binary_history& history)
{
    // The final state goes first, so two histories can only match if they end alike. States A, B,
    // C give the path C, A, B, C.
    std::vector<binary_state> path{history.back().state()};
    for (const Duet_hist& record : history) path.push_back(record.state());

    if (const auto index = find(path)) {
        ++found[*index].count;
    } else {
        insert(path, found.size());
        found.push_back({history, 1});
    }
}

// Two paths match if one is the beginning of the other, and the lowest index wins. With A, B, A
// stored as A, A, B, A, the history A, B, A, B, A gives A, A, B, A, B, A and passes the stored end
// on its way.
std::optional<std::size_t> scenario_list::find(const std::vector<binary_state>& path) const
{
    std::optional<std::size_t> oldest;
    const auto consider = [&](std::size_t index) {
        oldest = std::min(index, oldest.value_or(index));
    };
    std::size_t id = root_id;
    for (const binary_state& state : path) {
        const auto place = steps.find({id, state});
        if (place == steps.end()) break;
        const step& reached = place->second;
        if (reached.ending_here) consider(*reached.ending_here);
        // Addresses are compared because an equal state may occur earlier in the path.
        if (&state == &path.back()) consider(reached.oldest_through);
        id = reached.id;
    }
    return oldest;
}

void scenario_list::insert(const std::vector<binary_state>& path, std::size_t index)
{
    std::size_t id = root_id;
    for (const binary_state& state : path) {
        // A step that exists keeps its id and the index of the scenario that first went through
        // it. Steps are never removed here, so the size plus 1 is a new id.
        const step fresh{index, std::nullopt, steps.size() + 1};
        step& reached = steps.try_emplace({id, state}, fresh).first->second;
        if (&state == &path.back()) reached.ending_here = index;
        id = reached.id;
    }
}

void print_scenario_heading(std::optional<real> end_time)
{
    if (end_time) std::cerr << "End time = " << *end_time << " [Myr]\n\n";
    std::cerr << "Scn. # \t freq.\n";
}

void report_scenarios(std::istream& in, std::optional<real> end_time)
{
    history_reader reader(in);
    scenario_list list;
    while (const binary_history* history = reader.read_history()) list.add(*history);

    print_scenario_heading(end_time);
    std::size_t index = 0;
    for (const scenario& each : list.scenarios()) {
        std::cerr << index++ << '\t' << each.count << ":  ";
        put_states(std::cerr, each.representative);
    }
    std::cerr << "Binaries read = " << reader.histories_read() << '\n'
              << "Total number of scenarios recognized: " << list.scenarios().size() << '\n';
}

}  // namespace quillon
