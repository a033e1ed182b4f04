//// shell_radii: measure the Lagrangian radii of each snapshot: the distances from the standard
//// centre, in N-body units, that hold given fractions of the mass. They go to the error stream
//// and into the root, as r_lagr, and the snapshot goes to standard output.
////
//// Options:  -c text    add a comment to each snapshot
////           -n number  of zones of equal mass, which have one radius fewer between them [4]
////           -s         the radii at 0.5, 1, 2, 5, 10, 25, 50, 75 and 90 per cent; overrides -n
////           -t         ten zones of equal mass; overrides -n and -s
////
//// From 29 zones up (fewer for large radii) the radii do not fit on a snapshot line, and are
//// only printed.
////
//// Example:  gen_plummer -n 1000 -s 1 | shell_radii -t > /dev/null

#include "node/dyn/analysis/mass_radii.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    int zones = 0;
    bool fixed_fractions = false, tenths = false;

    program self(argc, argv, "c:n:st");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'n': zones = option.as_int(); break;
        case 's': fixed_fractions = true; break;
        case 't': tenths = true; break;
        }
    }
    const auto measure = [&](dyn& root) {
        if (tenths) return compute_mass_radii_percentiles(root);
        if (fixed_fractions) return compute_general_mass_radii(root, 10, true);
        if (zones > 1) return compute_general_mass_radii(root, zones, false);
        return compute_mass_radii_quartiles(root);
    };
    return self.filter<dyn>([&](dyn& root) { print_mass_radii(measure(root)); });
}
