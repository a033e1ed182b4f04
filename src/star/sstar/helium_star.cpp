/*
 * Evolves a stripped star that burns helium in its core, while a carbon-oxygen core grows towards
 * final_COcore_mass. begin_phase converts the life already spent into an age on the helium star's
 * own clock. Each evolve_to then ends the phase as a helium giant, turns a star that is too light
 * into a helium dwarf, or updates surface, core and wind in that order. The surface comes from the
 * total mass, and the core from the age.
 */
#include "star/sstar/helium_star.h"

#include <algorithm>
#include <cmath>

#include "physics/stellar_formulas.h"
#include "star/sstar/fates.h"
#include "star/sstar/star_log.h"

namespace quillon {

namespace {

/// Below this mass the star is degenerate.
constexpr real degenerate_mass = 0.2;
// Serves both as the exponent of the radius in evolve_to and as the thermal zeta, since zeta is
// the slope of log radius against log mass. Change one use and the other must follow.
constexpr real degenerate_zeta = -0.19;

}  // namespace

stellar_type helium_star::get_element_type() const
{
    return envelope_mass <= 0 ? stellar_type::carbon_star : stellar_type::helium_star;
}

void helium_star::begin_phase(stellar_type origin)
{
    strip_envelope();
    compute_next_update_age();
    // life_fraction_spent still needs the age from the former phase, so relative_age may not be
    // reset before this line.
    relative_age = last_update_age = life_fraction_spent(origin) * next_update_age;

    // helium_star_COcore_mass does not go below the present core mass. Without this reset the old
    // core would count as carbon and oxygen from the start.
    move_core_boundary(0);
    final_COcore_mass = final_COcore_mass_of(get_total_mass());
    grow_COcore();
    settle_in_phase();
}

/// How much of its helium the star burnt before it was stripped.
real helium_star::life_fraction_spent(stellar_type origin) const
{
    // Mapping an age onto a span from 0 to 1 yields the fraction of the former phase that has
    // passed.
    constexpr phase_span whole{0, 1};
    switch (origin) {
    case stellar_type::hyper_giant:
        return plan().after_main_sequence().matching_age(relative_age, whole);
    case stellar_type::horizontal_branch:
        // The cap leaves at least a tenth of the phase to a star stripped late on the horizontal
        // branch.
        return std::min(0.9, plan().horizontal_branch.matching_age(relative_age, whole));
    default: return 0;
    }
}

void helium_star::evolve_to(real time)
{
    const real dt = advance_clock(time);
    const real mass = get_total_mass();
    if (phase_is_over()) {
        // The core is brought up to date before the last wind, because stellar_wind compares the
        // mass with the core and the next phase starts from it.
        grow_COcore();
        // If the wind destroys the star, this object is gone.
        if (stellar_wind(dt)->count_live_stars() > 0) become(stellar_type::helium_giant);
        return;
    }
    if (stays_helium_dwarf(mass, relative_mass)) {
        // A helium dwarf is all core, so the boundary moves out to the full mass before the record
        // is written and the type changes.
        move_core_boundary(mass);
        dump_record();
        become(stellar_type::helium_dwarf);
        return;
    }

    compute_surface();
    if (mass < degenerate_mass) {
        if (envelope_mass > 0) radius = 0.029 * std::pow(mass, degenerate_zeta);
        postpone_next_update();
    }
    grow_COcore();
    update_derived_quantities();
    stellar_wind(dt);
}

real helium_star::final_COcore_mass_of(real mass) const
{
    if (relative_mass >= parameters(stellar_mass_limits::highest_star)) return mass;
    return carbon_oxygen_fraction(mass) * mass;
}

real helium_star::helium_star_COcore_mass() const
{
    // The core grows linearly with age, does not shrink, and stays within the star. With a final
    // core of 1.2 at age 5 of 10 it is 0.6, but a core that already has 0.7 keeps 0.7.
    return std::min(std::max(final_COcore_mass * relative_age / next_update_age, core_mass),
                    get_total_mass());
}

void helium_star::grow_COcore()
{
    move_core_boundary(helium_star_COcore_mass());
    COcore_mass = core_mass;
}

void helium_star::compute_surface()
{
    luminosity = helium_star_luminosity(get_total_mass());
    radius = helium_star_radius(get_total_mass());
    core_radius = helium_star_core_fraction * radius;
    if (envelope_mass <= 0) radius = core_radius;
}

void helium_star::compute_structure()
{
    compute_surface();
    effective_radius = radius;
    // Fills in the final core mass if it still has its initial -1, which is so when begin_phase
    // has not run on this object.
    if (final_COcore_mass <= 0) final_COcore_mass = final_COcore_mass_of(get_total_mass());
}

void helium_star::compute_next_update_age()
{
    next_update_age =
        parameters(stellar_mass_limits::helium_star_lifetime_fraction) * helium_star_lifetime();
}

void helium_star::compute_wind_coefficient()
{
    wind_constant =
        (1 - parameters(stellar_mass_limits::helium_star_final_fraction)) * get_total_mass();
}

star* helium_star::stellar_wind(real dt)
{
    constexpr real lightest_with_wind = 2.5;
    const real mass = get_total_mass();
    // A star without an envelope has nothing to give to the wind.
    if (mass <= core_mass) return this;

    // The integral of dM/dt = -0.05 M^2.5, which rounding must not turn into a gain.
    real dm = 0;
    // For a mass of 4 and a dt of 1 the bracket is 0.125 + 0.075 = 0.2, which leaves a mass of
    // about 2.92 and so a loss of about 1.08. Lighter stars than the limit lose nothing.
    if (mass >= lightest_with_wind)
        dm = std::max(mass - std::pow(1 / (mass * std::sqrt(mass)) + 0.075 * dt, -2.0 / 3), 0.0);
    if (dm >= envelope_mass) {
        dm = envelope_mass;
        radius = core_radius;
    }
    return lose_as_wind(dm, dt);
}

real helium_star::zeta_thermal() const
{
    return get_total_mass() < degenerate_mass ? degenerate_zeta : 1;
}

real helium_star::accretion_limit(real dm, real dt) const
{
    return std::min(dm, eddington_limit(radius, dt));
}

star* helium_star::reduce_mass(real dm)
{
    if (dm <= envelope_mass) return single_star::reduce_mass(dm);

    // Whatever the envelope cannot cover comes out of the core: a loss of 0.5 with an envelope of
    // 0.2 takes 0.3 from it.
    const real core_left = core_mass - (dm - envelope_mass);
    envelope_mass = 0;
    if (core_left <= 0) {
        report_lost_helium_core("helium_star", dm, core_mass);
        return become(stellar_type::disintegrated);
    }
    core_mass = core_left;
    if (core_left > parameters(stellar_mass_limits::lowest_helium_star)) COcore_mass = core_left;
    return this;
}

real helium_star::add_mass_to_accretor(real dm, real dt)
{
    return add_mass_to_accretor(dm < 0 ? dm : accretion_limit(dm, dt));
}

real helium_star::add_mass_to_accretor(real dm)
{
    return accrete_whole("helium_star", dm);
}

void helium_star::adjust_age_for_accretion(real dm, bool /*rejuvenate*/)
{
    relative_age *= mixing_factor(dm);
}

}  // namespace quillon
