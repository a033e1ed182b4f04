//// zone_report: divide the bound top-level nodes of each snapshot into zones about the density
//// centre, and print each zone's number, outer radius and one property on the error stream.
//// Stellar masses, light and types are those that attach_stars wrote; a binary counts as one
//// object with the mass and light of its stars.
////
//// Options:  -O output  0  velocity anisotropy   3  stellar types   6  mean mass          [0]
////                      1  rms speed             4  total mass      7  number density
////                      2  number of stars       5  mass to light   8  mass density
////           -N number  of zones [10]
////           -B 1       eight zones, out to 2, 5, 10, 20, 30, 50, 70 and 90 per cent [0: equal]
////           -C shares  of the number of stars (0), the mass (1) or the light (2) [1]
////           -S key     sort by distance (0) or by mass (1), which then stands as the radius [0]
////           -l limit   leave out what is fainter than this, in solar luminosities [0]
////           -s         print in parsec, solar masses and km/s; needs unit scales [N-body units]
////           -v         give output 0 a heading and labels [off]
////           -n         find the density centre even if the snapshot holds one, of whatever time;
////                      finding it also lists the escapers: index, mass, distance and speed [off]
////           -o         write each snapshot to standard output, with its zone radii and, if the
////                      centre was found, with the densities and the core [off]
////           -c text    add a comment to each snapshot
////
//// The star on a zone's radius belongs to the next zone, so the outermost star is in none. The
//// columns of output 3 are main sequence, early giant, late giant, helium star, white dwarf,
//// neutron star, black hole and other; binaries are in none. Densities take each zone as a
//// thin shell on its inner radius, so those of wide zones are too high. A cluster that moves
//// as a whole counts as unbound: run shift_to_mass_center first. Speeds are relative to the
//// density centre only when the snapshot held none and -n is not given; otherwise they are
//// taken as they are stored.
////
//// Example:  gen_plummer -n 1000 -s 1 | zone_report -O 1

#include "star/observe/zone_program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    const zone_options defaults{.reducer = zone_reducer::report, .zones = 10};
    program self(argc, argv, "B:C:c:l:N:noO:S:sv", zone_frame_style(defaults.reducer));
    return run_zone_reducer(self, defaults);
}
