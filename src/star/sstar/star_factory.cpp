// The one place that knows every stellar type.

#include "star/sstar/black_hole.h"
#include "star/sstar/brown_dwarf.h"
#include "star/sstar/disintegrated.h"
#include "star/sstar/helium_giant.h"
#include "star/sstar/helium_star.h"
#include "star/sstar/hertzsprung_gap.h"
#include "star/sstar/horizontal_branch.h"
#include "star/sstar/hyper_giant.h"
#include "star/sstar/main_sequence.h"
#include "star/sstar/neutron_star.h"
#include "star/sstar/proto_star.h"
#include "star/sstar/sub_giant.h"
#include "star/sstar/super_giant.h"
#include "star/sstar/thorne_zytkow.h"
#include "star/sstar/toymod_star.h"
#include "star/sstar/white_dwarf.h"

namespace quillon {

// Builds a default-constructed star of the class that handles the given type and passes its
// ownership to the caller. The type itself is not passed on, so where several labels share a class
// the new object can't tell which was asked for. The switch has no default, which lets a compiler
// warn when a new enumerator is left out.
std::unique_ptr<single_star> make_star_of_type(stellar_type type)
{
    switch (type) {
    case stellar_type::toymod_star: return std::make_unique<TOYMOD_star>();
    case stellar_type::proto_star: return std::make_unique<proto_star>();
    case stellar_type::planet:
    case stellar_type::brown_dwarf: return std::make_unique<brown_dwarf>();
    case stellar_type::main_sequence: return std::make_unique<main_sequence>();
    case stellar_type::hyper_giant: return std::make_unique<hyper_giant>();
    case stellar_type::hertzsprung_gap: return std::make_unique<hertzsprung_gap>();
    case stellar_type::sub_giant: return std::make_unique<sub_giant>();
    case stellar_type::horizontal_branch: return std::make_unique<horizontal_branch>();
    case stellar_type::super_giant: return std::make_unique<super_giant>();
    case stellar_type::carbon_star:
    case stellar_type::helium_star: return std::make_unique<helium_star>();
    case stellar_type::helium_giant: return std::make_unique<helium_giant>();
    // The dwarfs differ only in name here: one class serves all three, as one serves the pulsars
    // and the neutron star below.
    case stellar_type::carbon_dwarf:
    case stellar_type::helium_dwarf:
    case stellar_type::oxygen_dwarf: return std::make_unique<white_dwarf>();
    case stellar_type::thorne_zytkow: return std::make_unique<thorne_zytkow>();
    case stellar_type::xray_pulsar:
    case stellar_type::radio_pulsar:
    case stellar_type::neutron_star: return std::make_unique<neutron_star>();
    case stellar_type::black_hole: return std::make_unique<black_hole>();
    case stellar_type::disintegrated: return std::make_unique<disintegrated>();
    // These values have no class of single star behind them, so a caller must be ready for a null
    // pointer.
    case stellar_type::static_star:
    case stellar_type::not_a_star:
    case stellar_type::binary: return nullptr;
    }
    // An enum can hold a number that matches no enumerator, for instance after a cast.
    return nullptr;  // a number outside the table
}

}  // namespace quillon
