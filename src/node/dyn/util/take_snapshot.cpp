//// take_snapshot: copy the first snapshot whose system time is exactly the one asked for to
//// standard output.
////
//// Options:  -c text  add a comment to the snapshot
////           -t time  in N-body units [0]
////
//// Mind the status: it is 1 when the snapshot was found, and 0 when the input held none.
////
//// Example:  gen_plummer -n 4 -s 1 | take_snapshot -t 0 || echo found

#include "node/dyn/dyn.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real time = 0;
    program self(argc, argv, "c:t:");
    while (const auto option = self.next_option())
        if (option == 't') time = option.as_real();

    while (const tree<dyn> root = get_particle_tree<dyn>(std::cin)) {
        if (dyn::get_system_time() != time) continue;
        self.annotate(*root);
        put_particle_tree(std::cout, *root);
        return self.finish(1);
    }
    return self.finish();
}
