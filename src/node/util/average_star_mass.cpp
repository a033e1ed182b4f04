//// average_star_mass: write the mean mass of a power-law mass function to standard output.
////
//// Options:  -l, -L mass      lower limit, in any unit (required)
////           -u, -U mass      upper limit, in the same unit (required)
////           -e, -x exponent  of the power law dN/dm [-2.35]
////           -f factor        multiply the mean by this [1]
////           -v               also write the limits [off]
////
//// A limit that is missing or not above 0 ends the program with status 2.
////
//// Example:  average_star_mass -l 0.1 -u 100

#include <utility>

#include "std/mass_function.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real lower = 0, upper = 0, exponent = -2.35, factor = 1;
    bool verbose = false;

    program_frame self(argc, argv, "e:f:l:L:u:U:vx:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'L':
        case 'l': lower = option.as_real(); break;
        case 'U':
        case 'u': upper = option.as_real(); break;
        case 'e':
        case 'x': exponent = option.as_real(); break;
        case 'f': factor = option.as_real(); break;
        case 'v': verbose = true; break;
        }
    }
    if (lower <= 0 || upper <= 0)
        exit_with_message("error: average_star_mass: -l and -u must both be above 0", 2);
    if (lower > upper) std::swap(lower, upper);

    if (verbose) std::cout << "ml = " << lower << ", mu = " << upper << ", <m> = ";
    std::cout << factor * power_law_mean(lower, upper, exponent) << '\n';
    return self.finish();
}
