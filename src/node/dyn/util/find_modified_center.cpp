//// find_modified_center: store a centre of mass that escapers cannot drag away in the root of each
//// snapshot, as mcom_pos and mcom_vel, and write the snapshot to standard output. Each of three
//// passes keeps the top-level nodes nearest to the last centre, the outer ones with less weight.
////
//// Options:  -c text      add a comment to each snapshot
////           -f fraction  of the nodes to keep [0.9]
////
//// Example:  gen_plummer -n 100 -s 1 | find_modified_center -f 0.8 | grep mcom_

#include "node/dyn/analysis/center_finder.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real fraction = 0.9;
    program self(argc, argv, "c:f:");
    while (const auto option = self.next_option())
        if (option == 'f') fraction = option.as_real();
    return run_center_finder(self, [&](dyn& root) { find_modified_center(root, fraction); });
}
