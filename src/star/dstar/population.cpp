/*
 * Evolves the binaries of a request one after another, from a list, at random or as a single fixed
 * one, and saves the records of each before the next starts. evolve_population opens the list or
 * checks the fixed binary before it creates the population_run, whose constructor tries the
 * history file. The run hands out the identities and ends the program when records are lost.
 */
#include "star/dstar/population.h"

#include <iostream>
#include <utility>

#include "physics/constants.h"
#include "star/dstar/binary_list.h"
#include "star/record_file.h"
#include "std/errors.h"

namespace quillon {

namespace {

/// Evolves binaries under consecutive identities. Each is on disk before the next begins.
class population_run {
public:
    explicit population_run(const population_request& wanted) : request(wanted)
    {
        // One message now is better than one for each record of the first binary.
        append_record(history_file_name, [](std::ostream& /*out*/) {});
        save_records();
    }

    void evolve(const zero_age_binary& elements)
    {
        // Where long is wider than int, the counter can pass the largest int and is caught here,
        // before the cast.
        if (!std::in_range<int>(identity)) fatal_error("the identity of a binary is out of range");
        const isolated_binary binary(elements, 0, static_cast<int>(identity++));
        evolve_binary(*binary, 0, request.end_time, request.stop);
        save_records();
    }

private:
    void save_records()
    {
        records.flush();
        if (records.has_lost_records(history_file_name)) end_program(1);
    }

    const population_request& request;
    // The initialiser reads request, which must therefore stay declared above it.
    long identity = request.first_identity;
    buffered_records records;
};

}  // namespace

// Both masses come from the primary's law: limits of 1 and 10 give a primary of 10 and a secondary
// of 1.
zero_age_binary population_request::fixed_binary() const
{
    return {.m_prim = laws.primary_mass.upper,
            .m_sec = laws.primary_mass.lower,
            .semi_major_axis = laws.semi_major_axis.lower,
            .eccentricity = laws.eccentricity.lower};
}

void record_model_parameters(node& root)
{
    root.record_comment(
        formatted("         alpha  = %3.1f\n         lambda = %3.1f\n"
                  "         beta   = %3.1f\n         gamma  = %4.2f",
                  parameters(model_parameter::common_envelope_efficiency),
                  parameters(model_parameter::envelope_binding_energy),
                  parameters(model_parameter::specific_angular_momentum_loss),
                  parameters(model_parameter::dynamic_mass_transfer_gamma)));
}

void evolve_population(const population_request& request, const node& log_holder)
{
    std::optional<binary_list> list;
    if (request.list_file)
        list.emplace(*request.list_file);
    else if (!request.random)
        check_zero_age_binary(request.fixed_binary());
    population_run run(request);

    log_holder.write_log_story(std::cout);
    print_initial_distributions(request.laws);
    std::cout.flush();

    if (list) {
        while (const auto elements = list->read_binary()) run.evolve(*elements);
    } else if (request.random) {
        // A count of zero or less evolves nothing, but the Log is still written twice.
        for (int k = 0; k < request.random_count; ++k) run.evolve(draw_random_binary(request.laws));
    } else {
        run.evolve(request.fixed_binary());
    }
    log_holder.write_log_story(std::cout);
}

}  // namespace quillon
