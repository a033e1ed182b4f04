//// assign_plummer: give the top-level nodes of the first snapshot the positions and velocities of
//// a Plummer model, and write the snapshot to standard output. The nodes keep their masses, and
//// are placed from the inside out in the order of the snapshot. The model is not scaled: its scale
//// length is 1, and its speeds are those of a total mass of 1.
////
//// Options:  -s seed  random seed; 0 takes it from the clock [0]
////
//// Example:  gen_nodes -n 100 | assign_masses -l 0.5 -u 5 -m 1 -s 1 | assign_plummer -s 2

#include "node/dyn/models/plummer.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    int seed = 0;
    program self(argc, argv, "s:");
    while (const auto option = self.next_option()) seed = option.as_int();

    return self.filter_first<dyn>([&](dyn& root) {
        seed_and_record(root, seed);
        assign_plummer_phase_space(root);
    });
}
