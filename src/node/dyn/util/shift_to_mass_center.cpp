//// shift_to_mass_center: move each snapshot so that the centre of mass of its top-level nodes
//// is at rest at the origin, and write it to standard output.
////
//// Options:  -c text  add a comment to each snapshot
////
//// Example:  gen_plummer -n 4 -s 1 | place_mass_center -r 50 0 0 | shift_to_mass_center

#include "node/dyn/models/scaling.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv, "c:");
    self.read_options();
    return self.filter<dyn>(move_to_center_of_mass_frame);
}
