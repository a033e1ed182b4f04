//// mark_internal_ignored: note in the Log of the first snapshot that its particles are to feel the
//// external fields only, not each other, and write it to standard output. It takes no options.
//// The note is for other integrators: hermite_run takes no notice of it.
////
//// Example:  gen_plummer -n 10 -s 1 | add_power_field -A 100 | mark_internal_ignored

#include "node/dyn/models/state_setter.h"
#include "std/quantities.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv);
    self.read_options();
    return run_state_setter(self,
                            [](dyn& root) { putrq(root.get_log_chapter(), "ignore_internal", 1); });
}
