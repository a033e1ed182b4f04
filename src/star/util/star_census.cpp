//// star_census: report on the stars of each snapshot, on the error stream: the light
//// profile and the King model that fits it, the luminosity and mass functions, the
//// heaviest stars, the stellar types, and the special and the compact stars. After
//// shell_radii, mass, light and types are given for each Lagrangian zone.
////
//// A snapshot whose first star has no stellar type gets no report; see attach_stars.
//// The mass function counts the particles' masses, not their stars', so it does not age.
//// The record of each remnant is appended to binev.data.
////
//// Options:  -o                  also write each snapshot to standard output [off]
////           -b, -e, -n, -s, -t  accepted and ignored
////
//// Example:  gen_king -n 500 -w 5 -s 1 | assign_masses -l 0.5 -u 30 -m 1 -s 1 |
////           attach_stars -M 750 -R 1 | evolve_star_set -t 50 2> tracks | shell_radii |
////           star_census

#include "node/program.h"
#include "star/observe/stand_in_scales.h"
#include "star/observe/stellar_content.h"

using namespace quillon;

int main(int argc, char** argv)
{
    bool pass_on = false;

    program self(argc, argv, "bneost", {.help_after_usage = false});
    while (const auto option = self.next_option())
        if (option == 'o') pass_on = !pass_on;

    long reports = 0;
    return self.for_each_snapshot<dyn>([&](dyn& root) {
        if (has_recorded_stars(root)) {
            const stand_in_scales units;
            revive_stars(root);
            if (reports++ > 0) std::cerr << '\n';
            print_stellar_content(root);
        }
        if (pass_on) put_particle_tree(std::cout, root);
    });
}
