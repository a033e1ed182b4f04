//// mass_histogram: print the mass function of each snapshot's leaves on the error stream.
//// Each line holds log10 of a bin's central mass, in the snapshot's unit, and log10 of
//// the fraction of leaves per unit mass, or "---" for an empty bin. Equal masses all
//// fall in a first bin of no width, whose density is "inf".
////
//// Options:  -b number  of bins, equally wide in log10 of the mass [25]
////           -v         also print the smallest, largest and mean mass [off]
////
//// Example:  gen_nodes -n 1000 | assign_masses -l 0.1 -u 10 -s 1 | mass_histogram -b 8

#include "node/masses.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    int bins = 25;
    bool verbose = false;

    program self(argc, argv, "b:v");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'b': bins = option.as_int(); break;
        case 'v': verbose = !verbose; break;
        }
    }
    return self.for_each_snapshot<node>(
        [&](const node& root) { print_mass_histogram(root, bins, verbose, std::cerr); });
}
