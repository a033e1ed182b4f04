// The fits of tracks.h, for a star's own mass.

#include "physics/stellar_formulas.h"
#include "star/sstar/single_star.h"

namespace quillon {

real single_star::main_sequence_duration() const
{
    // Fits take relative_mass rather than the present total. reduce_mass() lowers only the
    // envelope, so a star that loses mass keeps its durations and luminosities until
    // set_relative_mass() moves it to another track.
    return main_sequence_duration_of_mass(relative_mass);
}

real single_star::hertzsprung_gap_duration(real t_ms) const
{
    // The main-sequence duration comes from the caller, here and in the later phases, so one value
    // can serve several fits.
    return hertzsprung_gap_duration_of_mass(relative_mass, t_ms);
}

real single_star::sub_giant_duration(real t_ms) const
{
    return sub_giant_duration_of_mass(relative_mass, t_ms);
}

real single_star::horizontal_branch_duration(real t_ms) const
{
    return horizontal_branch_duration_of_mass(relative_mass, t_ms);
}

real single_star::super_giant_duration(real t_ms) const
{
    return super_giant_duration_of_mass(relative_mass, t_ms);
}

real single_star::helium_star_lifetime() const
{
    // Unlike its neighbours, this fit uses the star's present total mass, so mass loss changes the
    // lifetime at once.
    return helium_star_lifetime_of_mass(get_total_mass());
}

real single_star::luminosity_at_ms_end() const
{
    return luminosity_at_ms_end_of_mass(relative_mass);
}

real single_star::luminosity_at_hg_end() const
{
    return luminosity_at_hg_end_of_mass(relative_mass);
}

real single_star::luminosity_at_giant_base() const
{
    return luminosity_at_giant_base_of_mass(relative_mass);
}

real single_star::luminosity_at_helium_ignition(real at_least) const
{
    // The lower bound goes ahead of the mass. Both are real, so swapped arguments would still
    // compile.
    return luminosity_at_helium_ignition_of_mass(at_least, relative_mass);
}

real single_star::luminosity_on_horizontal_branch() const
{
    return luminosity_on_horizontal_branch_of_mass(relative_mass);
}

real single_star::luminosity_at_agb_base() const
{
    return luminosity_at_agb_base_of_mass(relative_mass);
}

real single_star::luminosity_at_giant_tip() const
{
    return luminosity_at_giant_tip_of_mass(relative_mass);
}

real single_star::mass_fit_a(real mass) const
{
    // The mass is the caller's, not this star's own.
    return extrapolated_mass_fit_a(mass);
}

real single_star::mass_fit_b(real mass) const
{
    return extrapolated_mass_fit_b(mass);
}

}  // namespace quillon
