//// hist_supernovae: count the stars of a history file that become neutron stars or black holes,
//// by the kind of supernova: Ia from a white dwarf, Ib from a helium giant, Ic from a hyper
//// giant, II from a super giant or a Thorne-Zytkow object. Reads standard input; the table goes
//// to the error stream. A star 1 that merges into a neutron star or a black hole counts as if it
//// had become one.
////
//// Options:  -N        give percentages; twice undoes it [off]
////           -t value  no effect
////
//// An input without a first record, or without any supernova, gives status 255.
////
//// Example:  Duet -R -n 100 -m 10 -T 100 -s 1 2> duet.log && hist_supernovae < Duet.data

#include "star/history/supernovae.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    bool in_percent = false;
    program_frame self(argc, argv, "Nt:");
    while (const auto option = self.next_option())
        if (option == 'N') in_percent = !in_percent;
    report_supernovae(std::cin, in_percent);
    return self.finish();
}
