//// hist_findtype: find the binaries of a history file that pass through a given state. Reads
//// standard input. For each match it writes the binary's first record and the matching one to
//// standard output, with the -P star first; counts go to the error stream.
////
//// Options:  -P, -p name   type of one star: a long name (carbon_dwarf), a short one (cd), a
////                         group (ZAMS, early_giant, late_giant, helium_remnant, white_dwarf
////                         or wd, neutron_remnant, inert_remnant) or any [any]
////           -S, -s name   type of the other star [any]
////           -B name       detached, semi_detached, contact, merged or disrupted [detached]
////           -a, -A size   range of the semi-major axis, in solar radii [0, 1e300]
////           -m, -M mass   range of the mass of the -P star, in solar masses [0, 1e300]
////           -e, -E value  range of the eccentricity; -B disrupted sets -E to 2 [0, 1]
////           -q, -Q ratio  range of the mass of the -S star over that of the -P star [0, 1e300]
////           -f            every match, not just each binary's first; twice undoes it [off]
////           -t time       with equal -P and -S: only records less than this long after the
////                         type first appeared, in Myr [10000]
////           -v            also write every history in words, and count the mergers [off]
////           -R            write the whole history for a match [off]
////
//// A range holds its lower end but not its upper end. An input without a first record gives
//// status 255.
////
//// Example:  Duet -R -n 100 -m 1 -T 13500 -s 1 2> duet.log &&
////           hist_findtype -P white_dwarf -S ms -A 1000 < Duet.data

#include "star/history/selection.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    type_search search;
    selection& wanted = search.wanted;
    program_frame self(argc, argv, "P:p:S:s:B:A:a:M:m:E:e:Q:q:ft:vR");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'q': search.mass_ratio.low = option.as_real(); break;
        case 'Q': search.mass_ratio.high = option.as_real(); break;
        case 'f': wanted.first_match_only = !wanted.first_match_only; break;
        case 'R': search.whole_histories = true; break;
        default: wanted.take_option(option);
        }
    }
    if (wanted.type == binary_type::disrupted) wanted.eccentricity.high = 2;
    find_types(std::cin, search);
    return self.finish();
}
