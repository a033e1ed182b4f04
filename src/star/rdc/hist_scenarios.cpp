//// hist_scenarios: group the binaries of a history file by the states that they pass through,
//// and count each scenario. Reads standard input; the list goes to the error stream. A state is
//// written (ms,ms) if detached, with a square bracket beside a star that fills its Roche lobe,
//// {ms} if merged and )ns,ms( if disrupted.
////
//// Options:  -T time  an end time in Myr, which is only printed [none]
////
//// An input without a first record gives status 255.
////
//// Example:  Duet -R -n 100 -m 1 -T 13500 -s 1 2> duet.log && hist_scenarios < Duet.data

#include "star/history/scenarios.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    std::optional<real> end_time;
    program_frame self(argc, argv, "T:");
    while (const auto option = self.next_option()) end_time = option.as_real();
    report_scenarios(std::cin, end_time);
    return self.finish();
}
