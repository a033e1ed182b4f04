//// zone_table: divide the bound top-level nodes of each snapshot into zones as zone_report
//// does, and print a row for each on the error stream: its number, outer radius, number of
//// stars, mean mass, number density, mass density, rms speed, anisotropy (0 if isotropic, 1 if
//// radial) and ratio of mass to light (-1 without light). A row of zeros ends the table. The
//// units in its heading hold only with -s.
////
//// Options:  -a axis    project along x (0), y (1) or z (2) first [no projection]
////           -N number  of zones [50]
////           -B 1       eight zones, out to 2, 5, 10, 20, 30, 50, 70 and 90 per cent [0: equal]
////           -C shares  of the number of stars (0), the mass (1) or the light (2) [1]
////           -S key     sort by distance (0), mass (1) or light (2); it stands as the radius [0]
////           -l limit   leave out what is fainter than this, in solar luminosities [0]
////           -s         print in parsec, solar masses and km/s; needs unit scales [N-body units]
////           -n         find the density centre even if the snapshot holds one [off]
////           -o         write each snapshot to standard output, projected if -a is given [off]
////           -c text    add a comment to each snapshot
////           -v         has no effect
////
//// Example:  gen_plummer -n 1000 -s 1 | attach_stars -M 1000 -R 2 | zone_table -N 10 -s

#include "star/observe/zone_program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    const zone_options defaults{.reducer = zone_reducer::table, .zones = 50};
    program self(argc, argv, "a:B:C:c:l:N:noS:sv", zone_frame_style(defaults.reducer));
    return run_zone_reducer(self, defaults);
}
