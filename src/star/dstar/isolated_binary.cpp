/*
 * Sets up one binary in a tree of its own and evolves a binary step by step to an end time, with a
 * record before and after. The constructor builds from the bottom up: nodes first, then the stars
 * on them, then the double star that joins them. The stop conditions are tested after each step,
 * so a binary is never stopped before its first one.
 */
#include "star/dstar/isolated_binary.h"

#include <algorithm>

#include "node/tree_edit.h"
#include "physics/constants.h"
#include "star/record_file.h"
#include "star/sstar/attach.h"
#include "std/errors.h"

namespace quillon {

namespace {

bool must_stop(const double_star& binary, stop_conditions stop)
{
    // Mergers and disruptions both leave a binary unbound, so one test covers them.
    if (stop.at_merger_or_disruption && !binary.is_bound()) return true;
    return stop.at_remnant &&
           (binary.get_primary_star().is_remnant() || binary.get_secondary_star().is_remnant());
}

}  // namespace

void check_zero_age_binary(const zero_age_binary& elements)
{
    // The tests here are negated comparisons, or range checks, so that NaN is refused by this one
    // too.
    if (!(elements.m_prim > 0 && elements.m_sec > 0))
        fatal_error("the masses of a binary must be above 0");
    if (!is_star_mass_in_range(elements.m_prim) || !is_star_mass_in_range(elements.m_sec))
        fatal_error("the masses of a binary must lie between 1e-12 and 1e6 solar masses");
    if (!(elements.semi_major_axis > 0))
        fatal_error("the semi-major axis of a binary must be above 0");
    if (!(elements.eccentricity < 1)) fatal_error("the eccentricity of a binary must be below 1");
}

isolated_binary::isolated_binary(const zero_age_binary& elements, real time, int identity)
    : root(build_flat_tree<node>(1))
{
    check_zero_age_binary(elements);
    starbase::set_dynamics_present(false);
    set_star_scales(elements.m_prim, 1, 1);

    node& pair = *root->get_first_daughter();
    make_binary_components(pair, elements.m_sec / elements.m_prim);
    attach_stars_of_checked_masses(*root, time, stellar_type::main_sequence);
    create_double_star(pair, elements.semi_major_axis, std::max(0.0, elements.eccentricity), time,
                       identity, binary_type::detached);
}

bool evolve_binary(double_star& binary, real start_time, real end_time, stop_conditions stop)
{
    binary.evolve_to(start_time);
    binary.write_record_to_file(history_file_name, true);

    // A binary inside a larger system isn't stepped here; it is only brought to the start time and
    // recorded.
    if (binary.get_node()->is_top_node()) {
        real time = start_time;
        do {
            // The added minimum step moves time on even if the binary asks for a step of 0, and
            // the min makes the last step land on the end: from 30 with a step of 10 and an end of
            // 35, time becomes 35.
            time = std::min(end_time, time + binary.next_timestep() +
                                          parameters(safety_parameter::minimum_timestep));
            binary.evolve_to(time);
            if (must_stop(binary, stop)) return false;
        } while (time < end_time);

        // The binary's own clock can lag behind the loop's time. Closing that gap may change the
        // stars, so the stop conditions are tested once more.
        if (binary.get_t_cur() < end_time) binary.advance_to(end_time);
        if (must_stop(binary, stop)) return false;
    }
    binary.write_record_to_file(history_file_name, true);
    return true;
}

}  // namespace quillon
