//// hist_snapshot: count the binaries of a history file by their state at one time. Reads
//// standard input; the tables go to the error stream. In each, the heavier star gives the
//// column and the lighter one the row. A binary with a main-sequence star above the turn-off
//// mass is listed among the blue stragglers instead, under the type of the companion.
////
//// Options:  -t time  of the census, in Myr [0]
////           -N       give percentages of the binaries read; twice undoes it [off]
////
//// An input without a first record, or a history that ends before -t, gives status 255.
////
//// Example:  Duet -R -n 100 -m 1 -T 13500 -s 1 2> duet.log && hist_snapshot -t 5000 < Duet.data

#include "star/history/census_reports.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real time = 0;
    bool in_percent = false;
    program_frame self(argc, argv, "Nt:");
    while (const auto option = self.next_option()) {
        if (option == 't') time = option.as_real();
        if (option == 'N') in_percent = !in_percent;
    }
    report_census_at_time(std::cin, time, in_percent);
    return self.finish();
}
