//// show_subtrees: write each top-level node that has daughters to standard output, as a
//// snapshot of its own.
////
//// Options:  -c text  add a comment to each snapshot
////
//// Example:  gen_nodes -n 2 | attach_daughter -i 1 -j 3 | show_subtrees

#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv, "c:");
    self.read_options();
    return self.for_each_snapshot<node>([&](node& root) {
        for (node& group : daughters(root)) {
            if (!group.has_daughters()) continue;
            self.annotate(group);
            put_particle_tree(std::cout, group);
        }
    });
}
