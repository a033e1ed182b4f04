//// tree_print: print each snapshot on the error stream as an indented tree, with every
//// mass that is not exactly 1. It takes no options, and ignores any other arguments.
////
//// Example:  gen_nodes -n 2 | attach_daughter -i 1 -j 3 | tree_print

#include "node/tree_print.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    const program self(argc, argv);
    return self.for_each_snapshot<node>(
        [](const node& root) { print_tree_with_masses(root, std::cerr); });
}
