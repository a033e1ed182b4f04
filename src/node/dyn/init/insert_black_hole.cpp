//// insert_black_hole: move the first snapshot to its centre-of-mass frame, turn one top-level node
//// into a black hole, and write the snapshot to standard output. The node keeps its position and
//// its kinetic energy, and is marked "black_hole" in its Log. The unit scales stay as they are.
////
//// Options:  -M mass   in N-body units; up to 1, as a fraction of the mass of all the
////                     other nodes; required
////           -i index  of the node [-1: the one nearest to the centre of mass]
////
//// Example:  gen_plummer -n 100 -i -s 1 | insert_black_hole -M 0.1

#include "node/dyn/models/mass_edits.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    int index = -1;
    real mass = 0;

    program self(argc, argv, "i:M:", {.help_after_usage = false});
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'i': index = option.as_int(); break;
        case 'M': mass = option.as_real(); break;
        }
    }
    return self.filter_first<dyn>([&](dyn& root) { make_black_hole_star(root, index, mass); });
}
