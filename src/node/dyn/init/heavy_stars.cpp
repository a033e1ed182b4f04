//// heavy_stars: multiply the masses of an evenly spaced fraction of the top-level nodes of the
//// first snapshot, and write it to standard output. "mass_doubled" in each node's Log tells
//// whether it was chosen. The components of a chosen binary grow with it; no velocity changes.
////
//// Options:  -f fraction  of the nodes, from 0 to 1 [0.1]
////           -q factor    for their masses [2]
////           -l, -s value accepted, and without effect
////
//// Example:  gen_nodes -n 8 | heavy_stars -f 0.25

#include "node/dyn/models/mass_edits.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real fraction = 0.1;
    real factor = 2;

    program self(argc, argv, "f:l:q:s:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'f': fraction = option.as_real(); break;
        case 'q': factor = option.as_real(); break;
        }
    }
    if (fraction < 0 || fraction > 1) fatal_error("heavy_stars: Illegal doubling fraction");

    return self.filter_first<node>(
        [&](node& root) { double_chosen_masses(root, fraction, factor); });
}
