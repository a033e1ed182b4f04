//// thin_snapshots: skip some snapshots, then copy every k-th to standard output.
////
//// Options:  -c text    add a comment to each snapshot
////           -k number  keep every k-th snapshot [2]
////           -s number  skip this many first [0]
////           -x number  write at most this many [no limit]
////
//// The status is 1 when the input ends among the first -s snapshots, and also when
//// -x snapshots have been written; it is 0 when the input ends anywhere else.
////
//// Example:  for n in 1 2 3; do gen_nodes -n $n; done | thin_snapshots -k 2

#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    int stride = 2, skipped_first = 0, limit = -1;

    program self(argc, argv, "c:k:s:x:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'k': stride = option.as_int(); break;
        case 's': skipped_first = option.as_int(); break;
        case 'x': limit = option.as_int(); break;
        }
    }

    for (int i = 0; i < skipped_first; ++i) {
        std::cerr << " skipping snapshot " << i << '\n';
        if (!skip_particle_tree(std::cin)) return self.finish(1);
    }
    long written = 0;
    while (const tree<node> root = get_particle_tree<node>(std::cin)) {
        self.annotate(*root);
        put_particle_tree(std::cout, *root);
        if (++written == limit) return self.finish(1);
        for (int i = 1; i < stride; ++i)
            if (!skip_particle_tree(std::cin)) return self.finish();
    }
    return self.finish();
}
