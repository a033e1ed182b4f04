// Reads the input as a snapshot of each node class, gives it stars, and writes it.

#include "node/snapshot.h"

#include <sstream>

#include "harness.h"
#include "node/dyn/hdyn/binary_motion.h"
#include "star/observe/double_stars.h"
#include "star/sstar/attach.h"

namespace quillon {

namespace {

// Reads a tree, lets work change it, writes it and reads the result back. A refusal by the reader
// or by work comes before the first byte is written.
template <class Node, class Work>
void read_and_write(const std::string& input, Work work)
{
    // The scales and the time are shared by the whole process, so they are reset lest one input's
    // values reach the next.
    set_star_scales(1, 1, 1);
    dyn::set_system_time(0);

    std::stringstream text(input), written;
    const bool complete = attempt([&] {
        const tree<Node> root = get_particle_tree<Node>(text);
        // An input without a tree counts as complete with nothing written, so the last read below
        // must accept an empty stream.
        if (!root) return;
        work(*root);
        put_particle_tree(written, *root);
    });
    require(complete || written.view().empty(), "a snapshot is written whole or not at all");
    require(attempt([&] { get_particle_tree<Node>(written); }), "what is written can be read");
}

}  // namespace

void fuzz(const std::string& input)
{
    std::istringstream text(input);
    attempt([&] { skip_particle_tree(text); });

    read_and_write<node>(input, [](node&) {});
    read_and_write<_dyn_>(input, [](_dyn_&) {});
    read_and_write<dyn>(
        input, [](dyn& root) { attach_stars_to_tree(root, 0, stellar_type::main_sequence); });
    read_and_write<hdyn>(input, [](hdyn& root) {
        attach_unperturbed_keplers(root);
        share_slow_binary_records(root);
        adddouble_to_tree(root, dyn::get_system_time(), binary_type::detached);
    });
}

}  // namespace quillon
