#pragma once

#include <iosfwd>

#include "node/dyn/dyn.h"
#include "star/scene/settings.h"

// All of a scene that comes before its stars.

namespace quillon {

/// The marker lines, the includes and the camera. A free camera comes with a light, a time label
/// and, if wanted, the inset. A camera star that the tree lacks ends the program with status 255.
void print_povray_header(std::ostream& out, const dyn& root, const frame_settings& frame);

/// A camera that leads the star by `size_scale` times its velocity, and looks at the origin.
void print_camera_on_star(std::ostream& out, const dyn& carrier, const frame_settings& frame);

/// The same for the leaf with the camera's star index; false if there is none below `top`.
bool print_camera_position_recursive(std::ostream& out, const dyn& top,
                                     const frame_settings& frame);

/// A negative time is shown without its sign in N-body units; a positive one in Myr, at 73.387
/// units to the Myr. The label is moved to `position` before it is scaled.
void print_time_label(std::ostream& out, real time, const vec3& position, real scale, real depth);

/// A Hertzsprung-Russell diagram in the lower right of the picture of a camera that looks along z.
/// It goes as far as the first leaf without stellar data.
void print_stellar_hrd(std::ostream& out, const dyn& root, const vec3& camera_position);

}  // namespace quillon
