/*
 * Splits a leaf into a pair and sets that pair on a radial or circular orbit.
 */
#include "star/sstar/proto_binary.h"

#include <iostream>

#include "node/dyn/models/pairs.h"

namespace quillon {

void split_into_binary(dyn& leaf, real q)
{
    add_companion(leaf, q);
}

void set_binary_orbit(dyn& pair, proto_orbit shape, real binding_energy)
{
    const dyn& first = *pair.get_first_daughter();
    std::cerr << "m_total = " << pair.get_mass() << ",  m1 = " << first.get_mass()
              << ",  m2 = " << first.get_next_sister()->get_mass() << '\n';
    const real eccentricity = shape == proto_orbit::circular ? 0 : 1;
    // The number in second place selects the overload that takes an eccentricity, so this does not
    // call itself.
    set_binary_orbit(pair, eccentricity, binding_energy).print_orbit_elements(std::cerr);
}

}  // namespace quillon
