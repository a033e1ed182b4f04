//// snap_compare: write the rms difference per coordinate between the first two snapshots of the
//// input to standard output. Their top-level nodes are paired in order, and must be as many.
////
//// Options:  -r  compare the positions only [positions and velocities]
////
//// Example:  (gen_plummer -n 8 -s 1; gen_plummer -n 8 -s 2) | snap_compare

#include "node/dyn/analysis/comparison.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    bool positions_only = false;
    program self(argc, argv, "r");
    while (self.next_option()) positions_only = true;

    const tree<dyn> first = self.require_snapshot<dyn>();
    const tree<dyn> second = get_particle_tree<dyn>(std::cin);
    if (!second) fatal_error("snap_compare: no second snapshot on standard input");

    const real difference = phase_space_difference(*first, *second, positions_only);
    std::cout << "  rms " << (positions_only ? "configuration space" : "phasespace")
              << " differences per coordinate:   " << difference << '\n';
    return self.finish();
}
