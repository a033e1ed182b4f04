//// speck_export: write the top-level nodes of each snapshot to standard output as a speck point
//// list: x, y, z, the index over the number of nodes as colour, and the mass as brightness.
////
//// Options:  -p digits  significant digits [6]
////
//// Example:  gen_plummer -n 4 -i -s 1 | speck_export

#include "node/dyn/analysis/listings.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv, "p:");
    while (const auto option = self.next_option()) std::cout.precision(option.as_int());
    return self.for_each_snapshot<dyn>(
        [](const dyn& root) { write_speck_points(root, std::cout); });
}
