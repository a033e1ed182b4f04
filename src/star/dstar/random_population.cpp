/*
 * Draws random binaries, evolves each from the common start time to its end time and adds the
 * initial and final profiles to a cluster profile. run_random_population drives this:
 * draw_random_binary_record makes the elements and make_profile evolves them. The parameters are
 * both input and output, since each draw overwrites the separation limits.
 */
#include "star/dstar/random_population.h"

#include <cmath>
#include <iostream>

#include "physics/orbits.h"
#include "physics/stellar_formulas.h"
#include "star/dstar/isolated_binary.h"
#include "std/random.h"

namespace quillon {

namespace {

// Roles are taken at the time of the call, so a star can be the primary of the initial profile and
// the secondary of the final one.
binary_profile profile_by_mass(const double_star& binary, void (*fill)(star_profile&, const star&))
{
    binary_profile profile;
    profile.identity = binary.get_star_id();
    profile.time = binary.get_t_cur();
    profile.binary_type = binary.get_binary_type();
    profile.semi_major_axis = binary.get_semi_major_axis();
    profile.eccentricity = binary.get_orbital_eccentricity();
    profile.total_mass = binary.get_total_mass();
    fill(profile.primary, binary.get_primary_star());
    fill(profile.secondary, binary.get_secondary_star());
    return profile;
}

void print_turn_off(real time)
{
    const real mass = find_turn_off_mass(time);
    // Made only to read the temperature of a star of this mass, and not evolved here.
    const isolated_binary twins({.m_prim = mass, .m_sec = mass, .semi_major_axis = 1e6});
    const spectral_type type =
        spectral_type_from_temperature(twins->get_primary_star().get_t_eff());
    std::cout << "Turn off mass (" << spectral_type_name(type) << ") = " << mass
              << " Solar mass.\n";
}

}  // namespace

void default_population_parameters(population_parameters& wanted)
{
    wanted = {};
}

binary_draw_record draw_random_binary_record(population_parameters& wanted)
{
    binary_draw_record record{
        .start_time = wanted.start_time, .time = wanted.end_time, .steps = wanted.steps};
    if (wanted.random_time) record.time = random_between(wanted.start_time, wanted.end_time);
    record.m_prim = draw_power_law(wanted.m_max, wanted.m_min, -wanted.mass_slope);
    record.eccentricity = thermal_eccentricity(0, 1);
    record.mass_ratio = hogeveen_mass_ratio(0, 1);

    // From twice the separation at which the secondary's Roche lobe is as large as the primary.
    constexpr real separation_range = 5000;
    const real primary_radius = std::pow(record.m_prim, 0.7);
    // Needs the mass and the ratio drawn above. For a primary of 1 solar mass and a lobe of 0.4 of
    // the separation, the limits are 2 / 0.4 = 5 and 25000.
    wanted.a_min = 2 * primary_radius / roche_lobe_radius_of_orbit(1, record.mass_ratio, 1);
    wanted.a_max = separation_range * wanted.a_min;
    record.semi_major_axis = draw_power_law(wanted.a_min, wanted.a_max, -1);
    return record;
}

binary_profile_pair make_profile(int identity, real start_time, const binary_draw_record& record)
{
    std::cerr << "double_support make_profile\n";
    const isolated_binary binary({record.m_prim, record.mass_ratio * record.m_prim,
                                  record.semi_major_axis, record.eccentricity},
                                 start_time, identity);

    binary_profile_pair pair;
    pair.initial = profile_by_mass(*binary, fill_star_profile_simple);
    // Each end is computed from the start and not from the previous end, so rounding does not
    // build up: 0 to 12000 in 10 steps stops at 1200, 2400 and so on. With no steps, the final
    // state is the unevolved one.
    for (int k = 1; k <= record.steps; ++k)
        binary->evolve_to(start_time + k * ((record.time - start_time) / record.steps));
    pair.final = profile_by_mass(*binary, fill_star_profile);
    pair.mass_difference = pair.initial.total_mass - pair.final.total_mass;
    return pair;
}

void run_random_population(population_parameters& wanted, cluster_profile& profile,
                           profile_kind kind, special_feature feature)
{
    if (!wanted.random_time) print_turn_off(wanted.end_time);
    for (int done = 0; done < wanted.count; ++done) {
        const binary_draw_record record = draw_random_binary_record(wanted);
        enhance_cluster_profile(profile, make_profile(done + 1, wanted.start_time, record), kind,
                                feature);
    }
}

// Turn-off masses of 2 and 1 with n = 4 give a mass of 1.75 for k = 0 and of 1 for k = 3, which is
// the last time. n must not be 0.
real turn_off_time_grid(int k, int n, real first_time, real last_time)
{
    const real first_mass = find_turn_off_mass(first_time);
    const real last_mass = find_turn_off_mass(last_time);
    return ms_duration_of_mass(first_mass - (first_mass - last_mass) * (k + 1) / n);
}

}  // namespace quillon
