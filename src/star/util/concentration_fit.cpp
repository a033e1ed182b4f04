//// concentration_fit: print the central potential W0 and the concentration c of the King model
//// that has a given ratio of two radii, on the error stream. Both are -1 for a ratio outside
//// the table.
////
//// Options:  -L, -l ratio  of the projected radii that hold 10% and 90% of the light, between
////                         0.0522 and 0.196; see projected_radii -t [0]
////           -R, -r ratio  of the core radius to the virial radius, between 0.006709 and 0.5078;
////                         overrides -L [0]
////
//// Example:  concentration_fit -L 0.1

#include "star/observe/king_fit.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real light_ratio = 0, core_ratio = 0;

    program_frame self(argc, argv, "L:l:R:r:", {.help_after_usage = false});
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'L':
        case 'l': light_ratio = option.as_real(); break;
        case 'R':
        case 'r': core_ratio = option.as_real(); break;
        }
    }
    if (core_ratio != 0)
        fitted_king_model(core_ratio, king_ratio::core_over_virial);
    else
        fitted_king_model(light_ratio, king_ratio::projected_r10_over_r90);
    return self.finish();
}
