//// place_mass_center: put the centre of mass of each snapshot at a given position and velocity,
//// and write the snapshot to standard output. The values used are reported on the error stream.
////
//// Options:  -r x y z  position, in parsecs [0 0 0]
////           -v x y z  velocity, in km/s [0 0 0]
////           -n        take both as N-body units, as for a snapshot without unit scales [off]
////           -c text   add a comment to each snapshot
////
//// If the snapshot describes an external field, the velocity is in units of the circular speed at
//// the position or, where the field does not pull inwards, in N-body units. Attach any field
//// first: a King model that comes without a tidal field is marked as having none, and can't be
//// given one later.
////
//// Example:  gen_plummer -n 10 -s 1 | add_power_field -A 100 -x 1 |
////           place_mass_center -r 20 0 0 -v 0 1 0

#include "node/dyn/models/placement.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    vec3 pos;
    vec3 vel;
    bool nbody_units = false;

    program self(argc, argv, "c:nr:::v:::");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'r': pos = option.as_vec3(); break;
        case 'v': vel = option.as_vec3(); break;
        case 'n': nbody_units = true; break;
        }
    }
    return self.filter<dyn>([&](dyn& root) { place_on_orbit(root, pos, vel, nbody_units); });
}
