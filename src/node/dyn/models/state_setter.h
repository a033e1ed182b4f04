#pragma once

#include "node/dyn/dyn.h"
#include "node/program.h"

namespace quillon {

/// The frame of the programs that write keys into the root of one snapshot. Unlike other filters,
/// they put the comment after the history line. Gives the status for main to return.
template <class Work>
[[nodiscard]] int run_state_setter(const program& self, Work work)
{
    const tree<dyn> root = get_particle_tree<dyn>(std::cin);
    if (!root) fatal_error("Can't read input snapshot");
    root->record_history(self.arguments());
    if (self.comment()) root->record_comment(self.comment());
    work(*root);
    return self.finish_with(*root);
}

}  // namespace quillon
