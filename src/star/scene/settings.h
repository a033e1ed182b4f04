#pragma once

#include <string_view>

#include "std/vec3.h"

namespace quillon {

/// V shows every star by its light. R and X, which are alike, show only stripped stars and
/// remnants.
enum class scene_filter { V, R, X };

/// An unknown letter ends the program with status 255.
scene_filter filter_index(std::string_view letter);

struct camera_settings {
    /// In N-body units.
    vec3 position{0, 0, -10};
    /// From 1 up, the index of the star that carries the camera, in place of `position`.
    int star_index = -1;
    /// Blurs what is out of focus if it is positive.
    real aperture = -1;
    int blur_samples = 10;
};

/// How to draw one frame.
struct frame_settings {
    long number = 0;
    camera_settings camera;
    real gamma = 2.2;
    real size_scale = 1;
    bool hr_inset = false;
    scene_filter filter = scene_filter::V;
};

}  // namespace quillon
