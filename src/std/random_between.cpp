//// random_between: write uniform random numbers between 0 and 1 to standard output,
//// five to a line. They are the even-numbered draws of the generator.
////
//// Usage:    random_between N [S]
////           N   how many numbers
////           S   random seed; 0 takes it from the clock [0]
////
//// Example:  random_between 10 7

#include "std/numbers.h"
#include "std/program_frame.h"
#include "std/random.h"

using namespace quillon;

int main(int argc, char** argv)
{
    const program_frame self(argc, argv);
    const auto count = parse_int(argc > 1 ? argv[1] : "");
    const auto seed = parse_int(argc > 2 ? argv[2] : "0");
    if (!count || !seed || argc > 3)
        fatal_error("random_between N [S] (for N throws of dice, from seed S)");

    seed_random_between(*seed);
    std::cout.precision(8);
    for (long i = 1; i <= *count; ++i) {
        random_between(0, 1);
        std::cout << random_between(0, 1) << ' ';
        if (i % 5 == 0 || i == *count) std::cout << '\n';
    }
    return self.finish();
}
