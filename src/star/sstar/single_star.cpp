// The life of a single star as an object: creation, type changes and the saved copy.

#include "star/sstar/single_star.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <utility>

#include "star/record_file.h"
#include "star/sstar/star_log.h"
#include "std/errors.h"

namespace quillon {

single_star& new_single_star(const initial_star& start, node& home)
{
    std::unique_ptr<single_star> made = make_star_of_type(
        start.type == stellar_type::helium_giant ? stellar_type::helium_star : start.type);
    if (!made) exit_with_message("No default stellar type in new_single_star()");

    single_star& born = *made;
    // The star must sit in its node before the setup, which may ask for its binary. The reference
    // stays good, since only ownership moves.
    home.replace_starbase(std::move(made));
    if (born.get_element_type() == stellar_type::neutron_star) {
        // compute_structure derives the luminosity from spin and field, so both are needed before
        // set_initial_state.
        born.set_p_rot(start.p_rot);
        born.set_b_fld(start.b_fld);
    }
    born.set_initial_state(start);
    born.finish_type_change();
    return born;
}

void single_star::set_initial_state(const initial_star& start)
{
    constexpr real highest = parameters(stellar_mass_limits::highest_star);
    const bool has_mass = start.m_rel > 0;
    if (!has_mass || start.m_rel > highest) {
        std::cerr << "Mass of initial star is prefered to be \nwithin reasonable limits <0, "
                  << highest << "] \nbut found (mass = " << start.m_rel << ")\n";
        // Only a mass that is not positive ends the program; one above the limit is reported and
        // used.
        if (!has_mass) end_program(-1);
    }

    identity = start.id;
    luminosity = 0.01;
    current_time = start.t_cur;
    relative_age = start.t_rel;
    relative_mass = std::max(start.m_tot, start.m_rel);
    envelope_mass = saved.envelope_mass = start.m_tot - start.m_core;
    core_mass = start.m_core;
    COcore_mass = start.m_co_core;

    // Some types need their structure to know when their phase ends, and others the reverse.
    compute_structure();
    compute_wind_coefficient();
    compute_next_update_age();
    compute_structure();
    update_derived_quantities();
}

void single_star::keep_stored_state(const star_chapter_values& stored)
{
    // The total mass less the core is the stored envelope only up to rounding.
    if (core_mass == stored.m_core) envelope_mass = stored.m_env;

    if (stored.l_eff > 0 && stored.t_eff > 0) {
        luminosity = stored.l_eff;
        if (count_live_stars() > 0) {
            // From L = R^2 T^4 in solar units: L = 4 at half the solar temperature gives 2 * 4 = 8
            // solar radii. The loop then moves by single representable values, up if the star is
            // too hot and down if too cool, at most 16 times.
            effective_radius = std::sqrt(luminosity) *
                               square(parameters(solar_parameter::temperature) / stored.t_eff);
            // One of the nearest radii gives the stored temperature to its last digit.
            for (int nudge = 0; nudge < 16 && get_t_eff() != stored.t_eff; ++nudge)
                effective_radius =
                    std::nextafter(effective_radius, get_t_eff() > stored.t_eff ? very_large : 0);
            radius = effective_radius;
        }
    }
    save_state_copy();
}

star* single_star::become(stellar_type next)
{
    log_type_change(*this, next);
    return hand_over_to(next);
}

star* single_star::hand_over_to(stellar_type next)
{
    const stellar_type origin = get_element_type();
    node& home = *get_node();

    std::unique_ptr<single_star> made = make_star_of_type(next);
    single_star& successor = *made;
    // Copies only the star_state part. The plans need their own line, while kick and
    // sudden_mass_loss are not passed on.
    static_cast<star_state&>(successor) = *this;
    successor.plans = plans;

    // old_self keeps this object alive until the function returns. The successor has to be in the
    // node, with its state filled, before begin_phase looks at either.
    const std::unique_ptr<starbase> old_self = home.replace_starbase(std::move(made));
    successor.begin_phase(origin);
    return &successor;
}

void single_star::settle_in_phase()
{
    compute_structure();
    update_derived_quantities();
    finish_type_change();
}

void single_star::finish_type_change()
{
    // The wind coefficient has to fit the new type before the state is saved.
    compute_wind_coefficient();
    if (!is_component_of_binary()) {
        save_state_copy();
        if (is_remnant()) write_record_to_file(dump_file_name, false);
        return;
    }
    star& binary = get_binary_node();
    binary.save_state_copy();
    // Clearing the flag lets a later contact be reported again.
    if (binary.get_binary_type() == binary_type::detached) binary.set_contact_reported(false);
    binary.write_record_to_file(history_file_name, true);
}

void single_star::save_state_copy()
{
    // Only the restorable_state part is kept, so the type is saved beside it.
    saved = *this;
    saved_type = get_element_type();
}

void single_star::restore_state_copy()
{
    static_cast<restorable_state&>(*this) = saved;
    // Only the stored type goes back; the object keeps its class.
    star_type = saved_type;
}

real single_star::take_sudden_mass_loss()
{
    // Reading clears the value, so the ejecta are handed out once and a second call gets 0.
    return std::exchange(sudden_mass_loss, 0);
}

}  // namespace quillon
