//// snapshot_times: list the snapshots of a stream on the error stream, each with the time "t"
//// of its root. Only integrators write that line; "pick_snapshot -v -n 0" lists the system
//// time, which every snapshot has. Arguments are ignored.
////
//// Example:  gen_plummer -n 4 -s 1 | snapshot_times

#include "node/dyn/dyn.h"
#include "node/program.h"
#include "std/quantities.h"

using namespace quillon;

int main(int argc, char** argv)
{
    const program self(argc, argv);
    long number = 0;
    return self.for_each_snapshot<dyn>([&](const dyn& root) {
        std::cerr << "snap " << ++number;
        if (const real time = getrq(root.get_dyn_chapter(), "t"); time > absent_real)
            std::cerr << "  time = " << time << '\n';
        else
            std::cerr << "  time unknown\n";
    });
}
