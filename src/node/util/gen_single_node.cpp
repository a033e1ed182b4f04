//// gen_single_node: write to standard output a tree of one node.
////
//// Options:  -c text  add a comment to the snapshot
////           -i       give the node the index 1 [no index]
////           -m mass  in any unit [1]
////
//// Example:  gen_single_node -i -m 3

#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    const tree<node> root = make_node<node>();

    program self(argc, argv, "c:im:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'i': root->set_index(1); break;
        case 'm': root->set_mass(option.as_real()); break;
        }
    }
    self.annotate(*root);
    return self.finish_with(*root);
}
