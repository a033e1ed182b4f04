/*
 * Carries time, mass, radius and kicks between the stars and the N-body tree, and decides which
 * star survives a collision. update_dyn_from_stars brings each single star to the system time
 * through evolve_the_stars and then compares its mass with the node's. It writes the radius back
 * but not the mass; its result tells the caller that masses need attention.
 */
#include "star/sstar/coupling.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "node/labels.h"
#include "physics/constants.h"
#include "std/errors.h"
#include "std/text.h"

namespace quillon {

namespace {

/// [Myr]. Beyond it, the steps of a remnant would take all but for ever.
constexpr real latest_time = 1e9;

// Main-sequence stars and remnants pass; a star in a phase between them does not.
bool keeps_identity(const star& candidate)
{
    return candidate.get_element_type() == stellar_type::main_sequence || candidate.is_remnant();
}

int report_doubtful_merger(std::string_view roles, const star& heavier)
{
    std::cerr << "Merge " << roles << " is a " << stellar_type_name(heavier.get_element_type())
              << " and the total mass exceeds that for a Wolf-Rayet.\n";
    return 1;
}

[[noreturn]] void refuse_to_evolve(const node& holder, real end_time)
{
    fatal_error(concat("cannot evolve star ", format_label(holder), " from ",
                       star_of(holder).get_t_cur(), " to ", end_time,
                       " Myr in a bounded number of steps"));
}

}  // namespace

vec3 star_vector_to_dyn(const vec3& velocity, real solar_radius, real myr)
{
    // The bracket is the number of Rsun per Myr in 1 km/s, about 4.5e7.
    return velocity * (cgs::km * cgs::myr / cgs::r_sun) * solar_radius / myr;
}

real star_radius_in_dyn_units(const node& holder)
{
    return length_solar_to_nbody(holder.get_starbase()->get_r_eff());
}

real star_mass_in_dyn_units(const node& holder)
{
    return mass_solar_to_nbody(holder.get_starbase()->get_total_mass());
}

stellar_type star_type_of_node(const node& holder)
{
    return holder.get_starbase()->get_element_type();
}

vec3 take_kick_velocity_in_dyn_units(const node& holder)
{
    // Must be read before the next line clears it, or the kick would be lost; a second call then
    // gives zero.
    const vec3 kick = holder.get_starbase()->get_kick_velocity();
    holder.get_starbase()->set_kick_velocity({});
    return star_vector_to_dyn(kick, length_solar_to_nbody(1), time_myr_to_nbody(1));
}

real sudden_mass_loss_in_dyn_units(const node& holder)
{
    const real lost = holder.get_starbase()->take_sudden_mass_loss();
    const real dm = mass_solar_to_nbody(lost);
    if (dm != 0)
        std::cerr << "sudden mass loss form single star " << format_label(holder) << " dm = " << dm
                  << " (" << lost << " [Msun]\n";
    return dm;
}

void evolve_the_stars(node& holder, real end_time, const std::function<void(star&)>& report)
{
    const real start_time = star_of(holder).get_t_cur();
    if (end_time < start_time) return;
    // These bounds also keep the span, and with it the step limit below, finite.
    if (end_time > latest_time || start_time < -latest_time) refuse_to_evolve(holder, end_time);

    // A phase without an end has steps of 1000 Myr, unless an absurd age swallows them in rounding.
    const real most_steps = 1000 + (end_time - start_time) / 100;
    constexpr real just_past = 1e-10;
    for (int steps = 0;; ++steps) {
        // The star is looked up afresh for each use, since a change of type needs an object of
        // another class and an older reference could be left dangling.
        const real phase_end = star_of(holder).get_t_cur() + star_of(holder).next_timestep();
        // The negation makes a NaN end the loop as well.
        if (!(phase_end < end_time)) break;
        if (steps > most_steps) refuse_to_evolve(holder, end_time);
        star_of(holder).evolve_to(phase_end);
        // The first call stops right at the boundary; this one goes just past it, so that the star
        // has entered its next phase before it is reported. The minimum keeps it from overshooting
        // the end time.
        star_of(holder).evolve_to(std::min(phase_end + just_past, end_time));
        if (report) report(star_of(holder));
    }
    // Covers the rest of the current phase, or the whole span if no phase ends within it.
    star_of(holder).evolve_to(end_time);
}

bool update_dyn_from_stars(dyn& root)
{
    const real time = time_nbody_to_myr(dyn::get_system_time());
    bool masses_changed = false;
    for (dyn& leaf : leaves(root)) {
        // Members of a binary are left out, so neither their clocks nor their nodes change here.
        if (!has_star(leaf) || star_of(leaf).is_component_of_binary()) continue;
        evolve_the_stars(leaf, time);

        const real old_mass = leaf.get_mass();
        const real new_mass = star_mass_in_dyn_units(leaf);
        const real new_radius = star_radius_in_dyn_units(leaf);
        if (old_mass <= 0 || new_mass <= 0) {
            std::cerr << "old_dyn_mass = " << old_mass << ",  new_dyn_mass_from_star = " << new_mass
                      << ",  new_radius = " << new_radius << '\n';
            star_of(leaf).write_record(std::cerr, true);
        }
        leaf.set_node_radius(new_radius);
        // Relative to the node's mass: 1 against 0.98 is a change of 0.02. The result is gathered
        // with |=, so one changed star is enough and the others are still evolved.
        masses_changed |= std::abs(new_mass - old_mass) / old_mass >=
                          star_to_dyn(dynamica_update_parameter::mass_change);
    }
    return masses_changed;
}

int merge_two_stars(const star& a, const star& b)
{
    // Below this limit the types do not matter and the heavier star lives on.
    const bool is_light =
        a.get_total_mass() + b.get_total_mass() < parameters(stellar_mass_limits::hyper_giant);
    if (b.get_total_mass() > a.get_total_mass()) {
        if (is_light || keeps_identity(b)) return 0;
        if (a.get_element_type() != stellar_type::main_sequence) return 1;
        return report_doubtful_merger("secondary with primary, although secondary", b);
    }
    // Equal masses arrive here too, so the first star then counts as the heavier.
    if (is_light || keeps_identity(a)) return 1;
    if (keeps_identity(b)) return 0;
    return report_doubtful_merger("primary with secondary, although primary", a);
}

}  // namespace quillon
