/*
 * Carries a proto star from its first structure to the end of a randomly drawn lifetime. Until
 * then each step sheds part of the envelope as wind; at the end the core's mass decides between a
 * brown dwarf and a main sequence star.
 */
#include "star/sstar/proto_star.h"

#include <algorithm>
#include <iostream>

#include "physics/stellar_formulas.h"
#include "std/random.h"

namespace quillon {

void proto_star::evolve_to(real time)
{
    const real dt = advance_clock(time);
    if (relative_age >= next_update_age) {
        // This replaces and destroys the object, so no member may be touched afterwards.
        go_on_without_envelope();
        return;
    }
    update_derived_quantities();
    stellar_wind(dt);
}

void proto_star::compute_structure()
{
    rotation_period = 1000;
    move_core_boundary(parameters(model_parameter::proto_star_core_fraction) * get_total_mass());
    luminosity = luminosity_at_ms_end();
    core_radius = zams_radius(relative_mass);
    radius = 1e4 * core_radius;
    effective_radius = std::max(radius, effective_radius);
    write_record(std::cerr, false);
}

void proto_star::compute_next_update_age()
{
    // Each call draws a new lifetime.
    next_update_age = random_between(0, parameters(model_parameter::proto_star_lifetime));
}

star* proto_star::stellar_wind(real dt)
{
    return lose_as_wind(wind_constant * wind_fraction(relative_age, dt, next_update_age), dt);
}

real proto_star::accretable_mass() const
{
    return std::min(get_total_mass(),
                    parameters(model_parameter::proto_star_core_fraction) * envelope_mass);
}

star* proto_star::go_on_without_envelope()
{
    // The state passes to the successor, which would otherwise start with the bloated radius kept
    // by compute_structure.
    effective_radius = core_radius;
    if (core_mass <= parameters(stellar_mass_limits::lowest_star))
        return become(stellar_type::brown_dwarf);
    report_possible_binary();
    return become(stellar_type::main_sequence);
}

/// The orbits that the core could have if it split, at unit angular momentum.
void proto_star::report_possible_binary() const
{
    const real q = random_between(0, 1);
    // This is two_r divided by a_min. A core of mass 1 and radius 0.1 gives 0.2, hence ecc_max =
    // 0.8, while ecc_min is raised from -24 to 0. The results are only printed.
    const real tightness = 2 * core_mass * core_radius;
    std::cerr << "am = 1,  q = " << q << ",  mprim = " << core_mass / (1 + q)
              << ",  msec = " << q * core_mass / (1 + q) << ",  a_min = " << 1 / core_mass
              << ",  two_r = " << 2 * core_radius
              << "\necc_min = " << std::max(1 - square(1 / tightness), 0.0)
              << ",  ecc_max = " << std::min(1 - tightness, 1.0) << '\n';
}

}  // namespace quillon
