/*
 * Lets a binary stand in for a single star, so that code which handles stars can also handle a
 * pair. Most questions are answered by combining what the two components say, and some by a fixed
 * value with a line on the error stream. Mass offered from outside is shared between the
 * components, after which the orbit is adjusted and the stars merge if it has become too tight.
 * Wind is offered to one star after the other and leaves the orbit alone here.
 */
#include <algorithm>
#include <iostream>

#include "physics/constants.h"
#include "physics/orbit_response.h"
#include "physics/stellar_formulas.h"
#include "star/dstar/double_star.h"
#include "std/errors.h"

namespace quillon {

namespace {

real traced(std::string_view line, real answer)
{
    std::cerr << line << '\n';
    return answer;
}

// The 0 is the mass taken, so a caller sees that nothing was accreted; neither the stars nor the
// orbit have been touched.
real refuse_accretion(real dm, std::string_view complaint)
{
    std::cerr << "double_star::add_mass_to_accretor(mdot=" << dm << ")\n"
              << complaint << " smaller than zero!\nAction: No action!\n";
    return 0;
}

struct accretion_shares {
    real primary = 0;
    real secondary = 0;
};

/// The star with the shorter timescale gets more.
accretion_shares share_out(const double_star& binary, real dm)
{
    // The pair's timescale is the harmonic combination of the two, so the shares add up to dm.
    // With timescales of 1 and 3 the pair has 0.75, and the stars are offered 0.75 / 1 = 3/4 and
    // 0.75 / 3 = 1/4 of dm.
    const auto [primary, secondary] = binary.by_mass();
    mass_transfer_type kind{};
    const real primary_timescale = primary->mass_transfer_timescale(kind);
    const real secondary_timescale = secondary->mass_transfer_timescale(kind);
    const real timescale = binary.mass_transfer_timescale(kind);
    return {dm * timescale / primary_timescale, dm * timescale / secondary_timescale};
}

}  // namespace

real double_star::get_t_eff() const
{
    const auto [first, second] = by_position();
    return first->get_t_eff() + second->get_t_eff();
}

bool double_star::is_low_mass() const
{
    // The total counts, so two stars that are each below the limit can together be above it. A
    // pair between this limit and the one in is_high_mass is neither.
    return get_total_mass() <= parameters(stellar_mass_limits::low_mass_star);
}

bool double_star::is_high_mass() const
{
    return get_total_mass() > parameters(stellar_mass_limits::high_mass_star);
}

void double_star::set_rotational_velocity(real speed)
{
    std::cerr << "void double_star::set_rotational_velocity(v=" << speed << ")\n";
}

real double_star::gyration_radius_sq() const
{
    return traced("double_star::gyration_radius_sq()\nUnknown: return 0", 0);
}

real double_star::bolometric_correction() const
{
    std::cerr << "real double_star::bolometric_correction()\n";
    const auto [first, second] = by_position();
    return first->bolometric_correction() + second->bolometric_correction();
}

real double_star::zeta_adiabatic() const
{
    return traced("real double_star::zeta_adiabatic()", 0);
}

real double_star::zeta_thermal() const
{
    return traced("real double_star::zeta_thermal()", 0);
}

real double_star::nucleair_evolution_timescale() const
{
    return traced("real double_star::nucleair_evolution_timescale()",
                  parameters(physics_constants::hydrogen_burning_efficiency));
}

real double_star::kelvin_helmholds_timescale() const
{
    return traced("real double_star::kelvin_helmholds_timescale()", 1);
}

real double_star::dynamic_timescale() const
{
    return traced("real double_star::dynamic_timescale()", 1);
}

real double_star::mass_transfer_timescale(mass_transfer_type& kind) const
{
    std::cerr << "real double_star::mass_transfer_timescale()\n";
    const auto [primary, secondary] = by_mass();
    // Both stars get the same kind to write to, and the primary is asked last, so its answer is
    // the one that would remain for the caller.
    const real secondary_timescale = secondary->mass_transfer_timescale(kind);
    const real primary_timescale = primary->mass_transfer_timescale(kind);
    // The rates add, not the times, so the result is shorter than either timescale: 1 and 3 give
    // 0.75. share_out relies on this form.
    return 1 / (1 / secondary_timescale + 1 / primary_timescale);
}

star* double_star::stellar_wind(real dt)
{
    std::cerr << "void double_star::stellar_wind(const real " << dt << ")\n";
    // Both stars are picked before either loses mass, so a wind that reverses their order in mass
    // can't make one star blow twice.
    const auto [primary, secondary] = by_mass();
    primary->stellar_wind(dt);
    secondary->stellar_wind(dt);
    return this;
}

real double_star::wind_velocity() const
{
    // The pair is treated as one body with the total mass and the effective radius of the whole.
    return traced("double_star::wind_velocity()", wind_speed(get_total_mass(), get_r_eff()));
}

real double_star::accretion_limit(real dm, real dt) const
{
    std::cerr << "real double_star::accretion_limit(mdot=" << dm << ", dt=" << dt << ")\n";
    std::cerr << "rl " << get_binary_node().roche_lobe_radius(*this);
    const auto [primary, secondary] = by_mass();
    // Each star is asked about the whole of dm, not about a share, and the sum isn't capped at dm
    // here.
    const real primary_limit = primary->accretion_limit(dm, dt);
    const real secondary_limit = secondary->accretion_limit(dm, dt);
    std::cerr << "mdot_p=" << primary_limit << " mdot_s=" << secondary_limit << '\n';
    return primary_limit + secondary_limit;
}

star* double_star::reduce_mass(real dm)
{
    std::cerr << "void double_star::reduce_mass(mdot=" << dm << ")\n";
    const auto [first, second] = by_position();
    const real envelopes = first->get_m_env() + second->get_m_env();
    if (envelopes <= 0) std::cerr << "Really in trouble! envelope_mass = " << envelopes << '\n';
    std::cerr << "reduce_envelope of both components with the fraction: " << dm / envelopes << '\n';
    return this;
}

star* double_star::subtrac_mass_from_donor(real dt, real& /*dm*/)
{
    std::cerr << "real double_star::subtrac_mass_from_donor(dt= " << dt << ")\n";
    // A pair can't be a donor. This call must not return, since the function has no value to give
    // after it.
    exit_with_message("double_star not allowed to fill Roche-lobe");
}

real double_star::add_mass_to_accretor(real dm, real dt)
{
    std::cerr << "real double_star::add_mass_to_accretor(mdot=" << dm << ", dt=" << dt << ")\n";
    // After a merger or disruption there is no pair left to share the mass, so nothing is taken.
    if (!is_bound()) return 0;
    if (dm <= 0) return refuse_accretion(dm, concat("mdot (mdot=", dm, ", dt=", dt, "): mdot"));

    const auto [primary, secondary] = by_mass();
    // Both shares are fixed before either star gains, because accretion may change the timescales
    // that they depend on.
    const accretion_shares offered = share_out(*this, dm);
    real taken = primary->add_mass_to_accretor(offered.primary, dt);
    taken += secondary->add_mass_to_accretor(offered.secondary, dt);

    // What the stars refuse surrounds both, and the orbit pays for its ejection.
    const real r1 = primary->get_r_eff();
    // The radii are read after the accretion, so the contact test below sees the stars as they are
    // now. The smaller one also sets how deep the spiral-in can go.
    const real r2 = secondary->get_r_eff();
    const real final_separation =
        semi_major_axis * widening_by_spiral_in(primary.mass() / (primary.mass() + dm), dm - taken,
                                                std::min(r1, r2) / semi_major_axis,
                                                secondary.mass());
    // Exact contact counts as a merger: with radii of 2 and 3 a separation of 5.1 survives and one
    // of 5 doesn't. On a merger the old semi-major axis is left in place for merge_components.
    if (r1 + r2 < final_separation)
        semi_major_axis = final_separation;
    else
        merge_components(*primary, *secondary);
    // This can be less than dm; the difference was charged to the orbit above as ejected mass.
    return taken;
}

real double_star::add_mass_to_accretor(real dm)
{
    std::cerr << "real double_star::add_mass_to_accretor(mdot=" << dm << ")\n";
    if (!is_bound()) return 0;
    if (dm <= 0) return refuse_accretion(dm, concat("mdot (", dm, ")"));

    const auto [primary, secondary] = by_mass();
    const accretion_shares offered = share_out(*this, dm);
    // This must be read before the stars gain, since its ratio to the later total sets the new
    // axis.
    const real mass_before = get_total_mass();
    real taken = primary->add_mass_to_accretor(offered.primary);
    taken += secondary->add_mass_to_accretor(offered.secondary);

    // The orbit shrinks as if it had lost the mass that it gained.
    semi_major_axis /= widening_by_mass_loss(mass_before, get_total_mass());
    // The new axis is stored before this test, so stability is judged on the tightened orbit. What
    // the stars refused plays no part here, unlike in the version with a time step.
    if (!is_stable() || primary->get_radius() + secondary->get_radius() > semi_major_axis)
        merge_components(*primary, *secondary);
    return taken;
}

real double_star::accrete_from_wind(real dm_wind, real dt)
{
    if (!is_bound()) return 0;
    const auto [primary, secondary] = by_mass();
    real taken = primary->accrete_from_wind(dm_wind, dt);
    // The primary has first catch, and the secondary is offered only the rest: if 2 of 5 are
    // taken, it sees 3. If nothing is left, it isn't asked.
    if (dm_wind > taken) taken += secondary->accrete_from_wind(dm_wind - taken, dt);
    return taken;
}

}  // namespace quillon
