//// grow_central_mass: merge the top-level nodes nearest to the origin of the first snapshot into
//// one body of at least a given mass, and write the snapshot to standard output. The body lies at
//// their centre of mass, carries their momentum, and is marked "black_hole" in its Log.
////
//// Options:  -M mass  in N-body units; up to 1, as a fraction of the root's mass
////                    [0: only mark the nearest node]
////
//// Example:  gen_plummer -n 100 -i -s 1 | grow_central_mass -M 0.1

#include "node/dyn/models/mass_edits.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real mass = 0;
    program self(argc, argv, "M:", {.help_after_usage = false});
    while (const auto option = self.next_option()) mass = option.as_real();
    return self.filter_first<dyn>([&](dyn& root) { grow_central_body(root, mass); });
}
