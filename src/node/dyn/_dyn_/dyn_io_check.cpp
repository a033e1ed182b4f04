//// dyn_io_check: test the reader and the writer of integrated particles. Copies each snapshot to
//// standard output, between two headings, and prints its outline on the error stream.
////
//// Options:  none
////
//// Example:  gen_plummer -n 2 -i -s 1 | dyn_io_check

#include "node/dyn/_dyn_/_dyn_.h"
#include "node/program.h"
#include "node/tree_print.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv);
    self.read_options();
    while (const tree<_dyn_> root = get_particle_tree<_dyn_>(std::cin)) {
        std::cout << "TESTING put__dyn_:\n";
        put_particle_tree(std::cout, *root);
        std::cout << "TESTING pp2()   :\n" << std::flush;
        print_tree_outline(*root, std::cerr);
    }
    std::cerr << "Normal exit\n";
    return self.finish();
}
