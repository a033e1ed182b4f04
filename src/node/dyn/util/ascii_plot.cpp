//// ascii_plot: for each snapshot, draw a random top-level node and its nearest neighbours in
//// characters on the error stream. The node is 0 and its neighbours are 1, 2, 3 and so on; X and
//// x are the members of a binary, and * marks a cell that holds several. A legend gives labels
//// and masses, and for up to five neighbours a table gives their distances, in N-body units.
////
//// Options:  -a axis    look along x (1), y (2) or z (3) [3]
////           -n number  of neighbours [5]
////           -s seed    random seed; 0 takes it from the clock [0]
////
//// Example:  gen_plummer -n 100 -i -s 1 | ascii_plot -s 2

#include "node/dyn/analysis/neighbourhood_plot.h"
#include "node/program.h"
#include "std/random.h"

using namespace quillon;

int main(int argc, char** argv)
{
    int axes = 3, neighbours = 5, seed = 0;

    program self(argc, argv, "a:n:s:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'a': axes = option.as_int(); break;
        case 'n': neighbours = option.as_int(); break;
        case 's': seed = option.as_int(); break;
        }
    }
    seed_random_between(seed);
    return self.for_each_snapshot<dyn>(
        [&](const dyn& root) { plot_random_neighbourhood(root, neighbours, axes); });
}
