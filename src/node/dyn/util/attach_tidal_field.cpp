//// attach_tidal_field: describe the tide of a parent galaxy in the Log of the first snapshot, and
//// write it to standard output. A snapshot that already names a tidal field passes unchanged.
//// The field is only described: hermite_run does not feel it.
////
//// Options:  -F type    1 point mass, 2 isothermal sphere, 3 disk, 4 custom: from the Log's
////                      "Oort_A_constant", "Oort_B_constant" and "local_mass_density";
////                      other values count as the nearer of 1 and 4 [1]
////           -J radius  the Jacobi radius, in virial radii or, for a King model, in its own
////                      tidal radii [1 for a King model, else required]
////           -c text    add a comment to the snapshot
////
//// Example:  gen_king -n 10 -w 5 -s 1 | attach_tidal_field -F 3 -J 1.5

#include "node/dyn/models/state_setter.h"
#include "node/dyn/models/tidal_setup.h"

using namespace quillon;

int main(int argc, char** argv)
{
    tidal_request wanted;
    program self(argc, argv, "c:F:J:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'F': wanted.type = option.as_int(); break;
        case 'J': wanted.jacobi_radius = option.as_real(); break;
        }
    }
    return run_state_setter(self, [&](dyn& root) { attach_tidal_field(root, wanted); });
}
