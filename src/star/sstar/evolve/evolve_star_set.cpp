//// evolve_star_set: evolve the star of every leaf of the first snapshot, each by itself, and write
//// the snapshot to standard output. A leaf without a star gets a new main-sequence star, for which
//// the snapshot needs a mass scale (see attach_stars). No star is taken back to an earlier time.
////
//// Options:  -t time     final time, in Myr, at most 1e9; node masses stay as they are [100]
////                       0:        a random age within each star's main-sequence lifetime
////                       negative: a random age up to this size, with the clock set back to 0
////                       With a random age, each node gets its star's new mass.
////           -n number   output times for each star, for a positive -t [1]
////           -s seed     random seed; 0 takes it from the clock [0]
////           -M, -N, -r, -T any
////                       accepted and not used
////
//// The tracks go to the error stream, and the record of each remnant is appended to binev.data.
//// A leaf whose mass in solar masses is not positive ends the program with status 255.
////
//// Example:  gen_nodes -n 5 | assign_masses -l 1 -u 20 -s 1 | attach_stars -R 1 |
////           evolve_star_set -t 1000 -s 1

#include "node/program.h"
#include "star/sstar/attach.h"
#include "star/sstar/life_reports.h"
#include "std/random.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real end_time = 100;
    int outputs = 1;
    int seed = 0;

    program self(argc, argv, "M:N:n:r:s:t:T:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 't': end_time = option.as_real(); break;
        case 'n': outputs = option.as_int(); break;
        case 's': seed = option.as_int(); break;
        }
    }
    if (outputs < 1) fatal_error("evolve_star_set: -n must be at least 1");
    seed_random_between(seed);

    return self.filter_first<node>([&](node& root) {
        attach_stars_verbosely(root, stellar_type::main_sequence);
        evolve_star_set(root, end_time, outputs);
    });
}
