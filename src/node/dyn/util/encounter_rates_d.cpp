//// encounter_rates_d: a crude model of how mergers change a power-law mass function. It reads
//// nothing, and writes to the error stream the encounter rate, summed over the steps so far, and
//// the old and new mass function per initial star.
////
//// Options:  -n bins      of the initial population, at least 2; the time grows as the square
////                        of this [10000]
////           -m, -M mass  lowest and highest, in solar masses [0.1, 100]
////           -x exponent  dN/dm falls with this power of the mass [2.35]
////           -r radius    of the core, in parsec [0.1]
////           -v speed     of a star of one solar mass, in km/s [10]
////           -T time      of a step, in Myr [1]
////           -N steps     [1]
////
//// The heaviest initial bin holds one star. A star of mass m has the radius m^-1.7 and a speed
//// in proportion to m^-0.5. Bins i and j merge into bin i + j, which conserves mass only for
//// -m 0. In a step the lighter pairs merge first, for as long as their bins have stars left; with
//// the defaults, that empties some of the lightest bins.
////
//// Example:  encounter_rates_d -n 100 -N 3

#include "node/dyn/analysis/merger_model.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    power_law_population model;
    int steps = 1;
    real dt = 1;
    program_frame self(argc, argv, "N:n:M:m:T:x:r:v:", {.help_after_usage = false});
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'n': model.bins = option.as_int(); break;
        case 'm': model.lowest_mass = option.as_real(); break;
        case 'M': model.highest_mass = option.as_real(); break;
        case 'x': model.exponent = option.as_real(); break;
        case 'r': model.core_radius = option.as_real(); break;
        case 'v': model.speed = option.as_real(); break;
        case 'T': dt = option.as_real(); break;
        case 'N': steps = option.as_int(); break;
        }
    }
    report_mergers_in(model, steps, dt);
    return self.finish();
}
