/*
 * Splits leaves into pairs and puts pairs on orbits. split_star looks up a leaf, settles the
 * orbit's missing values and hands over to split_into_binary, which checks the request, makes the
 * two daughters and calls set_binary_orbit. That last step takes the total mass from the parent,
 * so the parent's mass has to be right before it runs. add_companion shares the same helper for
 * making daughters but stops short of an orbit.
 */
#include "node/dyn/models/pairs.h"

#include <cmath>
#include <iostream>

#include "node/dyn/binary_orbits.h"
#include "node/labels.h"
#include "node/tree_edit.h"
#include "physics/orbits.h"
#include "std/errors.h"
#include "std/quantities.h"
#include "std/random.h"
#include "std/text.h"

namespace quillon {

namespace {

// Indices count from 0, so 0 is a label too; a negative one means that there is none.
bool has_label(const dyn& n)
{
    return !n.get_name().empty() || n.get_index() >= 0;
}

void add_components(dyn& leaf, real first_mass, real second_mass, name_style style)
{
    // The leaf's own mass stays as it is, so the caller must see to it that the two masses add up
    // to it. With digits, leaf 7 gets the daughters 71 and 72.
    daughter_appender components(leaf);
    char suffix = style == name_style::digits ? '1' : 'a';
    for (const real mass : {first_mass, second_mass}) {
        dyn& component = components.append(make_node<dyn>());
        component.set_mass(mass);
        if (has_label(leaf)) component.set_name(name_from_index(leaf) + suffix++);
    }
}

/// Null if there is none.
const char* objection_to_split(const dyn& leaf, const split_orbit& orbit)
{
    if (leaf.has_daughters()) return "Can't split a binary node!";
    if (leaf.get_mass() <= 0) return "Can't split a node without mass!";
    if (orbit.semi_major_axis <= 0) return "Must specify semi-major axis > 0.";
    // Stricter than set_binary_orbit, which also takes an eccentricity of exactly 1.
    if (orbit.eccentricity < 0 || orbit.eccentricity >= 1)
        return "Must specify eccentricity in [0,1).";
    if (orbit.mass_ratio <= 0 || orbit.mass_ratio > 1) return "Must specify mass ratio in (0,1]!";
    return nullptr;
}

}  // namespace

kepler set_binary_orbit(dyn& pair, real eccentricity, real binding_energy)
{
    const real mass = pair.get_mass();
    // Written as a negated test so that a NaN in the mass or the energy is refused as well.
    if (!(mass > 0 && binding_energy > 0 && std::isfinite(binding_energy)))
        fatal_error(concat("no bound orbit for node ", format_label(pair), " with mass ", mass,
                           " and binding energy ", binding_energy));

    kepler orbit;
    const real periastron = eccentricity == 1 ? 0 : 1;  // Only tells a line from a parabola.
    // An evenly drawn mean anomaly is an evenly drawn time, so pairs turn up more often near
    // apastron, where they move slowest.
    const real mean_anomaly = random_between(-pi, pi);
    orbit.setup_orbit_from_elements(0, mass, -binding_energy, eccentricity, periastron,
                                    mean_anomaly);
    orbit.randomize_orbit_orientation();
    place_components(pair, orbit);
    return orbit;
}

void add_companion(dyn& leaf, real fraction)
{
    // Read before add_mass changes it. A leaf of mass 1 and a fraction of 0.0001 give daughters of
    // 1 and 0.0001 under a parent of 1.0001.
    const real mass = leaf.get_mass();
    add_components(leaf, mass, fraction * mass, name_style::letters);
    leaf.add_mass(fraction * mass);
    if (has_label(leaf)) assign_pair_labels(leaf);
}

dyn* find_leaf_by_name(dyn& root, std::string_view name)
{
    for (dyn& leaf : leaves(root))
        if (has_label(leaf) && format_label(leaf) == name) return &leaf;
    return nullptr;
}

bool split_into_binary(dyn& leaf, const split_orbit& orbit, name_style style)
{
    if (const char* const objection = objection_to_split(leaf, orbit)) {
        std::cerr << objection << '\n';
        return false;
    }
    // A leaf of mass 3 with a ratio of 0.5 gives 2 and 1, so the parent's mass needs no change.
    const real primary_mass = leaf.get_mass() / (1 + orbit.mass_ratio);
    add_components(leaf, primary_mass, orbit.mass_ratio * primary_mass, style);
    // The binding energy per unit of reduced mass is M / 2a: mass 1 and axis 0.1 give 5.
    set_binary_orbit(leaf, orbit.eccentricity, 0.5 * leaf.get_mass() / orbit.semi_major_axis);
    return true;
}

void split_star(dyn& root, const split_request& wanted, bool verbose)
{
    split_orbit orbit = wanted.orbit;
    // Drawn before the leaf is looked up, so the random number is used even if the name isn't
    // found.
    if (orbit.eccentricity < 0) orbit.eccentricity = thermal_eccentricity(0, 1);
    if (wanted.energy < 0 && !has_quantity(root.get_dyn_chapter(), "initial_total_energy"))
        std::cerr << "split_star: Using unscaled energy limits.\n";

    dyn* const leaf = find_leaf_by_name(root, wanted.name);
    if (!leaf) {
        std::cerr << "split_stars: warning: particle \"" << wanted.name << "\" not found.\n";
        return;
    }
    if (wanted.energy < 0) {
        // The energy of a pair is -m1 m2 / 2a, and m1 m2 is M² q / (1 + q)². For M = 1, q = 1 and
        // an energy of -2.5 the product is 0.25 and the axis 0.05.
        const real q = orbit.mass_ratio;
        const real mass_product = square(leaf->get_mass()) * q / square(1 + q);
        orbit.semi_major_axis = mass_product / (-2 * wanted.energy);
    }
    if (!split_into_binary(*leaf, orbit, wanted.style)) fatal_error("split_stars: fatal error");

    if (verbose)
        std::cerr << "split particle \"" << wanted.name
                  << "\"\nsemi_major_axis = " << orbit.semi_major_axis
                  << ",  eccentricity = " << orbit.eccentricity
                  << ",  mass_ratio = " << orbit.mass_ratio << '\n';
}

}  // namespace quillon
