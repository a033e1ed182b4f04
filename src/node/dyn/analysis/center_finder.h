#pragma once

#include "node/dyn/centers.h"
#include "node/program.h"

namespace quillon {

/// The body of every find_*_center program: a filter that refuses an empty input. `find` stores its
/// centre in the root. Gives the status for main to return.
template <class Find>
[[nodiscard]] int run_center_finder(const program& self, Find find)
{
    bool saw_snapshot = false;
    const int status = self.filter<dyn>([&](dyn& root) {
        saw_snapshot = true;
        find(root);
    });
    if (!saw_snapshot) fatal_error(concat(self.name(), ": No N-body system on standard input"));
    return status;
}

}  // namespace quillon
