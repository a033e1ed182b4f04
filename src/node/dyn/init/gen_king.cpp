//// gen_king: write to standard output a King (1966) model star cluster, in its centre-of-mass
//// frame and with total energy -1/4 and virial ratio 1/2. A summary goes to the error stream.
////
//// Options:  -w depth   central depth of the potential, W0, at most 16; required
////           -n number  of new particles, each of mass 1/n [none: place the top-level nodes
////                      of the snapshot on standard input, keeping their masses]
////           -b beta    end the model where the depth is beta W0; below 1 [0]
////           -i         number the new particles from 1 [off]
////           -u         leave the model unscaled: the core radius is 1, and the speeds
////                      are those of a total mass of 1 [off]
////           -s seed    random seed; 0 takes it from the clock [0]
////           -o         print the seed on the error stream [off]
////           -c text    add a comment to the snapshot
////           -T mode    print a table on the error stream, and write no snapshot [0]
////                      1  the profile in the model's own units
////                      2  the profile in units of the total mass and the virial radius
////                      3  the speeds drawn at some radii, beside those of the model
////
//// A line of the profile holds the number of the shell; log10 of radius, density, depth and mean
//// square speed; those four themselves; and the enclosed mass. A negative beta takes the depth
//// below 0, where its logarithm is printed as nan.
////
//// Masses from a snapshot are not rescaled. If they add up to M, the virial radius is M^2: give
//// them a total of 1 for standard units.
////
//// Example:  gen_king -n 100 -w 7 -i -s 1

#include "node/dyn/models/generator.h"
#include "node/dyn/models/king_model.h"
#include "node/tree_search.h"

using namespace quillon;

namespace {

enum class test_mode { none, raw_profile, scaled_profile, speeds };

tree<dyn> get_particles(const generator_options& options)
{
    if (options.n) {
        if (*options.n < 1) fatal_error("gen_king: n > 0 required");
        return make_equal_particles(*options.n, options.numbered);
    }
    tree<dyn> root = get_particle_tree<dyn>(std::cin);
    if (!root) fatal_error("gen_king: n > 0 required, or a snapshot on standard input");
    if (!root->has_daughters()) fatal_error("gen_king: n > 0 required");
    std::cerr << "gen_king: read " << count_leaves(*root) << " masses from input snapshot with\n";
    return root;
}

}  // namespace

int main(int argc, char** argv)
{
    generator_options options;
    std::optional<real> w0;
    real beta = 0;
    test_mode test = test_mode::none;

    program self(argc, argv, "b:c:in:os:T:uw:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'w': w0 = option.as_real(); break;
        case 'b': beta = option.as_real(); break;
        case 'T': test = test_mode{option.as_int()}; break;
        default: options.read(option);
        }
    }
    if (!w0) exit_with_message("gen_king: please specify the dimensionless depth with -w #");
    if (beta >= 1) exit_with_message("gen_king: beta < 1 required");

    const tree<dyn> root = get_particles(options);
    options.start_model(self, *root);

    const king_profile profile = integrate_king_profile(*w0, beta);
    if (test != test_mode::raw_profile) print_king_summary(profile);
    switch (test) {
    case test_mode::raw_profile: dump_king_profile(profile, false); return self.finish();
    case test_mode::scaled_profile: dump_king_profile(profile, true); return self.finish();
    case test_mode::speeds: print_king_speed_test(profile); return self.finish();
    default: break;
    }

    const real mass = options.n ? 1 : prepare_for_new_model(*root, "gen_king");
    build_king_model(*root, profile, mass, options.unscaled);
    return self.finish_with(*root);
}
