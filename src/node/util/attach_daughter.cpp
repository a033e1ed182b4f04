//// attach_daughter: add a youngest daughter to a node of the first snapshot, and write
//// the snapshot to standard output. The masses of the other nodes stay as they are.
////
//// Options:  -c text   add a comment to the snapshot
////           -e        also print the tree on the error stream [off]
////           -i index  of the parent [the root]
////           -j index  of the new node [none]
////           -m mass   of the new node, in the snapshot's unit [1]
////
//// Example:  gen_nodes -n 2 | attach_daughter -i 1 -j 3 -m 0.25 -e

#include "node/program.h"
#include "node/tree_edit.h"
#include "node/tree_print.h"
#include "node/tree_search.h"

using namespace quillon;

int main(int argc, char** argv)
{
    tree<node> daughter = make_node<node>();
    std::optional<int> parent_index;
    bool print_tree = false;

    program self(argc, argv, "c:ei:j:m:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'e': print_tree = true; break;
        case 'i': parent_index = option.as_int(); break;
        case 'j': daughter->set_index(option.as_int()); break;
        case 'm': daughter->set_mass(option.as_real()); break;
        }
    }

    const tree<node> root = get_particle_tree<node>(std::cin);
    if (!root) fatal_error("attach_daughter: no input nodes provided");
    node* const parent = parent_index ? find_node_by_index(*parent_index, *root) : root.get();
    if (!parent) fatal_error("attach_daughter: no such parent");

    check_nesting_depth(node_depth(*parent) + 1);
    daughter_appender(*parent).append(std::move(daughter));
    if (print_tree) print_tree_with_masses(*root, std::cerr);
    self.annotate(*root);
    return self.finish_with(*root);
}
