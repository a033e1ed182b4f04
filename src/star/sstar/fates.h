#pragma once

#include "star/vocabulary.h"

// The forks in a star's life that its masses decide [Msun].

namespace quillon {

stellar_type type_after_main_sequence(real relative_mass);

/// Whether a bare helium core is too light to ignite.
bool stays_helium_dwarf(real helium_mass, real relative_mass);

/// For a star that is stripped before it has ignited helium.
stellar_type type_of_bare_helium_core(real core_mass, real relative_mass);

/// For a giant at the end of its life, of whose core `carbon_oxygen_mass` would collapse. Every
/// white dwarf is called a carbon dwarf here.
stellar_type type_of_remnant(real core_mass, real carbon_oxygen_mass, real relative_mass);

}  // namespace quillon
