//// find_mean_density_center: store the mean of the top-level nodes, weighted by the square of
//// their densities, in the root of each snapshot, as density_center_pos and
//// density_center_vel, and write the snapshot to standard output.
////
//// Options:  -c text  add a comment to each snapshot
////
//// The nodes must already hold their densities; "zone_report -n -o" writes them. Without them
//// there is a warning for each node, and the centre is the origin.
////
//// Example:  gen_plummer -n 100 -s 1 | zone_report -n -o | find_mean_density_center |
////           grep density_center

#include "node/dyn/analysis/center_finder.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv, "c:");
    self.read_options();
    return run_center_finder(self, find_mean_density_center);
}
