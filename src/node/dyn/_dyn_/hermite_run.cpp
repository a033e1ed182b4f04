//// hermite_run: integrate the first snapshot with the fourth-order Hermite scheme, direct
//// summation and block time steps. Snapshots go to standard output; the time, the number of steps
//// and the kinetic, potential and total energy with its relative drift go to the error stream.
////
//// The run starts at the root's t, or at the system time if the root has none. The tree must be
//// flat (see merge_chosen_binaries). External fields are ignored, and stars do not evolve.
//// Steps are powers of two, and each particle is written at its own time: all are at the same time
//// only if -d is a power of two and -t and -D are multiples of it.
////
//// Options:  -a eta     accuracy of the steps; the error goes as its fourth power [0.05]
////           -c text    add a comment to the snapshot
////           -C number  has no effect
////           -d time    between energy reports, and the longest step, in N-body units [0.25]
////           -D time    between snapshots [the length of the run]
////           -e length  of the softening, in N-body units; with 0, a collision is an error [0.05]
////           -q         do not report the defaults that are used
////           -t time    length of the run, in N-body units [10]
////
//// Example:  gen_plummer -n 100 -i -s 1 | hermite_run -t 2 -d 0.5

#include <string>

#include "node/dyn/_dyn_/hermite.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    hermite_options options;
    std::string given;

    program self(argc, argv, "a:c:C:d:D:e:qt:");
    while (const auto option = self.next_option()) {
        given += option.letter;
        switch (option.letter) {
        case 'a': options.eta = option.as_real(); break;
        case 'C': option.as_real(); break;
        case 'd': options.dtout = option.as_real(); break;
        case 'D': options.dt_snap = option.as_real(); break;
        case 'e': options.eps = option.as_real(); break;
        case 't': options.delta_t = option.as_real(); break;
        }
    }
    check_hermite_options(options);

    const auto report_default = [&](char letter, const char* name, real value) {
        if (given.find_first_of(std::string{letter, 'q'}) == std::string::npos)
            std::cerr << "default " << name << " = " << value << '\n';
    };
    report_default('t', "delta_t", options.delta_t);
    report_default('d', "dtout", options.dtout);
    report_default('a', "eta", options.eta);
    report_default('e', "eps", options.eps);

    const tree<_dyn_> root = self.require_snapshot<_dyn_>();
    self.annotate(*root);
    hermite_evolve(*root, options, std::cout);
    return self.finish();
}
