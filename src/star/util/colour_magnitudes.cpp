//// colour_magnitudes: print absolute U, B, V, R and I magnitudes on the error stream,
//// for one or two stars given by the options, or else for the stars of each snapshot.
////
//// For a snapshot there is a line for each single star and each binary or larger group:
////     type  members  mass [Msun]  x y z [pc from the centre]  U B V R I
//// A single star has 0 members, and a group the type 21. Particles without a star are
//// taken for zero-age stars. A magnitude of 1e+300 means no light. The record of each
//// remnant is appended to binev.data.
////
//// Options:  -L, -l  luminosity of the first and the second star, in Lsun [none]
////           -T, -t  their effective temperatures, in kelvin [none]
////           -M, -m  their masses, in Msun [1]
////           -v      also write each snapshot to standard output [off]
////
//// Example:  colour_magnitudes -L 1 -T 5770 -l 25 -t 9900 -m 2

#include "node/program.h"
#include "star/observe/magnitudes.h"
#include "star/observe/stand_in_scales.h"
#include "star/sstar/attach.h"

using namespace quillon;

namespace {

void print_catalogue(dyn& root)
{
    const stand_in_scales units;
    const real time = dyn::get_system_time();
    std::cerr << "Time = " << time << " (" << time_nbody_to_myr(time) << " [Myr])\n";
    attach_stars_to_tree(root, 0, stellar_type::main_sequence);
    dyn::set_use_sstar(true);
    put_ubvri(root);
}

}  // namespace

int main(int argc, char** argv)
{
    photosphere primary{.mass = 1}, secondary{.mass = 1};
    bool pass_on = false;

    program self(argc, argv, "M:m:T:t:L:l:v");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'L': primary.luminosity = option.as_real(); break;
        case 'l': secondary.luminosity = option.as_real(); break;
        case 'T': primary.temperature = option.as_real(); break;
        case 't': secondary.temperature = option.as_real(); break;
        case 'M': primary.mass = option.as_real(); break;
        case 'm': secondary.mass = option.as_real(); break;
        case 'v': pass_on = true; break;
        }
    }

    if (primary.luminosity > 0 || primary.temperature > 0) {
        if ((primary.shines() && primary.mass <= 0) || (secondary.shines() && secondary.mass <= 0))
            fatal_error("colour_magnitudes: a star's mass must be positive");
        if (!primary.shines()) print_warning("colour_magnitudes: the first star needs -L and -T");
        print_given_stars(primary, secondary);
        return self.finish();
    }
    return self.for_each_snapshot<dyn>([&](dyn& root) {
        print_catalogue(root);
        self.annotate(root);
        if (pass_on) put_particle_tree(std::cout, root);
    });
}
