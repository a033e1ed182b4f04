//// shift_to_density_center: move each snapshot so that its densest top-level node is at rest
//// at the origin, and write it to standard output.
////
//// Options:  -c text  add a comment to each snapshot
////
//// The nodes must already hold their densities; "zone_report -n -o" writes them. Without them
//// there is a warning for each node, and nothing moves.
////
//// Example:  gen_plummer -n 100 -s 1 | zone_report -n -o | shift_to_density_center

#include "node/dyn/analysis/frames.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv, "c:");
    self.read_options();
    return self.filter<dyn>(shift_frame_to_density_center);
}
