/*
 * Prints a line on the error stream for each star that stands out, in two independent passes over
 * the leaves. The special pass makes a profile of each star and lets print_if_special() decide;
 * the compact pass goes by whether the star is a remnant and by its type. Lines open with
 * begin_line() and, except for disintegrated stars, close with end_line_with_companion(), so the
 * text between them must not end the line itself.
 */
#include "star/observe/remarkable_stars.h"

#include <iostream>

#include "node/labels.h"
#include "star/sstar/attach.h"
#include "star/star_profile.h"

namespace quillon {
namespace {

void begin_line(const dyn& leaf)
{
    std::cerr << "    " << format_label(leaf) << " is ";
}

// The sister and the companion are asked for only in a binary. The line is ended either way.
void end_line_with_companion(const dyn& leaf, std::string_view gap)
{
    const star& component = star_of(leaf);
    if (component.is_component_of_binary()) {
        std::cerr << gap << "binary companion is " << format_label(*leaf.get_binary_sister())
                  << ' ';
        print_star(component.get_companion(), std::cerr);
    }
    std::cerr << '\n';
}

/// False, with nothing printed, for an ordinary star.
bool print_if_special(const dyn& leaf)
{
    const star_profile profile = make_star_profile(star_of(leaf));
    if (!is_special_profile(profile)) {
        // A disintegrated star can fail the profile test and still be listed; its line ends here,
        // without a companion.
        if (profile.stellar_type != stellar_type::disintegrated) return false;
        begin_line(leaf);
        std::cerr << "disintegrated star\n";
        return true;
    }

    begin_line(leaf);
    print_profile_class(profile.stellar_type, profile.spectral_type, profile.lum_class, std::cerr);
    std::cerr << " (" << main_special_feature_name(profile.feature) << ')';
    // With the system at 1000 Myr and a t_rel of 300 Myr, t_Bs is 700 Myr.
    if (profile.feature.has(special_feature::blue_straggler))
        std::cerr << " [t_Bs = "
                  << time_nbody_to_myr(dyn::get_system_time()) - star_of(leaf).get_t_rel()
                  << " Myr]";
    end_line_with_companion(leaf, " ");
    return true;
}

void print_giant(const dyn& leaf)
{
    const star& giant = star_of(leaf);
    begin_line(leaf);
    std::cerr << stellar_type_name(giant.get_element_type()) << " (M =" << giant.get_relative_mass()
              << ", Reff = " << giant.get_r_eff() << ", L = " << giant.get_l_eff() << ") ";
    end_line_with_companion(leaf, "");
}

// The order of the tests counts: a pulsar that also accretes is listed as a pulsar. A remnant that
// fits no branch prints nothing, though the caller has counted it.
void print_remnant(const dyn& leaf)
{
    const star& remnant = star_of(leaf);
    const stellar_type type = remnant.get_element_type();
    if (type == stellar_type::helium_giant) {
        print_giant(leaf);
    } else if (type == stellar_type::xray_pulsar || type == stellar_type::radio_pulsar) {
        begin_line(leaf);
        std::cerr << stellar_type_name(type) << " (Ps = " << remnant.get_p_rot()
                  << ", log B = " << remnant.get_b_fld() << ") ";
        end_line_with_companion(leaf, " ");
    } else if (remnant.get_special_feature(special_feature::accreting)) {
        begin_line(leaf);
        std::cerr << "accreting " << stellar_type_name(type);
        end_line_with_companion(leaf, " ");
    }
}

}  // namespace

void print_special_stars(const dyn& root)
{
    if (!dyn::get_use_sstar()) return;
    int count = 0;
    // leaf_has_star() has to come first, since print_if_special() takes the leaf's star without
    // asking.
    for (const dyn& leaf : leaves(root))
        if (leaf_has_star(leaf) && print_if_special(leaf)) ++count;
    if (count == 0) std::cerr << "     ---No special stars---\n";
}

void print_compact_stars(const dyn& root)
{
    if (!dyn::get_use_sstar()) return;
    int count = 0;
    for (const dyn& leaf : leaves(root)) {
        if (!leaf_has_star(leaf)) continue;
        if (star_of(leaf).is_remnant()) {
            ++count;
            print_remnant(leaf);
        } else if (star_of(leaf).get_element_type() == stellar_type::thorne_zytkow) {
            // Reached only by stars that are not remnants, so these are listed without being
            // counted.
            print_giant(leaf);
        }
    }
    if (count > 0)
        std::cerr << "        Number of compact stars = " << count << '\n';
    else
        std::cerr << "     ---No compact stars---\n";
}

}  // namespace quillon
