//// find_standard_center: store the centre that the analysis programs use in the root of each
//// snapshot, as std_center_pos and std_center_vel, and write the snapshot to standard output.
//// It is the stored density centre if that is up to date, and otherwise the modified centre of
//// mass (see find_modified_center).
////
//// Options:  -c text  add a comment to each snapshot
////
//// Example:  gen_plummer -n 100 -s 1 | find_standard_center | grep std_center

#include "node/dyn/analysis/center_finder.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv, "c:");
    self.read_options();
    return run_center_finder(self, [](dyn& root) { find_standard_center(root, true); });
}
