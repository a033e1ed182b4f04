/*
 * Works out what an explosion does to the motion of a new remnant and to its orbit, and holds the
 * accretion and mass limits for compact stars. A drawn kick goes into supernova(), which stores it
 * for the N-body tree, changes a bound orbit, or adds it to the speed of a star in an unbound
 * pair. An orbit that does not survive is marked as disrupted and both stars become runaways. If
 * supernova() returns true, hit_companion() is the step that merges the pair.
 */
#include "star/sstar/supernova.h"

#include <algorithm>
#include <cmath>

#include "physics/constants.h"
#include "physics/orbits.h"
#include "physics/speeds.h"
#include "physics/stellar_formulas.h"
#include "star/record_file.h"
#include "std/random.h"

namespace quillon {

namespace {

/// The length of the sum of two velocities, from the cosine of the angle between them.
real sum_of_speeds(real a, real b, real cosine)
{
    // Speeds 3 and 4 at a cosine of 0 give 5. Rounding can push the sum just below zero when equal
    // speeds cancel, and the maximum keeps the root real.
    return std::sqrt(std::max(square(a) + square(b) + 2 * a * b * cosine, 0.0));
}

real speed_after_kick(real speed, const supernova_kick& kick)
{
    // The star's motion is taken as the x axis from which phi is counted, so theta = pi/2 with phi
    // = 0 adds the full kick and phi = pi subtracts it.
    return sum_of_speeds(speed, kick.speed, std::sin(kick.theta) * std::cos(kick.phi));
}

/// Each star flies off with its mean orbital speed.
void disrupt(star& remnant, const supernova_in_binary& event, const supernova_kick& kick)
{
    star& binary = remnant.get_binary_node();
    star& companion = remnant.get_companion();
    remnant.set_special_feature(special_feature::runaway, true);
    companion.set_special_feature(special_feature::runaway, true);
    binary.set_orbital_eccentricity(1);
    binary.set_binary_type(binary_type::disrupted);
    binary.set_semi_major_axis(0);

    const real total_mass = event.mass + event.companion_mass;
    const real e2 = square(event.eccentricity);
    // Masses and axis are in solar units, so the root comes out in cm/s and the last division
    // turns it into km/s. The axis is read from the event because the binary's own has just been
    // set to zero.
    const real orbital_speed = std::sqrt((1 - e2) * total_mass * cgs::G * cgs::m_sun /
                                         (event.semi_major_axis * cgs::r_sun)) /
                               (1 + e2 / 2) / cgs::km;
    // Each star moves in proportion to the other's mass: with 8 and 2 the companion gets 0.8 of
    // the orbital speed and the exploding star 0.2.
    const real share = event.mass / total_mass;
    const auto with_drift = [&](real speed) {
        return sum_of_speeds(speed, binary.get_space_velocity(), std::cos(kick.theta));
    };
    companion.set_space_velocity(with_drift(share * orbital_speed));
    remnant.set_space_velocity(with_drift(speed_after_kick((1 - share) * orbital_speed, kick)));
}

bool explode_in_orbit(star& remnant, const supernova_kick& kick)
{
    star& binary = remnant.get_binary_node();
    const real a = binary.get_semi_major_axis();
    const real e = binary.get_orbital_eccentricity();
    const real companion_mass = remnant.get_companion().get_total_mass();
    // The mass before the explosion still includes the envelope, while the core alone is what
    // remains. The companion is taken to lose nothing.
    const supernova_in_binary event{.semi_major_axis = a,
                                    .eccentricity = e,
                                    .separation = random_orbital_separation(a, e),
                                    .mass = remnant.get_total_mass(),
                                    .companion_mass = companion_mass,
                                    .remnant_mass = remnant.get_m_core(),
                                    .companion_mass_after = companion_mass,
                                    .kick_speed = kick.speed,
                                    .theta = kick.theta,
                                    .phi = kick.phi};

    const real new_e = post_supernova_eccentricity(event);
    // A NaN fails both comparisons, so it too counts as unbound.
    const bool stays_bound = new_e >= 0 && new_e < 1;
    if (!stays_bound) {
        disrupt(remnant, event, kick);
        return false;
    }
    const real new_a = post_supernova_semi_major_axis(event);
    binary.set_orbital_eccentricity(new_e);
    binary.set_semi_major_axis(new_a);
    binary.set_space_velocity(post_supernova_velocity(event));
    binary.assign_orbital_velocities();
    // The closest approach decides: with new_e = 0.9 and new_a = 50 it is 5, and a companion of
    // radius 5 or more is hit.
    return remnant.get_companion().get_radius() >= (1 - new_e) * new_a;
}

}  // namespace

supernova_kick supernova_kick::draw()
{
    supernova_kick kick;
    kick.speed = super_nova_kick(super_nova_kick_distribution::kick_none, 600);
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the sphere: a draw
    // of 0.25 gives a cosine of 0.5, or 60 degrees.
    kick.theta = std::acos(1 - 2 * random_between(0, 1));
    kick.phi = random_between(0, two_pi);
    return kick;
}

bool supernova(star& remnant, const supernova_kick& kick)
{
    bool hit = false;
    if (starbase::get_dynamics_present()) {
        const real across = kick.speed * std::sin(kick.theta);
        remnant.set_kick_velocity({across * std::cos(kick.phi), across * std::sin(kick.phi),
                                   kick.speed * std::cos(kick.theta)});
        remnant.set_space_velocity(speed_after_kick(remnant.get_space_velocity(), kick));
    } else if (is_bound_pair(remnant.get_binary_node())) {
        hit = explode_in_orbit(remnant, kick);
    } else {
        remnant.get_companion().set_special_feature(special_feature::accreting, false);
        remnant.set_space_velocity(speed_after_kick(remnant.get_space_velocity(), kick));
    }
    // The envelope goes last because explode_in_orbit() needs the total mass from before the
    // explosion.
    remnant.set_m_env(0);
    return hit;
}

void hit_companion(star& remnant)
{
    const real angle = random_between(0, two_pi);
    star& binary = remnant.get_binary_node();
    star& companion = remnant.get_companion();
    // The mass-weighted root mean square of the two speeds. It must be taken before the merger
    // changes the masses.
    const real orbital_speed =
        std::sqrt((remnant.get_total_mass() * square(remnant.get_space_velocity()) +
                   companion.get_total_mass() * square(companion.get_space_velocity())) /
                  binary.get_total_mass());
    const real speed = sum_of_speeds(orbital_speed, binary.get_space_velocity(), std::cos(angle));

    binary.set_semi_major_axis(0);
    // The heavier star is passed first; on equal masses that is the remnant.
    if (companion.get_total_mass() > remnant.get_total_mass())
        binary.merge_components(companion, remnant);
    else
        binary.merge_components(remnant, companion);
    binary.set_space_velocity(speed);
    // The survivor is fetched anew from the binary, since the merger may have replaced the
    // companion.
    binary.get_primary_star().set_space_velocity(speed);
    binary.write_record_to_file(hit_file_name, false);
}

void end_mass_transfer(const star& exploded)
{
    if (!exploded.is_component_of_binary()) return;
    exploded.get_binary_node().set_contact_reported(false);
    exploded.get_companion().set_special_feature(special_feature::accreting, false);
}

real compact_accretion_limit(real dm, real radius, real dt)
{
    constexpr real excess = parameters(boolean_parameter::hyper_critical_accretion) ? 1e8 : 1;
    // For dm = 0.01 and an Eddington limit of 1e-6, the result is 1e-6 normally but the whole 0.01
    // with hypercritical accretion.
    return std::min(dm, excess * eddington_limit(radius, dt));
}

bool is_too_heavy_for_neutron_star(real mass)
{
    return mass > parameters(pulsar_initial_conditions::maximum_mass);
}

real binding_mass_of_sphere(real mass, real radius)
{
    // This is 3GM^2 / (5Rc^2); one solar mass cancels in turning grams back into solar masses. A
    // mass of 1.4 with radius 1.5e-5 gives about 0.17.
    return 3 * cgs::G * cgs::m_sun * square(mass) / (5 * radius * cgs::r_sun * square(cgs::c));
}

}  // namespace quillon
