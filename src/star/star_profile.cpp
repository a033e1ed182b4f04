/*
 * Condenses a star into a profile, judges which special features matter, and prints the result as
 * a compact class string. Both fills share one step that copies type, mass, velocity and feature
 * flags, and then add their own spectral type. The printers go from a whole tree down to a single
 * star, for which they build a fresh profile, and then to its parts. Type and spectral type also
 * pass between these functions as separate arguments, so the field printers work without a
 * profile.
 */
#include "star/star_profile.h"

#include <iostream>

#include "node/tree_print.h"

namespace quillon {

namespace {

// Without a default label, a compiler can warn when a new stellar_type has no case here. Types
// that are not remnants or stripped stars map to none.
spectral_type remnant_spectral_type(stellar_type type)
{
    using enum stellar_type;
    switch (type) {
    case carbon_star:
    case helium_star:
    case helium_giant: return spectral_type::helium_star;
    case carbon_dwarf:
    case helium_dwarf:
    case oxygen_dwarf: return spectral_type::white_dwarf;
    case xray_pulsar:
    case radio_pulsar:
    case neutron_star: return spectral_type::neutron_star;
    case black_hole: return spectral_type::black_hole;
    case planet:
    case brown_dwarf: return spectral_type::brown_dwarf;
    case disintegrated: return spectral_type::disintegrated;
    case binary: return spectral_type::binary;
    case static_star:
    case toymod_star:
    case not_a_star:
    case proto_star:
    case main_sequence:
    case hyper_giant:
    case hertzsprung_gap:
    case sub_giant:
    case horizontal_branch:
    case super_giant:
    case thorne_zytkow: return spectral_type::none;
    }
    return spectral_type::none;  // a number outside the table
}

// The binary test comes first, so that the binary node is asked for only when there is one. A star
// exactly as large as its lobe counts as filling it.
bool fills_roche_lobe(const star& source)
{
    return source.is_component_of_binary() &&
           source.get_binary_node().roche_lobe_radius(source) <= source.get_r_eff();
}

void fill_common_fields(star_profile& profile, const star& source)
{
    profile.stellar_type = source.get_element_type();
    profile.total_mass = source.get_total_mass();
    profile.space_velocity = source.get_space_velocity();
    // Starts at 1 because a set flag holds its own number, and for feature 0 that could not be
    // told from an unset one. The loop overwrites old flags, so a Roche lobe flag from an earlier
    // fill does not linger by itself.
    for (int i = 1; i < special_feature_count; ++i)
        profile.feature.flags[i] = source.get_special_feature(special_feature{i});
    if (fills_roche_lobe(source)) profile.feature.set(special_feature::roche_lobe_filling);
}

void print_class_and_type(stellar_type type, lum_class luminosity, std::ostream& out)
{
    // For these types the spectral type printed before this call has to stand alone.
    if (is_stripped_or_remnant_type(type) || type == stellar_type::binary) return;
    if (luminosity != lum_class::none) out << lum_class_name(luminosity);
    out << stellar_type_short_name(type);
}

}  // namespace

void clear_star_profile(star_profile& profile)
{
    profile = {};
}

star_profile make_star_profile(const star& source)
{
    star_profile profile;
    fill_star_profile(profile, source);
    return profile;
}

void fill_star_profile(star_profile& profile, const star& source)
{
    // Must run before the common fields are filled, as that overwrites the previous mass: 10
    // before and 9.5 now give -0.5. With star_id 0 there is no previous fill to compare with, and
    // mass_change stays as it was.
    if (profile.star_id != 0) profile.mass_change = source.get_total_mass() - profile.total_mass;
    fill_common_fields(profile, source);
    const real temperature = source.get_t_eff();
    profile.lum_class = lum_class_of(temperature, source.get_l_eff());
    // Relies on the stellar type that fill_common_fields has just stored.
    profile.spectral_type = source.is_remnant() ? remnant_spectral_type(profile.stellar_type)
                                                : spectral_type_from_temperature(temperature);
}

void fill_star_profile_simple(star_profile& profile, const star& source)
{
    fill_common_fields(profile, source);
    // A nonzero identity stored here makes a later fill_star_profile on the same profile compute a
    // mass change against this mass.
    profile.star_id = source.get_star_id();
    profile.mass_change = 0;
    profile.spectral_type = source.is_remnant()
                                ? spectral_type::helium_star
                                : spectral_type_from_temperature(source.get_t_eff());
}

bool is_special_profile(const star_profile& profile)
{
    const feature_flags& feature = profile.feature;
    // Disintegration overrules every other feature. Accretion, below, counts only together with a
    // stripped or remnant type.
    if (feature.has(special_feature::disintegrated)) return false;
    return feature.has(special_feature::emission) || feature.has(special_feature::merger) ||
           feature.has(special_feature::blue_straggler) || feature.has(special_feature::barium) ||
           (feature.has(special_feature::accreting) &&
            is_stripped_or_remnant_type(profile.stellar_type));
}

std::string_view main_special_feature_name(const feature_flags& feature)
{
    // The order of this list is the priority: a star flagged both barium and accreting is reported
    // as barium. The stellar type plays no part, so an accreting star gets a name here even where
    // is_special_profile returns false.
    for (const special_feature candidate :
         {special_feature::blue_straggler, special_feature::barium, special_feature::emission,
          special_feature::accreting, special_feature::merger})
        if (feature.has(candidate)) return special_feature_name(candidate);
    return "?";
}

void print_profile_class(stellar_type type, spectral_type spectrum, lum_class luminosity,
                         std::ostream& out)
{
    out << spectral_type_name(spectrum);
    print_class_and_type(type, luminosity, out);
}

void print_star_profile_fields(stellar_type type, spectral_type spectrum, lum_class luminosity,
                               const feature_flags& feature, std::ostream& out)
{
    if (type != stellar_type::disintegrated) print_profile_class(type, spectrum, luminosity, out);
    // Suffixes follow in order of feature number, each with its own dash, and are printed for a
    // disintegrated star too.
    for (int i = 1; i < special_feature_count; ++i)
        if (feature.flags[i] != 0) out << '-' << special_feature_short_name(special_feature{i});
}

void print_star_profile(const star_profile& profile, std::ostream& out)
{
    print_star_profile_fields(profile.stellar_type, profile.spectral_type, profile.lum_class,
                              profile.feature, out);
}

void print_star(const starbase& attachment, std::ostream& out)
{
    const stellar_type type = attachment.get_element_type();
    if (type == stellar_type::binary) {
        std::cerr << "Xavo+Yelt: Temporarily Removed at July 21, 1998\nin print_star\n";
    } else if (type == stellar_type::not_a_star) {
        out << "No star attached to starbase of: ";
        print_tree_with_masses(*attachment.get_node(), out);
    } else {
        print_star_profile(make_star_profile(star_of(*attachment.get_node())), out);
    }
}

void print_star_tree(const starbase& attachment, int depth, std::ostream& out)
{
    for (int level = 0; level < depth; ++level) out << "  ";
    print_star(attachment, out);
    // print_star leaves the line open, so it is ended here, before the daughters print theirs one
    // level deeper. A daughter without a starbase is passed over along with everything below it.
    out << '\n';
    for (const node& daughter : daughters(*attachment.get_node()))
        if (daughter.get_starbase()) print_star_tree(*daughter.get_starbase(), depth + 1, out);
}

void print_star_tree(const starbase& attachment, std::ostream& out)
{
    print_star_tree(attachment, 0, out);
}

}  // namespace quillon
