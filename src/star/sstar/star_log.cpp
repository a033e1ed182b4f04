/*
 * Turns events in a star's life into one-line entries in the Log chapter of its node, and reports
 * some of them on the error stream. Type changes and overflows become names joined by underscores
 * with the time at the end, while a kick is written as three numbers. The functions read the star
 * as it is at the call, so they must run while it still has the state to be recorded.
 */
#include "star/sstar/star_log.h"

#include <initializer_list>
#include <iostream>
#include <string>

#include "node/labels.h"
#include "std/text.h"
#include "std/text_batch.h"

namespace quillon {

namespace {

/// The words, joined by underscores, and the time.
std::string event_line(std::initializer_list<std::string_view> words, real time)
{
    std::string line;
    // Each word brings its own trailing underscore, and the last one leads into at_time: the words
    // a, to, b start the line with a_to_b_at_time.
    for (const std::string_view word : words) line.append(word).push_back('_');
    return line + formatted("at_time = %6.2f", time);
}

void add_to_log(const star& subject, std::string_view line)
{
    append_free_text(subject.get_node()->get_log_chapter(), line);
}

}  // namespace

void log_type_change(const star& changing, stellar_type next)
{
    // The old type is read from the star itself, so the call has to come before the change.
    const std::string line =
        event_line({stellar_type_name(changing.get_element_type()), "to", stellar_type_name(next)},
                   changing.get_t_cur());
    add_to_log(changing, line);

    const node& home = *changing.get_node();
    text_batch report(std::cerr);
    report << '\n'
           << format_label(home) << ' ' << line << " Myr (old mass = " << changing.get_total_mass()
           << ")\n";
    // Only a component has a companion and a parent to name.
    if (changing.is_component_of_binary())
        report << "binary companion: "
               << stellar_type_name(changing.get_companion().get_element_type())
               << "\nparent: " << format_label(*home.get_parent()) << '\n';
}

void log_kick(const star& kicked)
{
    const vec3 kick = kicked.get_kick_velocity();
    add_to_log(kicked, formatted("v_kick = %6.2f, %6.2f, %6.2f", kick.x, kick.y, kick.z));
}

void log_roche_lobe_overflow(const star& donor, stellar_type accretor)
{
    const real temperature = donor.get_t_eff();
    add_to_log(donor, event_line({stellar_type_name(donor.get_element_type()),
                                  spectral_type_name(spectral_type_from_temperature(temperature)),
                                  lum_class_name(lum_class_of(temperature, donor.get_l_eff())),
                                  "RLOF_to", stellar_type_name(accretor)},
                                 donor.get_t_cur()));
}

void report_lost_helium_core(std::string_view reporter, real dm, real core_mass)
{
    // This only prints; carrying out the decision is left to the caller.
    std::cerr << "ERROR!:\nvoid " << reporter << "::reduce_mass(mdot=" << dm
              << ")\nmdot exceeds helium core mass (" << core_mass
              << ")\nDecision: Disintegrate helium star!\n";
}

}  // namespace quillon
