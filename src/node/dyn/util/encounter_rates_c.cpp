//// encounter_rates_c: estimate how often the stars of each snapshot collide, by mass. It is
//// encounter_rates without the distribution of speeds; that program's help describes the bins
//// and the report, which goes to the error stream. The snapshots need unit scales.
////
//// Options:  -n bins    at least 2; the last lies above 100 solar masses [10]
////           -M         every bin reaches up to the highest mass [off]
////           -m         every bin reaches down to the lowest mass [off]
////           -v         brief reports, with cores and times in N-body units [off]
////           -e, -o     no effect
////
//// A switch given twice is undone.
////
//// Example:  gen_nodes -n 500 | assign_masses -F Kroupa -l 0.1 -u 20 -m 1 -s 1 |
////           gen_king -w 5 -s 1 | attach_stars -M 250 -R 1 | encounter_rates_c

#include "node/dyn/analysis/encounter_reports.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    mass_binning binning;
    program self(argc, argv, "n:Mmeov", {.help_after_usage = false});
    while (const auto option = self.next_option()) binning.take_option(option);
    return self.for_each_snapshot<dyn>(
        [&](const dyn& root) { report_encounter_rates(root, binning); });
}
