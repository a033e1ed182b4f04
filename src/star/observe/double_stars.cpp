/*
 * Turns pairs of particles into double stars and describes the binaries in a tree.
 * adddouble_to_tree attaches stars to the tree, brings the orbit of each group up to date, and has
 * adddouble create a double star for a pair of leaves; randomize_created_binary may then place the
 * two at a random phase. binary_profile_of_node reads a double star if the node has one, and
 * otherwise derives a profile from the two particles. An orbit hangs on the first daughter of its
 * pair, where update_orbit looks for it.
 */
#include "star/observe/double_stars.h"

#include <iostream>

#include "node/dyn/binary_orbits.h"
#include "node/labels.h"
#include "node/tree_search.h"
#include "star/observe/leaf_star.h"
#include "star/sstar/attach.h"
#include "std/errors.h"
#include "std/random.h"
#include "std/text.h"

namespace quillon {
namespace {

/// Smaller eccentricities are taken for rounding errors.
constexpr real circular_limit = 1e-6;

bool is_leaf_pair(const node& n)
{
    return !n.is_root_node() && count_daughters(n) == 2 && !has_grandchildren(n);
}

bool has_orbit(const dyn& group)
{
    // The count comes first because the lines below rely on a first daughter with a sister. Zero
    // mass or two components at the same place would give no usable orbit.
    if (count_daughters(group) != 2) return false;
    const dyn& elder = *group.get_first_daughter();
    return sum_daughter_masses(group) > 0 &&
           length(elder.get_next_sister()->get_pos() - elder.get_pos()) > 0;
}

const kepler& update_orbit(hdyn& group)
{
    const hdyn& elder = *group.get_first_daughter();
    // An orbit that is already there is refreshed in place; otherwise a new one is attached. Both
    // ways apply the same limit for circular orbits.
    if (elder.get_kepler()) {
        elder.get_kepler()->circular_binary_limit = circular_limit;
        dyn_to_kepler(group, elder.get_time(), orbit_holder::first_daughter);
    } else {
        attach_kepler_to_binary(group, elder.get_time(), circular_limit);
    }
    return *elder.get_kepler();
}

real later_star_time(const hdyn& pair)
{
    // Starting from 0 means that the result is never negative.
    real time = 0;
    for (const hdyn& member : daughters(pair))
        time = std::max(time, member.get_starbase()->get_t_cur());
    return time;
}

/// Marks the star if it fills its Roche lobe (Paczynski 1971) on the circle of this radius [Rsun].
bool mark_if_overflowing(star_profile& member, real share_of_mass, real circle)
{
    // With a circle of 10 and half of the mass, the lobe is 0.46 * 10 * 0.794 = 3.65, so a star of
    // radius 4 fills it.
    const bool fills = 0.46 * circle * std::cbrt(share_of_mass) <= member.radius;
    if (fills) member.feature.set(special_feature::roche_lobe_filling);
    return fills;
}

binary_profile profile_from_particles(const dyn& pair)
{
    const dyn* primary = pair.get_first_daughter();
    const dyn* secondary = primary->get_next_sister();
    // The heavier particle is the primary; with equal masses the first daughter stays in front.
    if (secondary->get_mass() > primary->get_mass()) std::swap(primary, secondary);
    const kepler orbit = kepler_from_pair(*primary, *secondary, true);

    binary_profile profile;
    profile.identity = pair.get_index();
    // A time that is not above -very_large is reported as 0 and not converted.
    profile.time = orbit.time > -very_large ? time_nbody_to_myr(orbit.time) : 0;
    profile.semi_major_axis = length_nbody_to_solar(orbit.semi_major_axis);
    profile.eccentricity = orbit.eccentricity;
    profile.primary = get_leaf_star_profile(*primary);
    profile.secondary = get_leaf_star_profile(*secondary);
    profile.total_mass = profile.primary.total_mass + profile.secondary.total_mass;

    // This is the radius of the circular orbit with the same angular momentum: a = 20 and e = 0.6
    // give 0.64 * 20 = 12.8.
    const real circle = (1 - square(profile.eccentricity)) * profile.semi_major_axis;
    // The sum evaluates both calls, so both stars get their mark. The profiles must be filled in
    // before this, since the marks are set in them.
    const int overflowing =
        mark_if_overflowing(profile.primary, primary->get_mass() / orbit.total_mass, circle) +
        mark_if_overflowing(profile.secondary, secondary->get_mass() / orbit.total_mass, circle);
    profile.binary_type = overflowing == 2            ? binary_type::contact
                          : overflowing == 1          ? binary_type::semi_detached
                          : profile.eccentricity == 0 ? binary_type::synchronized
                                                      : binary_type::detached;
    return profile;
}

}  // namespace

bool parent_has_double_star(const node& n)
{
    // Only the first of the sisters answers yes, so a walk over all nodes meets each double star
    // once. The root is ruled out before its parent is asked for.
    return !n.get_prev_sister() && !n.is_root_node() && !n.is_top_node() &&
           n.get_parent()->get_starbase()->get_element_type() == stellar_type::binary;
}

void adddouble(hdyn& pair, real time, binary_type type, real a, real e)
{
    // Calling this again for the same pair does nothing, as its double star is found here.
    if (!is_leaf_pair(pair) || parent_has_double_star(*pair.get_first_daughter())) return;
    // A time of 0 or less stands for the first daughter's own time, converted to Myr.
    if (time <= 0) time = time_nbody_to_myr(pair.get_first_daughter()->get_time());
    create_double_star(pair, a, e, time, pair.get_index(), type);
}

void randomize_created_binary(hdyn& pair, const mass_losses& losses)
{
    const real a = star_of(pair).get_semi_major_axis(),
               e = star_of(pair).get_orbital_eccentricity();
    // The elements must describe a closed orbit, with a positive axis and an eccentricity from 0
    // to below 1. Otherwise the particles stay as they are.
    if (a <= 0 || e < 0 || e >= 1) {
        std::cerr << "randomize_created_binary(): This is not a binary!\n";
        return;
    }

    hdyn& elder = *pair.get_first_daughter();
    hdyn& younger = *elder.get_next_sister();
    kepler orbit;
    orbit.time = elder.get_time();
    orbit.total_mass = sum_daughter_masses(pair);
    orbit.semi_major_axis = length_solar_to_nbody(a);
    orbit.eccentricity = e;
    // The mean anomaly grows evenly with time, so an even draw makes each moment of the orbit
    // equally likely.
    orbit.mean_anomaly = random_between(-pi, pi);
    orbit.set_axis_orientation(1);
    orbit.initialize_from_elements();
    orbit.print_kepler(std::cerr);

    elder.set_mass(mass_solar_to_nbody(star_of(elder).get_total_mass() - losses.elder));
    younger.set_mass(mass_solar_to_nbody(star_of(younger).get_total_mass() - losses.younger));
    // The orbit was set up with the masses before the losses. Its total must match the new ones
    // before the components are placed.
    orbit.total_mass = sum_daughter_masses(pair);
    place_components(pair, orbit);
}

void adddouble_to_tree(hdyn& root, real time, binary_type type,
                       const std::optional<mass_losses>& randomize)
{
    attach_stars_to_tree(root, time_nbody_to_myr(time), stellar_type::main_sequence);
    // At periastron and apastron, rounding can put the cosine of the phase beyond 1.
    set_kepler_tolerance_level(2);

    int left_out = 0;
    for (hdyn& group : descendants(root)) {
        if (!group.has_daughters()) continue;
        root.get_starbase()->get_star_chapter()->children().clear();
        if (!has_orbit(group)) {
            // Only pairs of leaves count for the warning; other groups without an orbit are passed
            // over silently.
            left_out += is_leaf_pair(group);
            continue;
        }
        // This comes before the tests below, so groups that get no double star have their orbits
        // updated too.
        const kepler& orbit = update_orbit(group);
        if (!is_leaf_pair(group) || has_star(group)) continue;
        // The double star starts at the time of the star that is further on.
        adddouble(group, later_star_time(group), type, length_nbody_to_solar(orbit.semi_major_axis),
                  orbit.eccentricity);
        if (randomize) randomize_created_binary(group, *randomize);
    }
    if (left_out > 0) print_warning(concat("pairs left out for lack of an orbit: ", left_out));
}

binary_profile binary_profile_of_node(const dyn& pair)
{
    if (pair.get_starbase()->get_element_type() == stellar_type::binary)
        return current_binary_profile(double_star_of(pair));

    const auto is_known = [](const dyn& n) { return kept_star_chapter(n) || evolving_star_of(n); };
    const dyn* elder = pair.get_first_daughter();
    // has_orbit goes first, since it makes sure of the two daughters that are looked at next.
    if (has_orbit(pair) && is_known(*elder) && is_known(*elder->get_next_sister()))
        return profile_from_particles(pair);
    // Neither way worked, so the label tells which node it was and the caller gets a default
    // profile.
    write_label(pair, std::cerr);
    return {};
}

void print_node_binary_profile(const dyn& pair)
{
    if (!is_leaf_pair(pair)) return;
    const binary_profile profile = binary_profile_of_node(pair);
    // A profile of unknown type is not printed.
    if (profile.binary_type == binary_type::unknown) return;
    std::cerr << "                     ";
    print_binary_profile(profile, std::cerr);
}

}  // namespace quillon
