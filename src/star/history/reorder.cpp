/*
 * Regroups records by the label of star 1. Records with the first label are written as they
 * arrive; the others wait in `histories` until the input ends and then follow in the order in
 * which their labels appeared. history_of_label maps a label to its index in that vector.
 */
#include "star/history/reorder.h"

#include <iostream>
#include <string>
#include <unordered_map>

#include "star/history/history_reader.h"
#include "star/history/scenarios.h"

namespace quillon {

void reorder_histories(std::istream& in, std::optional<real> end_time)
{
    constexpr int unnumbered = -1;

    history_reader reader(in);
    print_scenario_heading(end_time);

    Duet_hist record;
    // The result needs no check, because the reader's constructor ends the program if there is no
    // first record.
    reader.read_from(record);
    record.write_line(std::cout);
    // Index 0 keeps just the first record, for its number.
    std::vector<binary_history> histories{{record}};
    std::unordered_map<std::string, int> history_of_label{{record.star1.id, 0}};

    std::int64_t further_records = 0;
    while (reader.read_from(record)) {
        ++further_records;
        // The size is the index that push_back fills below, so the map and the vector must grow
        // together.
        const auto [place, is_new] =
            history_of_label.try_emplace(record.star1.id, static_cast<int>(histories.size()));
        const int index = place->second;
        if (is_new) {
            // Only an unnumbered history takes its index as number; its later records copy that
            // from the first.
            if (record.number == unnumbered) record.number = index;
            histories.push_back({record});
            continue;
        }
        record.number = histories[index].front().number;
        if (index == 0)
            record.write_line(std::cout);
        else
            append_record(histories[index], record);
    }

    // History 0 has already been written.
    for (std::size_t k = 1; k < histories.size(); ++k) put_history(std::cout, histories[k]);
    std::cout.flush();
    std::cerr << "Binaries read = " << further_records << '\n'
              << "Total number of binaries found: " << histories.size() << '\n';
}

}  // namespace quillon
