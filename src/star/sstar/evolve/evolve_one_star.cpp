//// evolve_one_star: evolve one star and print its life on the error stream: each change of type,
//// the star's record as it enters each phase and at each output time, and a last summary line.
////
//// A record holds the type number and six flags, then: identity, time, relative age [Myr],
//// relative, total and core mass [Msun], radius, effective radius [Rsun], log T [K], log L [Lsun],
//// bolometric correction, visual magnitude, speed [km/s], log B [G] and rotation period [s].
////
//// Options:  -M mass     mass of the star, in solar masses, from 1e-12 to 1e6, or to any finite
////                       mass for a black hole [10]
////           -t time     final time, in Myr, at most 1e9 [100]
////           -n number   output times [1]
////           -s type     stellar type at the start, such as helium_star [main_sequence]
////           -S seed     random seed; 0 takes it from the clock [0]
////           -R radius   N-body length unit, in pc [100]
////           -T time     N-body time unit, in Myr [1]
////           -c text     accepted and not used
////
//// The record of a remnant is appended to binev.data. Without any option the program only prints
//// its usage, and ends with status 1.
////
//// Example:  evolve_one_star -M 15 -t 20

#include "node/program.h"
#include "node/tree_edit.h"
#include "star/sstar/attach.h"
#include "star/sstar/life_reports.h"
#include "star/sstar/physical_units.h"
#include "std/random.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real mass_unit = 10, length_unit = 100, time_unit = 1;
    real end_time = 100;
    int outputs = 1;
    int seed = 0;
    stellar_type type = stellar_type::main_sequence;

    program self(argc, argv, "n:M:R:T:t:S:s:c:");
    if (argc == 1)
        exit_with_message(R"(usage: evolve_one_star -M # -R # -T # -t # -S # -s # [-c ".."])");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'M': mass_unit = option.as_real(); break;
        case 'R': length_unit = option.as_real(); break;
        case 'T': time_unit = option.as_real(); break;
        case 't': end_time = option.as_real(); break;
        case 'n': outputs = option.as_int(); break;
        case 'S': seed = option.as_int(); break;
        case 's': type = require_stellar_type(option.as_text()); break;
        }
    }
    if (outputs < 1) fatal_error("evolve_one_star: -n must be at least 1");
    if (end_time < 0) fatal_error("evolve_one_star: -t must not be negative");
    seed_random_between(seed);
    set_checked_star_scales(mass_unit, length_unit, time_unit);

    const tree<node> root = build_flat_tree<node>(1);
    attach_stars_verbosely(*root, type);
    print_life_of_star(*root->get_first_daughter(), end_time, outputs);
    return self.finish();
}
