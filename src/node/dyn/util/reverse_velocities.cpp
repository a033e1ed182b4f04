//// reverse_velocities: reverse the velocities of the root and the top-level nodes of each
//// snapshot, and write it to standard output. The motions within binaries are not reversed.
////
//// Options:  -c text  add a comment to each snapshot
////
//// Example:  gen_plummer -n 4 -s 1 | reverse_velocities | plain_dump

#include "node/dyn/analysis/frames.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv, "c:");
    self.read_options();
    return self.filter<dyn>(reverse_top_level_velocities);
}
