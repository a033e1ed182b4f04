/*
 * Tells a centre that is merely stored from one that is still current, and warns only when a
 * stored one is stale.
 */
#include "star/observe/recorded_center.h"

#include "node/dyn/centers.h"
#include "std/errors.h"
#include "std/text.h"

namespace quillon {

vec3 current_recorded_center(const dyn& root, std::string_view reader)
{
    // Without a stored density centre the answer is the origin at once, even if a centre of mass
    // is stored.
    if (!stored_center(root, "density_center")) return {};
    if (const auto center = current_center(root, "density_center")) return center->pos;
    print_warning(concat(reader, ": neglecting out-of-date density center"));

    if (const auto center = current_center(root, "com")) return center->pos;
    if (stored_center(root, "com"))
        print_warning("shell_radii: neglecting out-of-date center of mass");
    return {};
}

}  // namespace quillon
