/*
 * Takes snapshots of a double star and prints them in a compact notation. All snapshots are built
 * the same way and differ only in whether the type is classified afresh or taken as stored. In a
 * pair, the initial state must be filled before the final one, because the mass difference is
 * computed when the final one is filled.
 */
#include "star/dstar/binary_profile.h"

#include <iostream>

#include "physics/orbits.h"
#include "star/dstar/time_printers.h"

namespace quillon {

namespace {

binary_profile profile_of(const double_star& binary, binary_type type)
{
    const auto [first, second] = binary.in_report_order();
    return {.identity = binary.get_star_id(),
            .time = binary.get_t_cur(),
            .binary_type = type,
            .semi_major_axis = binary.get_semi_major_axis(),
            .eccentricity = binary.get_orbital_eccentricity(),
            .velocity = binary.get_space_velocity(),
            .total_mass = binary.get_total_mass(),
            .primary = make_star_profile(*first),
            .secondary = make_star_profile(*second)};
}

// The brackets carry the state of the binary, so the caller chooses them. After a merger only the
// primary is printed.
void print_stars(const binary_profile& profile, char opening, char closing, std::ostream& out)
{
    out << opening;
    print_star_profile(profile.primary, out);
    if (profile.binary_type != binary_type::merged) {
        out << ", ";
        print_star_profile(profile.secondary, out);
    }
    out << closing;
}

bool fills_lobe(const star_profile& profile)
{
    return profile.feature.has(special_feature::roche_lobe_filling);
}

}  // namespace

binary_profile current_binary_profile(const double_star& binary)
{
    return profile_of(binary, binary.classify_binary_state());
}

void fill_initial_binary_profile(binary_profile_pair& pair, const double_star& binary)
{
    pair.initial = profile_of(binary, binary.get_binary_type());
}

void fill_final_binary_profile(binary_profile_pair& pair, const double_star& binary)
{
    pair.final = profile_of(binary, binary.get_binary_type());
    // Reads the initial mass: 12 Msun before and 10 after give 2. If the initial state was never
    // filled, its mass is 0 and the result is minus the final mass.
    pair.mass_difference = pair.initial.total_mass - pair.final.total_mass;
}

void print_binary_profile(const binary_profile& profile, std::ostream& out)
{
    if (profile.binary_type == binary_type::merged) {
        print_stars(profile, '{', '}', out);
    } else if (profile.binary_type == binary_type::disrupted) {
        // The reversed brackets mark two stars that are no longer bound; like a merged star, they
        // get no orbital period.
        print_stars(profile, ')', '(', out);
    } else {
        // Each side has its own bracket: a square one for a star that fills its Roche lobe, a
        // round one otherwise. "[A, B)" means that only the first star does.
        print_stars(profile, fills_lobe(profile.primary) ? '[' : '(',
                    fills_lobe(profile.secondary) ? ']' : ')', out);
        const real mass = profile.primary.total_mass + profile.secondary.total_mass;
        print_time_days(orbital_period_in_days(profile.semi_major_axis, mass), out, "Porb");
    }
    out << '\n';
}

void print_binary_profile_pair(const binary_profile_pair& pair)
{
    std::cerr << "Initial: \n";
    print_binary_profile(pair.initial, std::cerr);
    std::cerr << "final: \n";
    print_binary_profile(pair.final, std::cerr);
}

}  // namespace quillon
