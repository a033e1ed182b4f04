/*
 * Moves a binary forward in time by adaptive steps. evolve_to picks target times, and advance_to
 * works towards each through recursive_binary_evolution, which loops over take_step. A step moves
 * the clock, the orbit and the stars, then passes the outcome to the method for an unbound,
 * detached, semi-detached or contact pair, whose answer limits the next step. The saved copy of
 * stars and orbit lets a step that overshoots the start of mass transfer be undone and halved,
 * down to a minimal step taken from the donor's timescale.
 */
#include <algorithm>
#include <iostream>

#include "physics/constants.h"
#include "star/dstar/double_star.h"
#include "star/record_file.h"

namespace quillon {

namespace {

constexpr real minimum_timestep = parameters(safety_parameter::minimum_timestep);
constexpr real maximum_timestep = parameters(safety_parameter::maximum_timestep);

real scale_timestep(real dt)
{
    return dt * (starbase::get_dynamics_present()
                     ? star_to_dyn(dynamica_update_parameter::binary_timestep_factor)
                     : parameters(safety_parameter::timestep_factor));
}

}  // namespace

real double_star::smallest_timestep() const
{
    // Half of such a step must still move the clock.
    constexpr real clock_resolution = 3e-16;
    // Doubles near age 10000 lie about 1.8e-12 apart. The second term is 3e-12 there, and half of
    // it, 1.5e-12, still rounds to the next number.
    return std::max(minimum_timestep, clock_resolution * binary_age);
}

void double_star::determine_minimal_timestep()
{
    const real wanted = parameters(safety_parameter::timestep_fraction) * donor_timescale;
    if (wanted < minimum_timestep)
        std::cerr << " minimal_timestep < safety minimum "
                     " in double_star::determine_minimal_timestep: "
                  << wanted << '\n';
    minimal_timestep = std::max(smallest_timestep(), wanted);
}

void double_star::set_donor(const star& donor, bool at_creation)
{
    if (at_creation) {
        // At creation there is no transfer to time, so the companion's thermal timescale is used.
        // Later the donor supplies both the timescale and the kind of transfer.
        donor_timescale = component(donor).companion()->kelvin_helmholds_timescale();
        current_mass_transfer_type = mass_transfer_type::unknown;
    } else {
        donor_timescale = donor.mass_transfer_timescale(current_mass_transfer_type);
    }
    donor_identity = donor.get_star_id();
    donor_type = donor.get_element_type();
}

real double_star::shortest_stellar_timestep() const
{
    if (is_merged()) return get_primary_star().next_timestep();
    const auto [first, second] = by_position();
    return std::min(first->next_timestep(), second->next_timestep());
}

real double_star::next_timestep()
{
    return std::min(maximum_timestep, shortest_stellar_timestep());
}

real double_star::binary_timestep(real span, real done) const
{
    real dt =
        std::min({maximum_timestep, span - done, scale_timestep(shortest_stellar_timestep())});
    if (is_bound()) dt = std::min(dt, angular_momentum_timestep());
    // The floor comes last and can exceed what is left of the span, so a step may end slightly
    // past the target.
    return std::max(smallest_timestep(), dt);
}

void double_star::evolve_to(real end_time)
{
    if (binary_age >= end_time) {
        if (end_time == 0)
            refresh_components();
        else
            tidal_interaction();
        return;
    }
    // From age 4 towards 10 in steps of 2.5, this advances to 6.5 and 9, then returns because 11.5
    // would pass the end.
    for (real time = binary_age; binary_age < end_time;) {
        time += std::max(smallest_timestep(), scale_timestep(next_timestep()));
        if (time >= end_time) return;
        advance_to(time);
    }
}

void double_star::advance_to(real time)
{
    const auto [first, second] = by_position();
    const real span = time - binary_age;
    real done = 0;
    // Runs at least once, so even a span of 0 asks for the smallest step. Progress is read from
    // the clock, because recursive_binary_evolution may give up early; the next round then
    // continues with a fresh counter.
    do {
        determine_minimal_timestep();
        const real dt = binary_timestep(span, done);
        const real start = binary_age;
        recursive_counter = 0;
        first->set_prev_radius(first->get_r_eff());
        second->set_prev_radius(second->get_r_eff());
        save_state_copy();
        recursive_binary_evolution(dt, binary_age + dt);
        assign_orbital_velocities();
        done += binary_age - start;
    } while (done < span);
}

/// Tries steps towards the end time, and hands back to advance_to if that takes too many.
void double_star::recursive_binary_evolution(real dt, real end_time)
{
    // The condition tests whether a step is present, not its size: a step of 0 on arrival still
    // enters the loop and ends at the age check.
    for (next_step step = dt; step;) {
        if (++recursive_counter >= parameters(safety_parameter::maximum_recursive_calls)) {
            std::cerr << "WARNING: recursive_binary_evolution(dt " << *step << ", end_time "
                      << end_time << "): " << static_cast<int>(bin_type) << '\n'
                      << *step << ' ' << binary_age << ' ' << end_time << '\n'
                      << "recursive_counter == " << recursive_counter << '\n';
            write_history_line(std::cerr);
            return;
        }
        if (binary_age >= end_time) return;
        // Answers such as the whole remaining time are only upper limits, which binary_timestep
        // cuts to what the stars and the orbit allow.
        step = take_step(std::min(*step, binary_timestep(end_time, binary_age)), end_time);
    }
}

double_star::next_step double_star::take_step(real dt, real end_time)
{
    binary_age += dt;
    angular_momentum_loss(dt);
    evolve_components();
    if (!is_bound()) return step_unbound(end_time);

    tidal_interaction();
    // The stars have just evolved and may have changed mass, so the pair is ordered afresh.
    const component_pair pair = by_mass();
    const lobe_filling filling = find_lobe_filling(pair, &star::get_radius);
    mark_lobe_filling(pair, filling);
    if (!filling.first && !filling.second) return step_detached(dt, end_time);

    // If both stars fill their lobes, the lighter one counts as the donor. Its timescale must
    // renew the minimal step before step_semi_detached compares dt with it.
    const component donor = filling.second ? pair.second : pair.first;
    set_donor(*donor, false);
    determine_minimal_timestep();
    return filling.first && filling.second ? step_in_contact(dt, end_time)
                                           : step_semi_detached(donor, dt, end_time);
}

double_star::next_step double_star::step_unbound(real end_time)
{
    const auto [first, second] = by_position();
    for (const component member : {first, second}) {
        member->set_special_feature(special_feature::roche_lobe_filling, false);
        member->set_special_feature(special_feature::accreting, false);
    }
    save_state_copy();
    return end_time - binary_age;
}

double_star::next_step double_star::step_detached(real dt, real end_time)
{
    if (bin_type == binary_type::semi_detached || bin_type == binary_type::contact) {
        // This may be a halved step on the way to contact, so the next is no longer.
        bin_type = binary_type::detached;
        if (dt > minimal_timestep) save_state_copy();
        return dt;
    }
    if (bin_type != binary_type::detached) {
        report_event("ERROR in ::recursive bin_type != Detached \nwhere should be Detached");
        bin_type = binary_type::detached;
    }
    const auto [primary, secondary] = by_mass();
    primary->set_r_eff(primary->get_radius());
    secondary->set_r_eff(secondary->get_radius());
    save_state_copy();
    return end_time - binary_age;
}

double_star::next_step double_star::step_semi_detached(component donor, real dt, real end_time)
{
    bin_type = binary_type::semi_detached;
    // With a minimal step of 1, a step of 8 that ends in overflow is undone and retried as 4. If
    // that ends detached it is kept and another 4 follows, which may overshoot in turn and shrink
    // to 2 and then 1, where transfer begins.
    if (dt > minimal_timestep) {
        // The step overshot the onset of mass transfer.
        restore_state_copy();
        return dt / 2;
    }

    const component accretor = donor.companion();
    if (!first_contact) {
        donor->record_rlof(accretor->get_element_type());
        report_first_contact();
    }
    semi_detached(donor, accretor, dt);
    save_state_copy();
    if (end_time <= binary_age) return std::nullopt;
    // With a minimal step of 0.5 and an end at 10, age 9.7 returns the last 0.3 and age 9 returns
    // 0.5.
    if (!is_bound() || binary_age + minimal_timestep > end_time) return end_time - binary_age;
    return minimal_timestep;
}

// Unlike the onset of semi-detached transfer, contact isn't narrowed down by halving: the step is
// accepted at whatever length it has.
double_star::next_step double_star::step_in_contact(real dt, real end_time)
{
    if (!first_contact) report_first_contact();
    bin_type = binary_type::contact;
    contact_evolution(dt);
    save_state_copy();
    if (end_time <= binary_age) return std::nullopt;
    return end_time - binary_age;
}

void double_star::evolve_components()
{
    const auto [primary, secondary] = by_mass();
    primary->evolve_to(binary_age);
    if (!is_merged()) secondary->evolve_to(binary_age);
}

void double_star::refresh_components()
{
    if (!is_bound()) return;
    evolve_components();
    tidal_interaction();
    const component_pair pair = by_mass();
    mark_lobe_filling(pair, find_lobe_filling(pair, &star::get_r_eff));
}

void double_star::mark_lobe_filling(component_pair pair, lobe_filling filling)
{
    const auto mark = [](component member, bool fills_lobe) {
        member->set_special_feature(special_feature::roche_lobe_filling, fills_lobe);
        // Returning here keeps the accreting mark that the companion's turn may have set. If both
        // fill their lobes, the second call decides: the first star ends up accreting and the
        // second, the donor in take_step, does not.
        if (!fills_lobe) return;
        member->set_special_feature(special_feature::accreting, false);
        member.companion()->set_special_feature(special_feature::accreting, true);
    };
    mark(pair.first, filling.first);
    mark(pair.second, filling.second);
}

void double_star::report_first_contact()
{
    // Both callers report before any mass is exchanged in the step, so the history line shows the
    // pair as it came into contact.
    first_contact = true;
    std::cerr << "First Roche-lobe contact for: ";
    print_star_state();
    std::cerr << '\n';
    write_record_to_file(history_file_name, true);
}

}  // namespace quillon
