//// gen_nodes: write to standard output a flat tree of numbered nodes of equal mass.
////
//// Options:  -m mass    total mass, in any unit [1]
////           -n number  of nodes [1]
////
//// Example:  gen_nodes -n 4 -m 2

#include "node/program.h"
#include "node/tree_edit.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real total_mass = 1;
    int n = 1;

    program self(argc, argv, "m:n:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'm': total_mass = option.as_real(); break;
        case 'n': n = option.as_int(); break;
        }
    }
    if (total_mass <= 0) fatal_error("gen_nodes: M > 0 required!");
    if (n < 1) fatal_error("gen_nodes: N > 0 required!");

    const tree<node> root = build_flat_tree<node>(n);
    root->set_mass(total_mass);
    for (node& daughter : daughters(*root)) daughter.set_mass(total_mass / n);
    self.annotate(*root);
    return self.finish_with(*root);
}
