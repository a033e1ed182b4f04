/*
 * Sets up the encoder's parameter file, then goes through a stream of snapshots and writes a scene
 * for those not skipped. For each scene the tree is read, stellar data switched on if wanted, the
 * frame number advanced and the camera moved. The stellar switch has to come before the scene,
 * because it decides how stars are drawn.
 */
#include "star/scene/movie.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>

#include "node/snapshot.h"
#include "star/scene/frame_header.h"
#include "star/scene/frame_stars.h"
#include "star/scene/notation.h"

namespace quillon {
namespace {

// Caps the range and group size given to the encoder, not the number of scenes.
constexpr int most_encoded_frames = 1000;

/// The scenes are of use without this file, so a failure is only reported.
void create_parameter_file(const movie_settings& movie)
{
    // A name such as /dev/null is written to, not replaced.
    std::error_code ignored;
    // symlink_status does not follow links, so a symbolic link stays and is written through.
    if (is_regular_file(symlink_status(movie.parameter_file, ignored)))
        remove(movie.parameter_file, ignored);

    const int frames = std::min(movie.snapshots, most_encoded_frames);
    std::ofstream file(movie.parameter_file);
    write_mpeg_parameter_file(file, 1, frames, movie.height, movie.width, frames);
    // One test covers opening and writing, since a stream that failed to open stays in its failed
    // state.
    if (!file.flush())
        std::cerr << "\nerror: couldn't create file " << movie.parameter_file.string() << '\n';
}

bool skip_snapshot(std::istream& in, int count)
{
    std::cerr << " skipping snapshot " << count << '\n';
    return skip_particle_tree(in);
}

void switch_stars_on(const dyn& root)
{
    // Missing scales bring only a warning; the flag stays set, so the stellar path is still taken.
    dyn::set_use_sstar(true);
    if (!read_unit_scales(root.get_starbase()->get_star_chapter()))
        std::cerr << "No stellar evolution scaling present\nContinue with node prescription\n";
}

/// The scene is written only once it is complete, so that an error leaves none in part.
void write_scene(std::ostream& out, dyn& root, const frame_settings& frame)
{
    std::ostringstream scene;
    print_povray_header(scene, root, frame);
    print_frame_stars(scene, root, frame);
    out << scene.view() << std::flush;
}

}  // namespace

bool write_movie(std::istream& in, std::ostream& out, const movie_settings& movie)
{
    create_parameter_file(movie);
    for (int skipped = 0; skipped < movie.skipped_first; ++skipped)
        if (!skip_snapshot(in, skipped)) return false;

    frame_settings frame = movie.frame;
    // Counts the snapshots skipped at the start as if drawn at the same spacing: with 20 skipped
    // first and 1 between, 20 / 2 = 10 is added. The clamps keep the divisor at 1 or more.
    frame.number += std::max(movie.skipped_first, 0) / (std::max(movie.skipped_between, 0) + 1L);
    for (int done = 0; done < movie.snapshots;) {
        const tree<dyn> root = get_particle_tree<dyn>(in);
        if (!root) break;
        if (movie.draw_stars) switch_stars_on(*root);
        ++done;
        ++frame.number;
        std::cerr << " reading snapshot " << frame.number << ", and " << done << " done.\n";

        // Starts from the position in `movie`, not the last frame's, or the steps would add up.
        frame.camera.position = interpolate_camera_position(
            movie.frame.camera.position, movie.camera_end, movie.snapshots, done);
        write_scene(out, *root, frame);

        // Skipped snapshots count as done: 10 snapshots with 1 skipped between give scenes at 1,
        // 3, 5, 7 and 9.
        for (int skipped = 0; skipped < movie.skipped_between && done < movie.snapshots; ++skipped)
            if (!skip_snapshot(in, ++done)) return false;
    }
    return true;
}

vec3 interpolate_camera_position(const vec3& start, const vec3& end, int snapshots, int done)
{
    // Without the cast, integer division would give 0 until the last step.
    return start + static_cast<real>(done) / snapshots * (end - start);
}

void write_mpeg_parameter_file(std::ostream& out, int first_frame, int frames, int height,
                               int width, int group_size)
{
    out << "# mpeg_encode parameter file\n"
        << "PATTERN         IBBBPBBBBP\n"
        << "OUTPUT          quillon.mpg\n\n"

        << "YUV_SIZE        " << width << 'x' << height << '\n'
        << "BASE_FILE_FORMAT        PPM\n"
        << "INPUT_CONVERT   *\n"
        << "GOP_SIZE        " << group_size << '\n'
        << "SLICES_PER_FRAME  1\n\n"

        << "INPUT_DIR       .\n"
        << "INPUT\n"
        << "quillon_*.ppm   [";
    print_frame_number(first_frame, out);
    out << '-';
    print_frame_number(frames - 1, out);
    out << "]\n"
        << "END_INPUT\n\n"

        << "RANGE           10\n"
        << "PIXEL           WHOLE\n"
        << "FORCE_ENCODE_LAST_FRAME\n\n"

        << "BSEARCH_ALG     CROSS2\n"
        << "PSEARCH_ALG     LOGARITHMIC\n\n"

        << "BQSCALE         25\n"
        << "PQSCALE         10\n"
        << "IQSCALE         8\n\n"

        << "REFERENCE_FRAME ORIGINAL\n";
}

}  // namespace quillon
