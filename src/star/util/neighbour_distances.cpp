//// neighbour_distances: for each leaf of each snapshot, write a line to standard output with its
//// index, the index of the nearest other leaf, and their distance in N-body units. Where the first
//// leaf has no index, the lines hold the distances alone. No snapshot is written.
////
//// Options:  -c text  a comment; it has no effect on the output
////
//// Example:  gen_plummer -n 8 -i -s 1 | neighbour_distances

#include "star/observe/neighbour_distances.h"

#include "node/dyn/models/flatten.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv, "c:");
    self.read_options();
    return self.for_each_snapshot<dyn>([](dyn& root) {
        flatten_tree(root);
        print_neighbour_distances(root, std::cout);
    });
}
