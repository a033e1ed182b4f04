//// encounter_rates_b: measure the cores of each snapshot's mass bins as encounter_rates does, but
//// with linear bins; then give the last snapshot's total encounter rate, and a crude model of
//// how mergers would change its mass function. Everything goes to the error stream.
////
//// Options:  -n bins    at least 2 [10]
////           -N passes  the model takes one step fewer than this [1]
////           -T time    of a step, in Myr [0]
////           -M         every bin reaches up to the highest mass [off]
////           -m         every bin reaches down to the lowest mass [off]
////           -v         brief reports, with cores and times in N-body units [off]
////           -e, -o     no effect
////
//// A switch given twice is undone. The snapshots need unit scales. All bins but the last divide
//// 0.1 to 1000 solar masses, and the last lies above that. The model gives every star of bin k
//// a mass of k times 999.9 solar masses over the number of bins, and starts from the stars in
//// each bin's core or, without a core, from the cube root of the bin's count.
////
//// Example:  gen_nodes -n 500 | assign_masses -F Kroupa -l 0.1 -u 20 -m 1 -s 1 |
////           gen_king -w 5 -s 1 | attach_stars -M 250 -R 1 | encounter_rates_b -n 1000 -N 3 -T 100

#include "node/dyn/analysis/encounter_reports.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    mass_binning binning{.highest_mass = 1000, .logarithmic = false, .rate_label = "rate"};
    int steps = 0;
    real dt = 0;
    program self(argc, argv, "N:n:MmeoT:v", {.help_after_usage = false});
    while (const auto option = self.next_option()) {
        if (option == 'N') steps = std::max(option.as_int(), 1) - 1;
        if (option == 'T') dt = option.as_real();
        binning.take_option(option);
    }

    bin_table table = measure_bins(*self.require_snapshot<dyn>(), binning);
    while (const auto root = get_particle_tree<dyn>(std::cin)) table = measure_bins(*root, binning);
    report_merger_outlook(table, binning, steps, dt);
    return self.finish();
}
