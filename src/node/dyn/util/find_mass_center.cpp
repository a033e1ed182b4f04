//// find_mass_center: store the centre of mass of the top-level nodes in the root of each snapshot,
//// as com_pos and com_vel, and write the snapshot to standard output.
////
//// Options:  -c text  add a comment to each snapshot
////
//// Example:  gen_plummer -n 100 -s 1 | find_mass_center | grep com_

#include "node/dyn/analysis/center_finder.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv, "c:");
    self.read_options();
    return run_center_finder(self, find_mass_center);
}
