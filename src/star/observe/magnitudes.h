#pragma once

#include "node/dyn/dyn.h"
#include "star/observe/photometry.h"
#include "star/vocabulary.h"

// The magnitudes of the stars in a tree. All printing goes to the error stream.

namespace quillon {

struct star_magnitudes {
    stellar_type type = stellar_type::not_a_star;
    ubvri magnitudes;
};

struct star_fluxes {
    stellar_type type = stellar_type::not_a_star;
    band_values fluxes{};
};

// A leaf of which nothing is known is reported, and gives no light.
star_magnitudes get_star_ubvri(const node& leaf);
star_fluxes get_star_ubvri_fluxes(const node& leaf);

/// One line of the catalogue. `members` is 0 for a single star; the mass is in Msun, and the offset
/// from the cluster's centre, given in N-body units, is printed in parsecs.
void print_star_ubvri(stellar_type type, int members, real mass, const vec3& offset,
                      const ubvri& magnitudes);

void print_single_star_ubvri(const node& leaf, const vec3& offset);
void print_binary_ubvri(const dyn& pair, const vec3& center);

/// The line of a group, after those of the groups within it. It holds the light of all its stars,
/// but the number and the mass only of the group's own leaf daughters. Returns that number.
int print_system_ubvri(const dyn& group, const vec3& center);

/// The catalogue: the single stars, then the groups, about the centre that the root has on record.
void put_ubvri(const dyn& root);

/// Three lines each for the stars that have a luminosity and a temperature, and for their sum if
/// both have.
void print_given_stars(const photosphere& primary, const photosphere& secondary);

}  // namespace quillon
