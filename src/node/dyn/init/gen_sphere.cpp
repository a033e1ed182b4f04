//// gen_sphere: write to standard output a homogeneous sphere of equal masses, with velocities
//// spread evenly over a cube, in standard units: total mass 1, total energy -1/4 and virial ratio
//// 1/2, in the centre-of-mass frame. It is not in equilibrium.
////
//// Options:  -n number  of particles; required
////           -i         number the particles from 1 [off]
////           -u         leave the model unscaled: radius 1, velocity components up to 1 [off]
////           -s seed    random seed; 0 takes it from the clock [0]
////           -o         print the seed on the error stream [off]
////           -c text    add a comment to the snapshot
////
//// Example:  gen_sphere -n 100 -i -s 1

#include "node/dyn/models/generator.h"
#include "node/dyn/models/simple_models.h"

using namespace quillon;

int main(int argc, char** argv)
{
    generator_options options;
    program self(argc, argv, "c:in:os:u");
    while (const auto option = self.next_option()) options.read(option);
    if (!options.n)
        exit_with_message("gen_sphere: must specify the number # of particles with -n#");
    if (*options.n < 1) exit_with_message("gen_sphere: n < 1 not allowed");

    const tree<dyn> root = make_equal_particles(*options.n, options.numbered);
    options.start_model(self, *root);
    make_sphere(*root, options.unscaled);
    return self.finish_with(*root);
}
