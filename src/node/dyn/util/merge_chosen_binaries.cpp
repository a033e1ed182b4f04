//// merge_chosen_binaries: replace some of the binaries of each snapshot by single particles at
//// their centres of mass, and write the snapshot to standard output. A binary is any top-level
//// node with daughters. The number merged goes to the error stream.
////
//// Options:  -c text      add a comment to each snapshot
////           -f fraction  of the binaries to merge; outside (0, 1] none is merged [1]
////           -o option    which ones [1]:
////                        -1  at random, with the same draws in every run
////                         0  evenly through the list, such as every fourth for -f 0.25
////                         k  the k-th block of the list, such as its second quarter for
////                            -o 2 -f 0.25
////                        below -1, none
////
//// Example:  gen_nodes -n 2 | attach_daughter -i 1 -j 3 | attach_daughter -i 1 -j 4 |
////           merge_chosen_binaries

#include "node/dyn/analysis/binary_edits.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real fraction = 1;
    int choice = 1;

    program self(argc, argv, "c:f:o:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'f': fraction = option.as_real(); break;
        case 'o': choice = option.as_int(); break;
        }
    }
    return self.filter<dyn>([&](dyn& root) { merge_chosen_binaries(root, fraction, choice); });
}
