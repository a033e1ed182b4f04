//// freeze_binaries: slow or stop the centre-of-mass motion of every top-level node that has
//// daughters, and write each snapshot to standard output.
////
//// Options:  -c text    add a comment to each snapshot
////           -f factor  multiply each binary's velocity by this [0]
////
//// Example:  gen_plummer -n 100 -i -s 1 | split_stars -l 3 | freeze_binaries

#include "node/dyn/analysis/binary_edits.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real factor = 0;
    program self(argc, argv, "c:f:");
    while (const auto option = self.next_option())
        if (option == 'f') factor = option.as_real();
    return self.filter<dyn>([&](dyn& root) { scale_binary_velocities(root, factor); });
}
