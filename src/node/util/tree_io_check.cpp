//// tree_io_check: test the snapshot reader and writer. Copies each snapshot to standard
//// output and prints its outline on the error stream, and "Normal exit" at the end.
//// It takes no options, and ignores any other arguments.
////
//// Example:  gen_nodes -n 2 | tree_io_check

#include "node/program.h"
#include "node/tree_print.h"

using namespace quillon;

int main(int argc, char** argv)
{
    const program self(argc, argv);
    while (const tree<node> root = get_particle_tree<node>(std::cin)) {
        self.annotate(*root);
        put_particle_tree(std::cout, *root);
        print_tree_outline(*root, std::cerr);
    }
    std::cerr << "Normal exit\n";
    return self.finish();
}
