/*
 * Evolves a degenerate core that cools and may accrete. evolve_to moves the clock, ends a star
 * whose core is too heavy or nearly gone, then sets luminosity and radius and lets an ignited
 * envelope flash. Accretion feeds this cycle: slow hydrogen collects in envelope_mass, other
 * matter joins the core, and a flash later blows off envelope and changes the orbit. The relative
 * age includes the progenitor's life, so cooling counts from total_lifetime and the age must shift
 * when relative_mass changes.
 */
#include "star/sstar/white_dwarf.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "physics/interpolation.h"
#include "physics/orbit_response.h"
#include "physics/stellar_formulas.h"
#include "star/sstar/fates.h"

namespace quillon {

namespace {

constexpr real birth_luminosity = 40;
constexpr real least_core_mass = parameters(safety_parameter::minimum_mass_step);

/// The mass-radius relation at zero temperature (Nauenberg 1972).
real cold_radius(real mass)
{
    // The root is 0 at the Chandrasekhar mass and NaN above it, so the cap keeps the radius
    // positive.
    const real x = std::min(mass / parameters(stellar_mass_limits::chandrasekhar), 0.99);
    const real y = std::pow(x, parameters(mathematical_constant::two_thirds));
    return 0.01125 * std::sqrt(1 / y - y);
}

/// A light dwarf shrinks as it cools.
real cooling_radius(real mass, real age)
{
    struct model {
        real mass, radius, shrinkage;  // at 1 Myr, and per decade of age
    };
    constexpr model models[] = {
        {0.2, 0.1, 0.0175}, {0.4, 0.03, 0.0044}, {0.6, 0.017, 0.001}, {0.8, 0.011, 0.0005}};

    const real m = std::max(mass, models[0].mass);
    // A dwarf of 0.5 Msun falls between the second and third rows, which give 0.0235 Rsun and a
    // shrinkage of 0.0027 per decade, hence 0.0154 Rsun at 1000 Myr.
    const int below = m < models[1].mass ? 0 : m < models[2].mass ? 1 : 2;
    const model &a = models[below], &b = models[below + 1];
    // At age 0 or less the logarithm is minus infinity and the result plus infinity, which
    // white_dwarf_radius cuts to its largest value.
    return interpolate_linearly(m, a.mass, b.mass, a.radius, b.radius) -
           interpolate_linearly(m, a.mass, b.mass, a.shrinkage, b.shrinkage) *
               std::log10(std::max(age, 0.0));
}

}  // namespace

real white_dwarf_radius(real core_mass, real age)
{
    constexpr real largest = 0.1;
    const real warm = core_mass < 0.8 ? cooling_radius(core_mass, age) : 0;
    // The fit passes through zero at ages of 5e5 Myr and more, which light progenitors give.
    return std::min(warm > 0 ? warm : cold_radius(core_mass), largest);
}

// Works the type out from the masses at each call, so an accreting dwarf can change its kind
// without a new object in its node. The helium test comes first and overrides the others.
stellar_type white_dwarf::get_element_type() const
{
    if (stays_helium_dwarf(core_mass, relative_mass)) return stellar_type::helium_dwarf;
    if (is_massive(relative_mass) && core_mass > parameters(stellar_mass_limits::carbon_dwarf))
        return stellar_type::oxygen_dwarf;
    return stellar_type::carbon_dwarf;
}

void white_dwarf::begin_phase(stellar_type origin)
{
    const real limit = origin == stellar_type::super_giant
                           ? parameters(pulsar_initial_conditions::canonical_mass)
                           : parameters(stellar_mass_limits::chandrasekhar);
    move_core_boundary(std::min(core_mass, 0.99 * limit));
    accreted_mass = 0;
    last_update_age = next_update_age;
    strip_envelope();
    // One Myr past the progenitor's life, the cooling law in evolve_to is already finite.
    relative_age = 1 + total_lifetime();
    settle_in_phase();
}

void white_dwarf::evolve_to(real time)
{
    const real dt = advance_clock(time);
    // The lower bound matches what eat_into_core leaves of a core that is used up. Since become
    // puts another object in the node, the record is written first and nothing may touch this star
    // afterwards.
    if (core_mass > parameters(stellar_mass_limits::chandrasekhar) ||
        core_mass <= least_core_mass) {
        dump_record();
        become(stellar_type::disintegrated);
        return;
    }

    postpone_next_update();
    const real birth_age = total_lifetime();
    // At the moment of birth the power law below would divide by zero, and before it give NaN, so
    // the age is raised to birth and the luminosity fixed.
    if (relative_age <= birth_age) {
        luminosity = birth_luminosity;
        relative_age = birth_age;
    } else {
        const real mass = std::clamp(get_total_mass(), 0.18, 0.6);
        // At 0.6 Msun and 100 Myr after birth this is 10^0.968 / 100^1.4 = 9.3 / 631 = 0.015 Lsun.
        luminosity = ten_to(3.83 - 4.77 * mass) / std::pow(relative_age - birth_age, 1.4);
    }
    // Must precede the ignition test, which depends on the radius.
    radius = core_radius = white_dwarf_radius(core_mass, relative_age);
    if (envelope_ignites()) thermo_nucleair_flash(dt);
    update_derived_quantities();
}

void white_dwarf::compute_structure()
{
    postpone_next_update();
    luminosity = birth_luminosity;
    radius = core_radius = effective_radius = white_dwarf_radius(core_mass, relative_age);
}

void white_dwarf::update_derived_quantities()
{
    detect_special_features();
    // Can only raise the effective radius, so a dwarf swollen by accretion stays swollen here;
    // compute_structure sets it back.
    effective_radius = std::max(effective_radius, radius);
}

bool white_dwarf::envelope_ignites() const
{
    // Heavier and smaller dwarfs ignite with less: 1 Msun and 0.01 Rsun need 0.00017 * 0.699^2.8 =
    // 6.2e-5 Msun.
    return envelope_mass > 0 && envelope_mass >= 0.00017 * std::pow(get_total_mass(), -0.7) *
                                                     std::pow(69.9 * radius, 2.8);
}

void white_dwarf::thermo_nucleair_flash(real dt)
{
    std::cerr << "void white_dwarf::thermo_nucleair_flash() mass=" << envelope_mass << ' '
              << core_mass << "\n " << get_total_mass() << '\n';
    // The limit on accretion also bounds the ejection, so a short step can leave part of the
    // envelope. The envelope is reduced last, because adjust_orbit_after_nova works from the
    // masses before the loss.
    const real ejecta = accretion_limit(envelope_mass, dt);
    if (is_component_of_binary() && is_bound_pair(get_binary_node()))
        adjust_orbit_after_nova(ejecta);
    envelope_mass -= ejecta;
}

void white_dwarf::adjust_orbit_after_nova(real ejecta)
{
    star& binary = get_binary_node();
    const real mass = get_total_mass();
    const real lobe = binary.roche_lobe_radius(*this);
    real a = binary.get_semi_major_axis();
    std::cerr << "Perform binary action\n       " << mass << " a = " << a;

    constexpr real nova_radius = 1;
    if (lobe > nova_radius) {
        // The ejecta leave freely and the axis grows as the total mass falls: losing 1e-4 of 2
        // Msun widens it by a fraction 5e-5.
        a *= 1 + ejecta / (binary.get_total_mass() - ejecta);
    } else if (a > radius) {
        // The ejecta engulf the companion, and the orbit pays for driving them off.
        a *= widening_by_spiral_in((mass - ejecta) / mass, ejecta, lobe / a,
                                   get_companion().get_total_mass());
        a = std::max(a, radius);
    }
    binary.set_semi_major_axis(a);
    std::cerr << " -->" << mass << " a = " << a << '\n';
}

void white_dwarf::accrete_from_envelope(real dt)
{
    if (envelope_mass <= 0) return;
    move_core_boundary(core_mass + parameters(accretion_parameter::white_dwarf_retained_fraction) *
                                       accretion_limit(envelope_mass, dt));
}

real white_dwarf::accretion_limit(real dm, real dt) const
{
    // A negative dm passes through unchanged. At 1 Msun the limit is 0.4 Msun per Myr.
    return dm <= 0 ? dm : std::min(dm, 0.4 * std::pow(get_total_mass(), 1.8) * dt);
}

real white_dwarf::eat_into_core(real dm)
{
    // Needs dm above envelope_mass, which both callers check; otherwise the core would grow. With
    // an envelope of 0.01 Msun, a dm of 0.05 takes 0.04 from the core.
    real taken = dm - envelope_mass;
    if (taken >= core_mass) taken = core_mass - least_core_mass;
    envelope_mass = 0;
    core_mass -= taken;
    return taken;
}

star* white_dwarf::reduce_mass(real dm)
{
    if (dm <= envelope_mass)
        envelope_mass -= dm;
    else
        eat_into_core(dm);
    return this;
}

star* white_dwarf::subtrac_mass_from_donor(real dt, real& dm)
{
    dm = overflow_mass(dt);
    if (dm <= envelope_mass)
        envelope_mass -= dm;
    else
        dm = eat_into_core(dm);
    return this;
}

real white_dwarf::add_mass_to_accretor(real dm, real dt)
{
    if (refuses_negative_mass("white_dwarf", dm)) dm = 0;

    constexpr real largest_swollen_radius = 10;
    const bool is_hydrogen = !is_component_of_binary() || get_companion().has_hydrogen_envelope();
    // In a step of no length the limit is 0, but a dwarf that is given nothing must not swell.
    if (dm > 0 && eddington_limit(radius, dt, is_hydrogen ? 1 : 2) <= dm)
        effective_radius =
            std::min(get_binary_node().roche_lobe_radius(*this), largest_swollen_radius);

    // Hydrogen that arrives slowly piles up for a nova; all else burns at once.
    const real taken = accretion_limit(dm, dt);
    if (taken > 0 && is_hydrogen && taken < 1.8e-7 * std::pow(get_total_mass(), 2.7) * dt) {
        envelope_mass += taken;
    } else {
        core_mass += taken;
        accreted_mass += taken;
    }
    // The age comes before relative_mass, because the cooling time so far is measured from the
    // lifetime of the old one.
    adjust_age_for_accretion(taken, true);
    relative_mass = relative_mass_with(0);
    feature.set(special_feature::accreting);
    return taken;
}

real white_dwarf::add_mass_to_accretor(real dm)
{
    return accrete_whole("white_dwarf", dm);
}

void white_dwarf::adjust_age_for_accretion(real dm, bool /*rejuvenate*/)
{
    // Carries the cooling time, scaled by mixing_factor, over to the end of the new lifetime.
    // Without this shift a change of lifetime would itself age the dwarf or make it younger.
    const real cooling_time = (relative_age - total_lifetime()) * mixing_factor(dm);
    relative_age = cooling_time + total_lifetime_of_mass(relative_mass_with(dm));
}

star* white_dwarf::merge_stars(star* other)
{
    // The dwarf's own unburnt envelope is dropped; the other star's envelope is then taken without
    // a limit, before the cores merge.
    envelope_mass = 0;
    add_mass_to_accretor(other->get_m_env());
    merge_cores(*other);
    return this;
}

}  // namespace quillon
