//// gen_text: write to standard output a snapshot that spells the text on standard input. Each byte
//// that is not white space becomes a numbered particle, on a grid of spacing 0.1 with the lines
//// along x and the columns along y. The total mass is 1, in the centre-of-mass frame.
////
//// Options:  -v speed  largest size of the random velocity components, in N-body units [0]
////           -s seed   random seed; 0 takes it from the clock [0]
////           -c text   add a comment to the snapshot
////
//// Example:  printf '* *\n * \n* *\n' | gen_text -v 0.1 -s 1

#include "node/dyn/models/simple_models.h"
#include "node/program.h"
#include "std/random.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real max_speed = 0;
    int seed = 0;

    program self(argc, argv, "c:v:s:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'v': max_speed = option.as_real(); break;
        case 's': seed = option.as_int(); break;
        }
    }
    seed_random_between(seed);

    const tree<dyn> root = make_particles_from_text(std::cin, max_speed);
    self.annotate(*root);
    return self.finish_with(*root);
}
