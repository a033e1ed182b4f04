//// hist_birthrate: how often binaries enter each state. Reads a history file from standard
//// input and counts every change of state up to the census time, weighted by the birth rate
//// at the time since that change. The tables go to the error stream; in each, star 1 gives
//// the column and star 2 the row.
////
//// Options:  -t time    of the census, in Myr [0]
////           -x time    over which the birth rate falls by a factor e with age, in Myr;
////                      0 for a constant rate [0]
////           -c factor  the birth rate at age 0 [1]
////           -N total   scale the entries to add up to this [no scaling]
////           -S         no effect
////
//// An input without a first record, or a history that ends before -t, gives status 255.
////
//// Example:  Duet -R -n 100 -m 1 -T 13500 -s 1 2> duet.log &&
////           hist_birthrate -t 10000 -N 100 < Duet.data

#include "star/history/census_reports.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    weighted_census_request request;
    program_frame self(argc, argv, "N:St:x:c:", {.comment_letter = '\0'});
    while (const auto option = self.next_option()) request.take_option(option);
    report_birthrates(std::cin, request);
    return self.finish();
}
