#pragma once

#include <gmock/gmock.h>

#include <string>

#include "node/dyn/dyn.h"
#include "support/particles.h"
#include "support/shell.h"
#include "support/snapshots.h"

// The figures of a system worked out the plain way, without the library's kernels.

namespace quillon {

/// Sums over the top-level nodes.
struct direct_sums {
    real mass = 0;
    vec3 moment;
    vec3 momentum;
    real kinetic = 0;
    real potential = 0;

    explicit direct_sums(const dyn& root)
    {
        for (const dyn& a : daughters(root)) {
            mass += a.get_mass();
            moment += a.get_mass() * a.get_pos();
            momentum += a.get_mass() * a.get_vel();
            kinetic += a.get_mass() * square(a.get_vel()) / 2;
            for (const dyn* b = a.get_next_sister(); b; b = b->get_next_sister())
                potential -= a.get_mass() * b->get_mass() / length(a.get_pos() - b->get_pos());
        }
    }

    real energy() const { return kinetic + potential; }
    real virial_ratio() const { return -kinetic / potential; }
    real virial_radius() const { return -square(mass) / (2 * potential); }
};

/// The snapshot that a command line writes.
inline tree<dyn> system_from(std::string_view command, std::string_view input = "")
{
    return tree_from<dyn>(output_of(command, input));
}

}  // namespace quillon
