/*
 * Builds a census from an input stream and prints it to the error stream. take_census drives the
 * reader and hands each history to a callable that decides how it is counted. The two weighted
 * reports share report_weighted and differ in that callable, the label and the summary;
 * report_census_at_time counts one record of each history instead.
 */
#include "star/history/census_reports.h"

#include <cmath>
#include <iostream>
#include <limits>

#include "physics/stellar_formulas.h"
#include "star/history/history_reader.h"
#include "std/errors.h"
#include "std/precision.h"
#include "std/text.h"

namespace quillon {

namespace {

template <class Count>
census take_census(history_reader& reader, real time, Count count)
{
    std::cerr << "Time = " << time << " [Myr]\n\n";
    census counts;
    while (const binary_history* history = reader.read_history()) {
        // Only the last record needs a look, as it is the one up to which the history is known.
        // One history that stops too early ends the whole run, so no census of part of the input
        // is printed.
        if (history->back().time < time)
            exit_with_message("ERROR: snap_time not reached", nothing_to_reduce);
        count(counts, *history);
    }
    return counts;
}

template <class Count>
void report_weighted(std::istream& in, const weighted_census_request& request, Count count,
                     std::string_view normalised_to, pair_summary summary)
{
    history_reader reader(in);
    census counts =
        take_census(reader, request.time, [&](census& so_far, const binary_history& history) {
            count(so_far, history, request.time, request.rate);
        });
    // The weights come from an exponential, which grows with age if the decay time is negative and
    // can then reach infinity. Dividing by such a total would spoil every table.
    if (!std::isfinite(counts.total)) fatal_error("the birth rate overflows; check -c and -x");
    std::cerr << "total_number_of_binaries = " << counts.total << '\n';
    if (request.normalised_total > 0) {
        std::cerr << "Normalized to " << normalised_to << '\n';
        // With a total of 50 and a wanted 100 the divisor is 0.5, and an entry of 5 becomes 10. A
        // census without entries is left alone, as 0 / 0 would fill it with NaN.
        if (counts.total != 0) counts.divide_by(counts.total / request.normalised_total);
    }
    print_populations(std::cerr, counts, summary);
    print_binaries_read(reader);
}

void print_with_blue_stragglers(const census& counts, pair_summary summary)
{
    print_populations(std::cerr, counts, summary);
    print_blue_stragglers(std::cerr, counts);
}

}  // namespace

void weighted_census_request::take_option(const option& given)
{
    // An option with another letter leaves the request as it was.
    switch (given.letter) {
    case 't': time = given.as_real(); break;
    case 'x': rate.decay_time = given.as_real(); break;
    case 'c': rate.factor = given.as_real(); break;
    case 'N': normalised_total = given.as_real(); break;
    }
}

void report_birthrates(std::istream& in, const weighted_census_request& request)
{
    report_weighted(in, request, count_births, "100%", pair_summary::by_type);
}

void report_population(std::istream& in, const weighted_census_request& request)
{
    report_weighted(in, request, count_lifetimes, formatted("%.3g", request.normalised_total),
                    pair_summary::by_type_summary);
}

void report_census_at_time(std::istream& in, real time, bool in_percent)
{
    history_reader reader(in);
    const real turn_off_mass = find_turn_off_mass(time);
    census counts = take_census(reader, time, [&](census& so_far, const binary_history& history) {
        // take_census has already made sure that the history reaches `time` when this runs.
        so_far.count_at_one_time(*Duet_hist_at_time(history, time), turn_off_mass);
    });
    std::cerr << "binaries_read = " << reader.histories_read() << '\n';
    if (in_percent) {
        std::cerr << "Normalized to 100%\n";
        // With 250 binaries the divisor is 2.5, so 5 systems become 2 percent. It can't be 0,
        // because the reader refuses input without a record. A disrupted binary enters two single
        // stars, so the entries can add up to more than 100.
        counts.divide_by(reader.histories_read() / 100.0);
        print_with_blue_stragglers(counts, pair_summary::by_type);
    } else {
        print_head_count(counts, pair_summary::by_type);
    }
    print_binaries_read(reader);
}

void print_head_count(const census& counts, pair_summary summary)
{
    // At the default precision of 6 digits a count of 1234567 would come out as 1.23457e+06.
    const scoped_precision every_digit(std::cerr, std::numeric_limits<real>::digits10);
    print_with_blue_stragglers(counts, summary);
}

}  // namespace quillon
