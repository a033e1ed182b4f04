#pragma once

#include <filesystem>
#include <iosfwd>

#include "star/scene/settings.h"

namespace quillon {

struct movie_settings {
    /// For all frames. The number is that of the frame before the first, and the camera's position
    /// is where it starts.
    frame_settings frame;
    vec3 camera_end = frame.camera.position;
    bool draw_stars = true;

    /// How many snapshots to go through after the first ones skipped; at least 1.
    int snapshots = 32767;
    int skipped_first = 0;
    int skipped_between = 0;

    // Only the encoder needs these.
    std::filesystem::path parameter_file = "paramfile.mpeg";
    int height = 90;
    int width = 120;
};

/// Writes the encoder's parameter file, then a scene for each chosen snapshot. Progress goes to the
/// error stream. False if the input ends among snapshots that were to be skipped.
bool write_movie(std::istream& in, std::ostream& out, const movie_settings& movie);

/// Where the camera is after `done` of `snapshots`.
vec3 interpolate_camera_position(const vec3& start, const vec3& end, int snapshots, int done);

void write_mpeg_parameter_file(std::ostream& out, int first_frame, int frames, int height,
                               int width, int group_size);

}  // namespace quillon
