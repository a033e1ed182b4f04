//// pick_snapshot: copy the last snapshot of a stream to standard output or, with -t, the
//// first ones at or after a time. The rest of the input is then not read.
////
//// Options:  -c text    add a comment to each snapshot picked by time
////           -n number  how many to pick; above 1 it implies -t 0 [1]
////           -t time    the earliest system time to pick, in N-body units [none]
////           -v         list the time of every snapshot read on the error stream [off]
////
//// Example:  for n in 2 3 4; do gen_plummer -n $n -s 1; done | pick_snapshot -v

#include "node/dyn/dyn.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    int wanted = 1;
    std::optional<real> earliest;
    bool list_times = false;

    program self(argc, argv, "c:n:t:v");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'n': wanted = option.as_int(); break;
        case 't': earliest = option.as_real(); break;
        case 'v': list_times = true; break;
        }
    }
    if (wanted < 0) fatal_error("n < 0 specified.");
    if (wanted > 1 && !earliest) {
        print_warning("n > 1 but no time specified -- 0 assumed.");
        earliest = 0;
    }

    tree<dyn> latest;
    for (long number = 1; tree<dyn> root = get_particle_tree<dyn>(std::cin); ++number) {
        const real time = dyn::get_system_time();
        if (list_times) std::cerr << "Snap time #" << number << " = " << time << '\n';
        if (!earliest) {
            latest = std::move(root);
        } else if (time >= *earliest) {
            if (wanted > 0) {
                self.annotate(*root);
                put_particle_tree(std::cout, *root);
            }
            if (--wanted < 1) break;
        }
    }
    if (!latest || wanted < 1) return self.finish();
    latest->record_history(self.arguments());
    return self.finish_with(*latest);
}
