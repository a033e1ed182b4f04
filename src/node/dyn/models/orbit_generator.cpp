/*
 * Runs a program that adds stellar or planetary companions to a snapshot. The options are read and
 * checked first; once the root is available, the limits are multiplied by a unit and passed to the
 * builder for the kind of companion. Each type of limit has its own way to find that unit, from
 * the conversion scales or from the energy of the system. Where the scale it needs is not known,
 * the unit is 1 and the limits apply as given.
 */
#include "node/dyn/models/orbit_generator.h"

#include <cmath>

#include "node/dyn/centers.h"
#include "node/dyn/models/scaling.h"
#include "node/tree_search.h"
#include "std/quantities.h"

namespace quillon {

namespace {

void check_limits(const orbit_limits& limits)
{
    if (limits.lower <= 0 || limits.upper < limits.lower)
        fatal_error("gen_binaries: Illegal limits");
    if (limits.max_eccentricity < 0 || limits.max_eccentricity > 1)
        fatal_error("gen_binaries: the maximum eccentricity must lie in [0,1]");
    // The option's integer is cast to the enumeration untested, so a value outside it can get this
    // far; unit_of_limits counts on this check when its default case takes the type to be binding
    // energy.
    if (limits.type < limit_type::angular_momentum || limits.type > limit_type::binding_energy)
        fatal_error("gen_binaries: -f must be 1, 2 or 3");
    if (limits.type == limit_type::semi_major_axis && limits.kind > 3)
        fatal_error("gen_binaries: -o must be 1, 2 or 3");
}

real leave_unscaled(std::string_view quantity)
{
    std::cerr << "gen_binaries: Using unscaled " << quantity << " limits.\n";
    return 1;
}

real angular_momentum_unit(const dyn& root)
{
    if (!read_unit_scales(root.get_starbase()->get_star_chapter()))
        return leave_unscaled("angular-momentum");
    // With G = 1, a circular orbit of radius a about a mass M has angular momentum sqrt(M a) per
    // unit mass, taken here for one solar unit of each.
    return std::sqrt(mass_solar_to_nbody(1) * length_solar_to_nbody(1));
}

real axis_unit(companion_kind companion)
{
    if (length_solar_to_nbody(1) <= 0) return leave_unscaled("semi-major axis");
    if (companion == companion_kind::planet) return length_solar_to_nbody(1);
    std::cerr << "gen_binaries: Do not transform upper limit to dynamical units\n";
    return 1;
}

/// From the cluster's kinetic energy: kT for most kinds, and the energy per unit mass for kind 3.
real scale_energy_limits(const dyn& root, real kinetic_energy, int kind)
{
    if (kind == 2) return 1;
    // Each top-level node holds 1.5 kT on average, so a kinetic energy of 0.25 among 1000 nodes
    // gives kT = 0.25 / 1500.
    return kinetic_energy / (kind == 3 ? root.get_mass() : 1.5 * count_daughters(root));
}

real energy_unit(dyn& root, int kind, companion_kind companion)
{
    const auto initial_energy = find_real_quantity(root.get_dyn_chapter(), "initial_total_energy");
    if (!initial_energy) return leave_unscaled("energy");

    if (companion == companion_kind::planet) {
        // In virial equilibrium the kinetic energy is minus the total energy, so a total of -0.25
        // stands for 0.25.
        const real unit = scale_energy_limits(root, -*initial_energy, kind);
        std::cerr << "E = " << *initial_energy << "\nscale = " << unit << '\n';
        return unit;
    }
    // The motion of the system as a whole is not thermal, so its energy is taken off the sum over
    // the nodes.
    const real bulk_energy = 0.5 * root.get_mass() * square(find_mass_center(root).vel);
    return scale_energy_limits(root, top_level_kinetic_energy(root) - bulk_energy, kind);
}

real unit_of_limits(dyn& root, const orbit_limits& limits, companion_kind companion)
{
    switch (limits.type) {
    case limit_type::angular_momentum: return angular_momentum_unit(root);
    case limit_type::semi_major_axis: return axis_unit(companion);
    default: return energy_unit(root, limits.kind, companion);
    }
}

}  // namespace

int run_orbit_generator(program& self, companion_kind companion)
{
    orbit_limits limits;
    int seed = 0;
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'f': limits.type = limit_type{option.as_int()}; break;
        case 'o': limits.kind = option.as_int(); break;
        case 'l': limits.lower = option.as_real(); break;
        case 'u': limits.upper = option.as_real(); break;
        case 'e': limits.max_eccentricity = option.as_real(); break;
        case 's': seed = option.as_int(); break;
        }
    }
    check_limits(limits);

    return self.filter_first<dyn>([&](dyn& root) {
        seed_and_record(root, seed);
        const real unit = unit_of_limits(root, limits, companion);
        // The captured limits change in place, so running this a second time would apply the unit
        // twice.
        limits.lower *= unit;
        limits.upper *= unit;
        if (companion == companion_kind::star)
            build_binaries(root, limits);
        else
            build_planetary_orbits(root, limits);
    });
}

}  // namespace quillon
