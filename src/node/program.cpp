#include "node/program.h"

#include "std/random.h"

namespace quillon {

void program::annotate(node& root) const
{
    if (comment()) root.record_comment(comment());
    root.record_history(arguments());
}

int program::finish_with(node& root) const
{
    put_particle_tree(std::cout, root);
    return finish();
}

void program::refuse_empty_input() const
{
    fatal_error(concat(name(), ": no snapshot on standard input"));
}

int seed_and_record(node& root, int seed)
{
    const int used = seed_random_between(seed);
    root.record_comment(concat("       random number generator seed = ", used));
    return used;
}

}  // namespace quillon
