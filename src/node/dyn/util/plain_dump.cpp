//// plain_dump: write the top-level nodes of each snapshot to standard output, one on a line:
//// mass, x, y, z, vx, vy, vz, in N-body units.
////
//// Options:  -p digits  significant digits [6]
////           -t         start each line with the node's own time "t", or -1e+300 if it has
////                      none; a second -t turns this off again [off]
////
//// Example:  gen_plummer -n 4 -s 1 | plain_dump -p 3

#include "node/dyn/analysis/listings.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    bool with_time = false;
    program self(argc, argv, "p:t");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'p': std::cout.precision(option.as_int()); break;
        case 't': with_time = !with_time; break;
        }
    }
    return self.for_each_snapshot<dyn>(
        [&](const dyn& root) { write_plain_dump(root, with_time, std::cout); });
}
