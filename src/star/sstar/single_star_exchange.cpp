// How most stellar types give and take mass.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "star/sstar/single_star.h"
#include "std/errors.h"
#include "std/precision.h"
#include "std/text_batch.h"

namespace quillon {

namespace {

// An accretor swells as log log (R / R0) = offset + exponent log(rate / thermal rate).

real accretion_radius_exponent(real mass)
{
    // The pieces nearly meet at their limits: mass 3 gives 0.719 by the first and 0.721 by the
    // second, mass 10 gives 1.623 and 1.622. The exponent stays positive for positive masses,
    // which matters because accretion_limit() divides by it.
    if (mass <= 3) return 0.359 + 0.12 * mass;
    if (mass <= 5) return 0.289 + 0.144 * mass;
    if (mass <= 10) return 0.393 + 0.123 * mass;
    return 0.772 + 0.085 * mass;
}

// The offset sets the swelling at exactly the thermal rate, where the logarithm of the rate is 0.
// For mass 1 it is -1.101, so log (R / R0) is 0.079 and the star grows by a factor of about 1.2.
real accretion_radius_offset(real mass)
{
    if (mass <= 3) return -0.828 - 0.273 * mass;
    if (mass <= 5) return -1.071 - 0.192 * mass;
    if (mass <= 10) return -1.5 - 0.106 * mass;
    return -1.852 - 0.0708 * mass;
}

/// By how the donor's radius answers a loss of mass, compared with its Roche lobe.
mass_transfer_type kind_of_transfer(real zeta_lobe, real zeta_ad, real zeta_th)
{
    // With a lobe value of 1, an adiabatic 2 and thermal 3 give nuclear transfer, 2 and 0 give
    // thermal, and an adiabatic 0 gives dynamic whatever the thermal value is.
    if (zeta_ad > zeta_lobe && zeta_lobe < zeta_th) return mass_transfer_type::nuclear;
    if (zeta_ad > zeta_lobe && zeta_lobe > zeta_th) return mass_transfer_type::thermal;
    if (zeta_ad < zeta_lobe) return mass_transfer_type::dynamic;
    // Reached only when the lobe value equals one of the others or a value is not a number. The
    // caller then keeps the Kelvin-Helmholtz time it started from.
    std::cerr << "No clear indication for mass transfer timescale: "
                 "Kelvin-Helmholds time-scale assumed.\n";
    return mass_transfer_type::unknown;
}

void report_negative_mass(std::string_view reporter, std::string_view operation, real dm)
{
    std::cerr << reporter << "::" << operation << "(mdot=" << dm << ")\nmdot (" << dm
              << ") smaller than zero!\n";
}

void check_mass_conservation(real total, real conserved)
{
    // Only a gain in mass beyond rounding stops the program. A loss passes, since merge_stars()
    // lets half of the other star's envelope go.
    if (total - conserved <= 1e-11) return;
    const scoped_precision digits(std::cerr, 15);
    std::cerr << "ERROR: Mass is not conserved in single_star::merge elements()\n"
              << "get_total_mass() = " << total << ",  m_conserved = " << conserved
              << ",  get_total_mass()-m_conserved = " << total - conserved << '\n';
    end_program(-1);
}

}  // namespace

real single_star::zeta_adiabatic() const
{
    // A star still smaller than a convective giant of its mass gets a fixed, steep response, so
    // its transfer turns dynamic only if the lobe value is above 12.25.
    if (convective_giant_radius(relative_mass) > radius) return 12.25;
    return convective_zeta_adiabatic(core_mass / get_total_mass());
}

real single_star::mass_transfer_timescale(mass_transfer_type& kind) const
{
    const real zeta_lobe =
        is_component_of_binary() ? get_binary_node().zeta_roche_lobe(*this, get_companion()) : 0;
    const real zeta_ad = zeta_adiabatic();
    const real zeta_th = zeta_thermal();

    kind = kind_of_transfer(zeta_lobe, zeta_ad, zeta_th);
    // This starting value serves the thermal and unknown kinds; the two tests below replace it for
    // the others.
    real timescale = kelvin_helmholds_timescale();
    if (kind == mass_transfer_type::nuclear) timescale = nucleair_evolution_timescale();
    // The geometric mean of the thermal and dynamical times: 100 and 0.0001 give 0.1.
    if (kind == mass_transfer_type::dynamic) timescale = std::sqrt(timescale * dynamic_timescale());

    if (is_low_mass()) {
        const star& binary = get_binary_node();
        const real rate = binary.aml_mass_loss_rate(*this, get_companion());
        // Loss of angular momentum takes over only if it is faster than the timescale found so
        // far, and it then replaces the kind as well. The test for a positive rate comes first to
        // guard the division.
        if (rate > 0 && relative_mass / rate < timescale) {
            timescale = relative_mass / rate;
            kind = mass_transfer_type::aml_driven;
        }
    }

    // Timescales are in millions of years, hence the 1e6 in the printed rate per year.
    text_batch(std::cerr) << "single_star::mass_transfer_timescale()\n    star id = " << identity
                          << "  Zeta (lobe, ad, th) = (" << zeta_lobe << ", " << zeta_ad << ", "
                          << zeta_th << ") : \n"
                          << mass_transfer_type_name(kind)
                          << ":    dm/dt=" << relative_mass / (timescale * 1e6) << " [Msun/yr]\n";
    return timescale;
}

star* single_star::lose_as_wind(real dm, real dt)
{
    if (!is_component_of_binary()) return reduce_mass(dm);
    // In a binary the loss goes through the binary node, with the time it took; a lone star needs
    // no dt.
    return get_binary_node().adjust_orbit_after_wind_loss(*this, dm, dt);
}

void single_star::strip_envelope()
{
    constexpr real ejection_time = 0.005;
    if (envelope_mass > 0) lose_as_wind(envelope_mass, ejection_time);
    if (is_component_of_binary()) {
        star& companion = get_companion();
        // Undoes the swelling that adjust_radius_after_accretion() gave the companion, now that
        // this star has nothing left to transfer.
        companion.set_r_eff(companion.get_radius());
        companion.set_special_feature(special_feature::accreting, false);
    }
}

star* single_star::reduce_mass(real dm)
{
    // A loss equal to the envelope already counts as losing it all, and any excess is dropped:
    // asking for 5 from an envelope of 3 removes 3. The returned star is the one to carry on with.
    if (dm >= envelope_mass) {
        envelope_mass = 0;
        return go_on_without_envelope();
    }
    envelope_mass -= dm;
    return this;
}

real single_star::overflow_mass(real dt) const
{
    return mass_ratio_mdot_limit(relative_mass * dt / get_binary_node().get_transfer_timescale());
}

star* single_star::subtrac_mass_from_donor(real dt, real& dm)
{
    // dm is an output: it tells the caller how much really left the donor, at most its envelope.
    dm = std::min(overflow_mass(dt), envelope_mass);
    // The radius needs a response only while some envelope remains; otherwise reduce_mass() hands
    // over to go_on_without_envelope().
    if (dm < envelope_mass) respond_to_overflow(dm);
    // The qualified name calls this class's own version, even where a derived type overrides
    // reduce_mass().
    return single_star::reduce_mass(dm);
}

void single_star::adjust_radius_after_mass_loss(real dm)
{
    // The relative change in radius is zeta times the relative mass lost. With zeta 0.5, radius 10
    // and a loss of 0.1 from mass 1, the radius becomes 9.5; a negative zeta makes the star
    // expand.
    effective_radius -= zeta_thermal() * effective_radius * dm / relative_mass;
    // In nuclear transfer the star keeps up with its equilibrium size, so the correction above is
    // discarded.
    if (is_component_of_binary() &&
        get_binary_node().get_mass_transfer_type() == mass_transfer_type::nuclear)
        effective_radius = radius;
}

real single_star::accretion_limit(real dm, real dt) const
{
    const star& binary = get_binary_node();
    if (dm <= 0) return dm;

    // The rate at which the star would swell to its Roche lobe.
    const real room = std::log10(binary.roche_lobe_radius(*this) / effective_radius);
    // A star that fills its lobe takes nothing. Written as a negation, the test also turns away a
    // value that is not a number, before it reaches pow().
    if (!(room > 0)) return 0;
    const real thermal_mass = dt * relative_mass / kelvin_helmholds_timescale();
    // Solves the swelling relation of adjust_radius_after_accretion() for the mass, so the two
    // must change together. For mass 1 with a room of 0.079, the base of the power is 1 and the
    // limit is just the thermal mass.
    const real limit =
        thermal_mass * std::pow(room / ten_to(accretion_radius_offset(relative_mass)),
                                1 / accretion_radius_exponent(relative_mass));
    return std::min(dm, std::max(0.0, limit));
}

void single_star::adjust_radius_after_accretion(real dm, real dt)
{
    // Returns before the logarithm of a zero or negative mass is taken.
    if (dm <= 0) return;
    const real thermal_mass = dt * relative_mass / kelvin_helmholds_timescale();
    // The cap of 0.5 holds the growth to a factor of about 1450, as ten to the 0.5 is 3.16 and ten
    // to that is 1450.
    const real swelling =
        std::min(accretion_radius_offset(relative_mass) +
                     accretion_radius_exponent(relative_mass) * std::log10(dm / thermal_mass),
                 0.5);
    const real lobe = get_binary_node().roche_lobe_radius(*this);
    // Earlier swelling is kept if it is larger, but only up to the Roche lobe.
    effective_radius =
        std::max(ten_to(ten_to(swelling)) * radius, std::min(lobe, effective_radius));
}

real single_star::relative_mass_with(real dm) const
{
    // The relative mass can rise with a gain but does not follow a lower total, the same rule as
    // in add_to_envelope().
    return std::max(get_total_mass() + dm, relative_mass);
}

real single_star::mixing_factor(real dm) const
{
    // The share of the age that survives mixing in dm of fresh mass. With an exponent of 1, adding
    // 1 to a star of 3 gives 1 - 1/4 = 0.75. The total must still be the mass before the gain.
    return 1 - std::pow(dm / (get_total_mass() + dm),
                        parameters(model_parameter::rejuvenation_exponent));
}

real single_star::rejuvenation_factor(real dm) const
{
    // A factor of 1 leaves the age as it is: a companion without hydrogen brings no fresh fuel.
    if (is_component_of_binary() && !get_companion().has_hydrogen_envelope()) return 1;
    return mixing_factor(dm);
}

void single_star::carry_age_over(const phase_span& from, const phase_span& to, real dm,
                                 bool rejuvenate)
{
    last_update_age = to.start;
    relative_age = from.matching_age(relative_age, to);
    // The factor shrinks the whole age, not just the part spent in the phase, so the result can
    // fall before the phase began. With a start of 10, age 12 and factor 0.5 it becomes 6, and the
    // floor below lifts it to just past 10.
    if (rejuvenate) relative_age *= rejuvenation_factor(dm);
    relative_age =
        std::max(relative_age, last_update_age + parameters(safety_parameter::minimum_timestep));
}

bool single_star::refuses_negative_mass(std::string_view reporter, real dm)
{
    // Zero is let through without a report, unlike in add_mass_to_accretor().
    if (dm < 0) report_negative_mass(reporter, "add_mass_to_accretor", dm);
    return dm < 0;
}

real single_star::accrete_whole(std::string_view reporter, real dm)
{
    if (refuses_negative_mass(reporter, dm)) return 0;
    // The age is adjusted before the mass is added, because mixing_factor() adds dm to the current
    // total itself; the other order would count it twice.
    adjust_age_for_accretion(dm, true);
    add_to_envelope(dm);
    feature.set(special_feature::accreting);
    return dm;
}

void single_star::add_to_envelope(real dm)
{
    envelope_mass += dm;
    // Raises the relative mass without renewing the update age or the wind, which
    // follow_accreted_mass() does through set_relative_mass().
    relative_mass = std::max(get_total_mass(), relative_mass);
}

void single_star::follow_accreted_mass(real dm)
{
    // The caller has already put dm into the core or the envelope. This running sum is what the
    // barium and emission tests compare with their limits.
    accreted_mass += dm;
    // Only a new highest mass moves the star to another track: with relative mass 5, growing from
    // 4 to 4.5 changes nothing.
    if (get_total_mass() > relative_mass) set_relative_mass(get_total_mass());
}

void single_star::add_mass_to_core(real dm)
{
    if (dm <= 0) return report_negative_mass("single_star", "add_mass_to_core", dm);
    // Mass that sinks into the core does not refresh the burning layers, so the age is carried
    // over without rejuvenation.
    adjust_age_for_accretion(dm, false);
    core_mass += dm;
    follow_accreted_mass(dm);
}

real single_star::add_mass_to_accretor(real dm)
{
    // Set before the check, so a refused amount also clears the flag.
    feature.set(special_feature::accreting, dm > 0);
    if (dm <= 0) {
        report_negative_mass("single_star", "add_mass_to_accretor", dm);
        return 0;
    }
    adjust_age_for_accretion(dm, true);
    envelope_mass += dm;
    follow_accreted_mass(dm);
    return dm;
}

real single_star::add_mass_to_accretor(real dm, real dt)
{
    if (dm < 0) {
        std::cerr << "single_star::add_mass_to_accretor(mdot=" << dm << ", dt=" << dt << ")\nmdot ("
                  << dm << ") smaller than zero!\n";
        return 0;
    }
    // Everything below works with the accepted amount, not the offered one, and the caller learns
    // from the return value what to treat as lost.
    const real taken = accretion_limit(dm, dt);
    adjust_age_for_accretion(taken, true);
    envelope_mass += taken;
    follow_accreted_mass(taken);
    // Comes after the mass update, since the thermal time and the swelling both depend on the new
    // relative mass.
    adjust_radius_after_accretion(taken, dt);
    feature.set(special_feature::accreting);
    return taken;
}

real single_star::accrete_from_wind(real dm_wind, real dt)
{
    const star& binary = get_binary_node();
    if (dm_wind == 0) return add_mass_to_accretor(0, dt);

    // Bondi-Hoyle accretion, averaged over the orbit, and then divided by the solar radius in cm.
    const real wind_speed = get_companion().wind_velocity();
    const real capture_radius =
        cgs::G * cgs::m_sun * get_total_mass() / square(cgs::km * wind_speed);
    const real orbit_area = std::sqrt(1 - square(binary.get_orbital_eccentricity())) *
                            square(binary.get_semi_major_axis() * cgs::r_sun);
    // Orbital motion weakens the capture by the power 3/2 of this term: at a velocity equal to the
    // wind speed it is 2 and divides the fraction by 2.83.
    const real headwind = 1 + square(velocity / wind_speed);
    const real fraction =
        square(capture_radius) / cgs::r_sun * 0.5 / orbit_area / (headwind * std::sqrt(headwind));
    // The cap keeps the star from gaining more than the wind carries when a slow wind makes the
    // capture radius large. accretion_limit() may cut the amount further.
    return add_mass_to_accretor(std::min(0.9, fraction) * dm_wind, dt);
}

void single_star::merge_cores(const star& other)
{
    // Only the other star's core is taken; its envelope is not added here.
    core_mass += other.get_m_core();
    relative_mass = std::max(get_total_mass(), relative_mass);
    feature.set(special_feature::merger);
    compute_structure();
}

star* single_star::merge_stars(star* other)
{
    // Summed before any mass moves, as this star's total changes from here on.
    const real conserved = get_total_mass() + other->get_total_mass();
    const stellar_type other_type = other->get_element_type();
    // A main-sequence star goes whole into the envelope. Any other star adds its core to this core
    // and half its envelope to this envelope: a core of 2 and envelope of 4 bring in 4 and lose 2.
    if (other_type == stellar_type::main_sequence) {
        add_mass_to_accretor(other->get_total_mass());
    } else {
        add_mass_to_core(other->get_m_core());
        // A core that holds a compact star must end in a supernova, as far as the envelope allows.
        constexpr real exploding_core = parameters(stellar_mass_limits::neutron_star_helium_core);
        if ((other_type == stellar_type::neutron_star || other_type == stellar_type::black_hole) &&
            core_mass < exploding_core)
            move_core_boundary(exploding_core);
        // The test spares add_mass_to_accretor() a zero amount, which it would report and which
        // would clear the accreting flag.
        if (other->get_m_env() > 0) add_mass_to_accretor(other->get_m_env() / 2);
    }
    check_mass_conservation(get_total_mass(), conserved);

    feature.set(special_feature::merger);
    compute_next_update_age();
    star* product = this;
    if (relative_mass < parameters(stellar_mass_limits::hyper_giant) || !has_hydrogen_envelope())
        compute_structure();
    else
        product = reduce_mass(envelope_mass);

    std::cerr << "Merged star: \n";
    product->write_record(std::cerr, false);
    return product;
}

}  // namespace quillon
