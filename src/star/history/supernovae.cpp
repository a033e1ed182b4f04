/*
 * Finds supernovae in binary histories by comparing each record with the one before it, and prints
 * a table by type. One explosion_between judges a single star and the other a pair, and
 * report_supernovae adds up their answers over all histories. The counts become percentages only
 * after the last history is read.
 */
#include "star/history/supernovae.h"

#include <array>
#include <iostream>

#include "star/history/history_reader.h"
#include "std/errors.h"

namespace quillon {

namespace {

// The types serve as indices into the counts, so IV has to stay the last of them.
constexpr int supernova_type_count = static_cast<int>(supernova_type::IV) + 1;

supernova_type explosion_between(const recorded_star& before, const recorded_star& after)
{
    // The star's type before the change decides the kind of supernova, as the remnant no longer
    // shows it.
    return is_ns_or_bh_type(after.type) ? supernova_type_of(before.type) : supernova_type::nat;
}

/// At most one counts for a pair of records; star 1 goes first.
supernova_type explosion_between(const Duet_hist& before, const Duet_hist& after)
{
    const supernova_type type = explosion_between(before.star1, after.star1);
    return type != supernova_type::nat ? type : explosion_between(before.star2, after.star2);
}

}  // namespace

void report_supernovae(std::istream& in, bool in_percent)
{
    history_reader reader(in);
    std::array<real, supernova_type_count> counts{};
    real total = 0;
    while (const binary_history* history = reader.read_history()) {
        // Starting at 1 gives every record a predecessor; a history of one record adds nothing.
        for (std::size_t k = 1; k < history->size(); ++k) {
            const supernova_type type = explosion_between((*history)[k - 1], (*history)[k]);
            if (type == supernova_type::nat) continue;
            ++counts[static_cast<int>(type)];
            ++total;
        }
    }
    if (total == 0) exit_with_message("     ---No supernovae---", nothing_to_reduce);

    std::cerr << "n_sn = " << total << '\n';
    if (in_percent) {
        std::cerr << "Normalized to 100%\n";
        total /= 100;
        // The total is already a hundredth here: 8 of 40 gives 8 / 0.4 = 20.
        for (real& count : counts) count /= total;
    }
    std::cerr << "     Supernova population " << total << '\n';
    for (int type = 0; type < supernova_type_count; ++type)
        std::cerr << supernova_type_name(supernova_type{type}) << '\t';
    std::cerr << '\n';
    for (const real count : counts) std::cerr << count << '\t';
    std::cerr << '\n';
    print_binaries_read(reader);
}

}  // namespace quillon
