//// hist_reorder: join the records of a history file that have the same label for star 1 into
//// one history, under the number of the first of them. Reads standard input and writes the
//// joined histories to standard output; counts go to the error stream. A later history whose
//// number is -1 gets its place in the list as its number. Duet labels every star 1 "1a", so its
//// files come out as a single history.
////
//// Options:  -T time  an end time in Myr, which is only printed [none]
////
//// An input without a first record gives status 255.
////
//// Example:  Duet -M 2 -m 1.5 -a 200 -e 0 -T 13500 2> duet.log && hist_reorder < Duet.data

#include "star/history/reorder.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    std::optional<real> end_time;
    program_frame self(argc, argv, "T:");
    while (const auto option = self.next_option()) end_time = option.as_real();
    reorder_histories(std::cin, end_time);
    return self.finish();
}
