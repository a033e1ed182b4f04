/*
 * Reads binary histories one at a time and either writes the records that fit a selection or
 * counts the binaries that exist at one moment. reduce_histories and find_types both run
 * for_each_history, which hands each history to a search. The search asks matching_order whether a
 * record fits and in which order its stars must be taken. For two equal names, first_of_type is
 * built from the whole history before its records are tried, and then decides whether a match lies
 * close enough to the type's appearance. The options must be taken before either search starts.
 */
#include "star/history/selection.h"

#include <algorithm>
#include <iostream>

#include "physics/stellar_formulas.h"
#include "star/history/census_reports.h"
#include "star/history/history_reader.h"
#include "std/errors.h"
#include "std/text.h"

namespace quillon {

namespace {

bool is_own_name(std::string_view name, stellar_type type)
{
    return name == stellar_type_name(type) || name == stellar_type_short_name(type);
}

bool is_summary_name(std::string_view name, stellar_type type)
{
    return name == stellar_type_summary_name(stellar_type_summary_of(type));
}

bool names_type(std::string_view name, stellar_type type)
{
    return is_own_name(name, type) || is_summary_name(name, type);
}

// The word "wd" is turned into a summary name, so that it covers every type in that summary. A
// name that none of the types tried here answers to is still returned after the warning. The
// result is a view, so the text behind it must outlive the selection.
std::string_view type_name_from(const option& given)
{
    const std::string_view name = given.as_text();
    if (name == "wd") return stellar_type_summary_name(stellar_type_summary::white_dwarf);
    bool known = name == any_type;
    for (int type = static_cast<int>(stellar_type::static_star); type < stellar_type_count; ++type)
        known = known || names_type(name, stellar_type{type});
    if (!known) print_warning(concat("no stellar type is called \"", name, '"'));
    return name;
}

binary_type binary_type_from(const option& given)
{
    const binary_type type = binary_type_from_name(given.as_text());
    if (type == binary_type::unknown)
        print_warning(concat("no binary type is called \"", given.as_text(), '"'));
    return type;
}

void write_birth_and(std::ostream& out, const Duet_hist& birth, const Duet_hist& record,
                     component_order order = component_order::as_recorded)
{
    birth.write_line(out, order);
    record.write_line(out, order);
}

/// Whether the record is wanted when its stars are taken in this order.
bool matches(const Duet_hist& record, const selection& wanted, component_order order)
{
    // The mass range belongs to the star that answers to name1. When the stars are swapped that is
    // star 2, so the names change places and the range is tested on M2.
    const bool swapped = order == component_order::swapped;
    return types_match(record, swapped ? wanted.name2 : wanted.name1,
                       swapped ? wanted.name1 : wanted.name2, wanted.type) &&
           record.in_range(swapped ? record_parameter::M2 : record_parameter::M1, wanted.mass) &&
           record.in_range(record_parameter::a, wanted.semi_major_axis) &&
           record.in_range(record_parameter::e, wanted.eccentricity);
}

/// The order in which the record's stars are wanted, if any. Equal names are never swapped.
std::optional<component_order> matching_order(const Duet_hist& record, const selection& wanted,
                                              const std::optional<value_range>& mass_ratio)
{
    const auto ratio_within = [&](value_range range) {
        return record.in_range(record_parameter::mass_ratio, range);
    };
    // The recorded order is tried first, so it wins when a record fits both ways.
    if (matches(record, wanted, component_order::as_recorded) &&
        (!mass_ratio || ratio_within(*mass_ratio)))
        return component_order::as_recorded;
    // Swapping the stars turns their mass ratio upside down, and the ends of its range change
    // places: a wanted ratio of 0.25 to 0.5 becomes 2 to 4 for the ratio as recorded.
    if (wanted.name1 != wanted.name2 && matches(record, wanted, component_order::swapped) &&
        (!mass_ratio || ratio_within({1 / mass_ratio->high, 1 / mass_ratio->low})))
        return component_order::swapped;
    return std::nullopt;
}

void reduce_history(const binary_history& history, const selection& wanted)
{
    const first_of_type appearance(history, wanted.name1);
    for (const Duet_hist& record : history) {
        // This search has no condition on the mass ratio, and writes different names in the
        // recorded order even if the match needed a swap.
        if (!matching_order(record, wanted, std::nullopt)) continue;
        if (wanted.name1 == wanted.name2)
            appearance.print_first_of_type(std::cout, record, wanted.window);
        else
            write_birth_and(std::cout, history.front(), record);
        if (wanted.first_match_only) return;
    }
}

void search_history(const binary_history& history, const type_search& search)
{
    const selection& wanted = search.wanted;
    const first_of_type appearance(history, wanted.name1);
    for (const Duet_hist& record : history) {
        const auto order = matching_order(record, wanted, search.mass_ratio);
        if (!order) continue;
        // A request for whole histories goes before the other forms of output, so the window has
        // no effect on it.
        if (search.whole_histories)
            put_history(std::cout, history);
        else if (wanted.name1 == wanted.name2 && wanted.name1 != any_type)
            appearance.print_first_of_type(std::cout, record, wanted.window);
        else
            write_birth_and(std::cout, history.front(), record, *order);
        // The first record that fits ends the search, even if the window kept it from being
        // written.
        if (wanted.first_match_only) return;
    }
}

template <class Work>
void for_each_history(history_reader& reader, bool verbose, Work work)
{
    std::int64_t mergers = 0;
    // A null pointer ends the loop. Only the last record tells whether a binary merged, so a
    // history adds at most one merger however many of its records say so.
    while (const binary_history* history = reader.read_history()) {
        if (history->back().bin_type == binary_type::merged) ++mergers;
        work(*history);
        if (verbose) put_history(std::cout, *history, true);
    }
    if (verbose) std::cerr << "Number of Mergers: " << mergers << '\n';
}

}  // namespace

bool types_match(const Duet_hist& record, std::string_view name1, std::string_view name2,
                 binary_type type)
{
    // The binary type has to be equal; unlike the names, it has no value that stands for all.
    return record.bin_type == type && (name1 == any_type || names_type(name1, record.star1.type)) &&
           (name2 == any_type || names_type(name2, record.star2.type));
}

// Star 1 ends the scan by any of its names, star 2 only by its long or short one. A summary name
// on star 2 just moves last_summary_match on. If star 2 fits the summary at 100 and 300 Myr and
// star 1 at 500, the match is 300 and the onset 500. The history must not be empty and must
// outlive this object, which keeps pointers into it.
first_of_type::first_of_type(const binary_history& history, std::string_view name)
    : birth(&history.front())
{
    for (const Duet_hist& record : history) {
        const bool in_star1 = names_type(name, record.star1.type);
        if (in_star1 || is_own_name(name, record.star2.type)) {
            onset = &record;
            order = in_star1 ? component_order::as_recorded : component_order::swapped;
            return;
        }
        if (is_summary_name(name, record.star2.type))
            last_summary_match = std::max(record.time, last_summary_match.value_or(record.time));
    }
}

void first_of_type::print_first_of_type(std::ostream& out, const Duet_hist& record,
                                        real window) const
{
    // With a summary match at 300, an onset at 500 and a window of 50, a record at 340 is written
    // with star 2 in front, and one at 540 with star 1 in front. A record at 400 fails both tests
    // and is not written.
    if (last_summary_match && record.time - *last_summary_match < window)
        write_birth_and(out, *birth, record, component_order::swapped);
    else if (onset && record.time - onset->time < window)
        write_birth_and(out, *birth, record, order);
}

void selection::take_option(const option& given)
{
    // For the ranges, a small letter sets the low end and a capital the high end; the other end
    // keeps its value. Letters without a case are ignored.
    switch (given.letter) {
    case 'P':
    case 'p': name1 = type_name_from(given); break;
    case 'S':
    case 's': name2 = type_name_from(given); break;
    case 'B': type = binary_type_from(given); break;
    case 'a': semi_major_axis.low = given.as_real(); break;
    case 'A': semi_major_axis.high = given.as_real(); break;
    case 'm': mass.low = given.as_real(); break;
    case 'M': mass.high = given.as_real(); break;
    case 'e': eccentricity.low = given.as_real(); break;
    case 'E': eccentricity.high = given.as_real(); break;
    case 't': window = given.as_real(); break;
    case 'v': verbose = true; break;
    }
}

void reduce_histories(std::istream& in, const reduction_request& request)
{
    history_reader reader(in, record_form::radii);
    const real turn_off_mass = find_turn_off_mass(request.census_time.value_or(0));
    census counts;
    for_each_history(reader, request.wanted.verbose, [&](const binary_history& history) {
        // The census takes at most one record from each history. A history for which
        // Duet_hist_at_time gives null is not counted.
        if (!request.census_time)
            reduce_history(history, request.wanted);
        else if (const Duet_hist* record = Duet_hist_at_time(history, *request.census_time))
            counts.count_at_one_time(*record, turn_off_mass);
        if (request.list_records) put_history(std::cerr, history);
    });
    if (request.census_time) print_head_count(counts, pair_summary::none);
    print_binaries_read(reader);
}

void find_types(std::istream& in, const type_search& search)
{
    history_reader reader(in);
    for_each_history(reader, search.wanted.verbose,
                     [&](const binary_history& history) { search_history(history, search); });
    print_binaries_read(reader);
}

}  // namespace quillon
