/*
 * Picks the next stellar type by comparing masses with fixed limits. The functions keep no state,
 * so equal masses give equal answers, and a mass exactly on a limit falls on the heavier side.
 */
#include "star/sstar/fates.h"

#include "physics/constants.h"

namespace quillon {

stellar_type type_after_main_sequence(real relative_mass)
{
    return relative_mass >= parameters(stellar_mass_limits::hyper_giant)
               ? stellar_type::hyper_giant
               : stellar_type::hertzsprung_gap;
}

bool stays_helium_dwarf(real helium_mass, real relative_mass)
{
    // Both masses must be low: a light core from a star of high relative mass becomes a helium
    // star instead.
    return helium_mass < parameters(stellar_mass_limits::helium_dwarf) &&
           relative_mass < parameters(stellar_mass_limits::degenerate_helium_core);
}

stellar_type type_of_bare_helium_core(real core_mass, real relative_mass)
{
    return stays_helium_dwarf(core_mass, relative_mass) ? stellar_type::helium_dwarf
                                                        : stellar_type::helium_star;
}

stellar_type type_of_remnant(real core_mass, real carbon_oxygen_mass, real relative_mass)
{
    constexpr real end_of_pair_instability = 300;
    // Comes first, so in this range no core mass can save the star. At exactly 300 it passes on to
    // the core tests.
    if (relative_mass >= parameters(stellar_mass_limits::highest_star) &&
        relative_mass < end_of_pair_instability)
        return stellar_type::disintegrated;
    // Tested before the neutron star, as a core this heavy could meet that limit too.
    if (carbon_oxygen_mass >= parameters(stellar_mass_limits::black_hole_core))
        return stellar_type::black_hole;
    if (core_mass >= parameters(stellar_mass_limits::chandrasekhar))
        return stellar_type::neutron_star;
    return stellar_type::carbon_dwarf;
}

}  // namespace quillon
