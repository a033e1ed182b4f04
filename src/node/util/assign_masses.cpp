//// assign_masses: give each top-level node of the first snapshot a mass drawn from an
//// initial mass function, and write the snapshot to standard output. Where the
//// snapshot has no mass scale yet, it becomes 1 over the root's final mass.
////
//// Options:  -F name      Equal_Mass, Power_Law, Miller_Scalo, Scalo, Kroupa or
////                        GdeMarchi; overrides -f
////           -f number    the same by number, from 0 to 5 [1, Power_Law]
////           -l, -L mass  lower limit, in solar masses [1]
////           -u, -U mass  upper limit, in solar masses [1]
////           -e, -E, -x, -X exponent
////                        of the power law dN/dm [-2.35]
////           -m, -M mass  rescale the masses to this total [no rescaling]
////           -i           renumber the nodes by mass, heaviest first [off]
////           -s seed      random seed; 0 takes it from the clock [0]
////
//// An unknown name after -F ends the program with status 255.
////
//// Example:  gen_nodes -n 100 | assign_masses -F Kroupa -l 0.1 -u 20 -s 1

#include "node/masses.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    mass_assignment wanted;
    std::optional<mass_function_kind> named_kind;
    int seed = 0;

    program self(argc, argv, "E:e:iF:f:L:l:M:m:s:U:u:X:x:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'F': named_kind = mass_function_from_name(option.as_text()); break;
        case 'f': wanted.kind = mass_function_kind{option.as_int()}; break;
        case 'L':
        case 'l': wanted.lower = option.as_real(); break;
        case 'U':
        case 'u': wanted.upper = option.as_real(); break;
        case 'E':
        case 'e':
        case 'X':
        case 'x': wanted.exponent = option.as_real(); break;
        case 'M':
        case 'm': wanted.total_mass = option.as_real(); break;
        case 'i': wanted.renumber_by_mass = true; break;
        case 's': seed = option.as_int(); break;
        }
    }
    if (named_kind) wanted.kind = *named_kind;
    if (wanted.lower <= 0 || wanted.lower > wanted.upper)
        fatal_error("assign_masses: Illegal mass limits");

    return self.filter_first<node>([&](node& root) {
        seed_and_record(root, seed);
        assign_masses(root, wanted);
    });
}
