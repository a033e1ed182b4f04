//// attach_stars: fix the physical units of the first snapshot, give every leaf a star, and write
//// the snapshot to standard output. A leaf whose Star chapter describes a star keeps it; one
//// below 0.075 solar masses becomes a brown dwarf, and one marked as a black hole becomes one.
////
//// The mass unit and one other must be known, from the options or the snapshot; the third follows
//// from T = 21 sqrt(Q R^3 / M). With -M, a star's mass is its node's times that unit, so the node
//// masses should add up to 1; without -M, the node masses are taken to be solar masses.
////
//// Options:  -M mass     mass unit, in solar masses [from the snapshot]
////           -R radius   length unit, the virial radius, in pc [from the snapshot, or derived]
////           -T time     time unit, in Myr [from the snapshot, or derived]
////           -Q ratio    virial ratio; also sets the snapshot's time unit aside [0.5]
////           -t any      set the snapshot's time unit aside; the value is not used
////           -s type     stellar type of the new stars, such as helium_star [main_sequence]
////           -c text     add a comment to the snapshot
////
//// The record of each remnant is appended to binev.data. A leaf whose mass is not positive ends
//// the program with status 255.
////
//// Example:  gen_nodes -n 5 | assign_masses -l 0.5 -u 10 -s 1 | attach_stars -R 1

#include "node/program.h"
#include "star/sstar/attach.h"
#include "star/sstar/physical_units.h"

using namespace quillon;

int main(int argc, char** argv)
{
    unit_request units;
    stellar_type type = stellar_type::main_sequence;

    program self(argc, argv, "M:R:Q:T:t:s:c:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'M': units.mass = option.as_real(); break;
        case 'R': units.radius = option.as_real(); break;
        case 'T': units.time = option.as_real(); break;
        case 'Q': units.virial_ratio = option.as_real(); [[fallthrough]];
        case 't': units.ignores_stored_time = true; break;
        case 's': type = require_stellar_type(option.as_text()); break;
        }
    }
    if (units.virial_ratio <= 0) fatal_error("attach_stars: the virial ratio must be positive");

    return self.filter_first<node>([&](node& root) { attach_stars_in_units(root, units, type); });
}
