/*
 * Looks up, prints and extends a history held in time order; nothing here sorts it, so additions
 * must not start earlier than its last record.
 */
#include "star/history/binary_history.h"

#include <iostream>

#include "std/errors.h"

namespace quillon {

const Duet_hist* Duet_hist_at_time(const binary_history& history, real time)
{
    if (time > history.back().time) return nullptr;
    // Each record covers the time up to, but not including, the next. With times 0, 5, 5 and 9, a
    // time of 5 finds the third record.
    for (std::size_t k = 0; k + 1 < history.size(); ++k)
        if (history[k].time <= time && time < history[k + 1].time) return &history[k];
    if (time == history.back().time) return &history.back();
    fatal_error("Duet_hist::Duet_hist_at_time(real time): time not found");
}

void put_history(std::ostream& out, const binary_history& history, bool verbose)
{
    for (const Duet_hist& record : history) {
        if (verbose)
            record.write_block(out);
        else
            record.write_line(out);
    }
}

void put_states(std::ostream& out, const binary_history& history)
{
    for (const Duet_hist& record : history) record.put_state(out);
    out << '\n';
}

void append_record(binary_history& history, const Duet_hist& record)
{
    history.push_back(record);
}

void append_history(binary_history& history, const binary_history& later)
{
    std::cerr << "add: ";
    later.front().put_state(std::cerr);
    std::cerr << "\nto ";
    history.front().put_state(std::cerr);
    std::cerr << '\n';
    // The range must not come from history itself, which the insertion may reallocate.
    history.insert(history.end(), later.begin(), later.end());
}

}  // namespace quillon
