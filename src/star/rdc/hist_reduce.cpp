//// hist_reduce: select records of a history file by type, mass and orbit, or take a census.
//// Reads standard input. For each match it writes the binary's first record and the matching
//// one to standard output; counts and tables go to the error stream. Without -P or -S nothing
//// is selected. In the records written, each star's last column is its radius: 1e6 if it
//// overflows its Roche lobe, and negated after a merger or a disruption.
////
//// Options:  -P, -p name   type of one star: a long name (carbon_dwarf), a short one (cd), a
////                         group (ZAMS, early_giant, late_giant, helium_remnant, white_dwarf
////                         or wd, neutron_remnant, inert_remnant) or any [any]
////           -S, -s name   type of the other star [any]
////           -B name       detached, semi_detached, contact, merged or disrupted [detached]
////           -a, -A size   range of the semi-major axis, in solar radii [0, 1e300]
////           -m, -M mass   range of the mass of the -P star, in solar masses [0, 1e300]
////           -e, -E value  range of the eccentricity; raise -E for disrupted binaries [0, 1]
////           -f            only the first match of each binary [off]
////           -t time       with equal -P and -S: only records less than this long after the
////                         type first appeared, in Myr [10000]
////           -v            also write every history in words, and count the mergers [off]
////           -R            also copy every record to the error stream [off]
////           -T time       instead of selecting, count the binaries at this time, in Myr, as
////                         hist_snapshot does; histories that end earlier are skipped [none]
////           -c text       no effect
////
//// A range holds its lower end but not its upper end. An input without a first record gives
//// status 255.
////
//// Example:  Duet -R -n 100 -m 1 -T 13500 -s 1 2> duet.log &&
////           hist_reduce -P ms -S white_dwarf -f < Duet.data

#include "star/history/selection.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    reduction_request request;
    program_frame self(argc, argv, "P:p:S:s:B:A:a:M:m:E:e:fc:t:vRT:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'f': request.wanted.first_match_only = true; break;
        case 'R': request.list_records = true; break;
        case 'T': request.census_time = option.as_real(); break;
        default: request.wanted.take_option(option);
        }
    }
    reduce_histories(std::cin, request);
    return self.finish();
}
