//// time_check: test how the times of integrated particles are read and written. Copies each
//// snapshot to standard output, with every particle's time, step, acceleration, potential and
//// radius, and reports each system time on the error stream.
////
//// Options:  none
////
//// Example:  gen_plummer -n 2 -s 1 | time_check

#include "node/dyn/_dyn_/_dyn_.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv);
    self.read_options();
    return self.for_each_snapshot<_dyn_>(
        [](_dyn_& root) { put_particle_tree(std::cout, root, /*alt_time_form=*/false); });
}
