//// encounter_rates: estimate how often the stars of each snapshot collide, by mass. It measures
//// the core of the cluster and of each mass bin with more than 6 stars, lists the encounters per
//// Myr of every pair of bins (two numbers, mean masses, stars in the core, rate), and gives
//// their distribution over speeds up to 40 km/s. Everything goes to the error stream.
////
//// Options:  -n bins    at least 2 [10]
////           -r factor  on the stars' radii, in the distribution of speeds only [1]
////           -M         every bin reaches up to the highest mass [off]
////           -m         every bin reaches down to the lowest mass [off]
////           -v         brief reports, with cores and times in N-body units [off]
////           -e, -o     no effect
////
//// A switch given twice is undone. The snapshots need unit scales; stellar radii come from
//// their Star chapters and count as 0.32 solar radii at least. All bins but the last divide 0.1
//// to 100 solar masses logarithmically, and the last lies above that; a star on an edge counts
//// in both bins. A bin without a core is taken to have, in the cluster's core, its number of
//// stars times that core's radius in parsec. Each snapshot's speeds are added to the scaled
//// distribution of the one before.
////
//// Example:  gen_nodes -n 500 | assign_masses -F Kroupa -l 0.1 -u 20 -m 1 -s 1 |
////           gen_king -w 5 -s 1 | attach_stars -M 250 -R 1 | encounter_rates

#include "node/dyn/analysis/encounter_reports.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    mass_binning binning;
    real radius_factor = 1;
    program self(argc, argv, "n:Mmeor:v", {.help_after_usage = false});
    while (const auto option = self.next_option()) {
        if (option == 'r') radius_factor = option.as_real();
        binning.take_option(option);
    }
    if (radius_factor <= 0) fatal_error("the factor on the radii must be above 0");

    speed_distribution speeds(radius_factor);
    return self.for_each_snapshot<dyn>(
        [&](const dyn& root) { report_encounter_rates(root, binning, &speeds); });
}
