//// gen_plummer: write to standard output a Plummer model star cluster of equal masses, in standard
//// units: total mass 1, total energy -1/4 and virial ratio 1/2, in the centre-of-mass frame.
////
//// Options:  -n number    of particles; required
////           -m fraction  cut the model off where it encloses this much of its mass,
////                        at most 1 [0.999, or no cut with -r]
////           -r radius    cut the model off here, in virial radii [no cut]
////           -i           number the particles from 1 [off]
////           -R           leave the particles in order of radius; a second -R undoes it
////                        [shuffled]
////           -u           leave the model unscaled: near standard units, but for the cut
////                        and the sampling noise [off]
////           -s seed      random seed; 0 takes it from the clock [0]
////           -o           print the seed on the error stream [off]
////           -c text      add a comment to the snapshot
////
//// Example:  gen_plummer -n 100 -i -s 1

#include "node/dyn/models/generator.h"
#include "node/dyn/models/plummer.h"

using namespace quillon;

int main(int argc, char** argv)
{
    generator_options options;
    std::optional<real> mass_cut;
    std::optional<real> radius_cut;
    bool shuffle = true;

    program self(argc, argv, "c:im:n:os:r:Ru");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'm': mass_cut = option.as_real(); break;
        case 'r': radius_cut = option.as_real(); break;
        case 'R': shuffle = !shuffle; break;
        default: options.read(option);
        }
    }
    const plummer_cut cut{.mass = mass_cut.value_or(radius_cut ? 1 : default_plummer_mass_cut),
                          .radius = radius_cut.value_or(very_large)};
    if (!options.n) exit_with_message("gen_plummer: specify the number # of particles with -n#");
    if (*options.n < 0) fatal_error("gen_plummer: n < 0 not allowed");
    if (cut.mass <= 0 || cut.mass > 1) fatal_error("gen_plummer: the mass cut must lie in (0,1]");
    if (cut.radius <= 0) fatal_error("gen_plummer: the radius cut must be above 0");

    const tree<dyn> root = make_equal_particles(*options.n, options.numbered);
    options.start_model(self, *root);
    if (root->has_daughters()) make_plummer(*root, cut, options.unscaled);
    if (shuffle) shuffle_particles(*root);
    return self.finish_with(*root);
}
