//// scene_render: turn a stream of snapshots into scenes for the POV-Ray ray tracer, one
//// for each frame of a movie. The scenes go to standard output, each after a line
//// "// Start new POVRay scenary." and one that suggests its file name. They include
//// astro.inc, which is installed in share/quillon. A parameter file for the MPEG
//// encoder mpeg_encode is written too. Progress goes to the error stream.
////
//// Options:  -B          draw plain particles, sized by mass; needed for snapshots
////                       without stars [off]
////           -F letter   V draws all stars, R and X only stripped stars and remnants [V]
////           -h          add a Hertzsprung-Russell diagram [off]
////           -L factor   multiply the size scale; may be repeated [1]
////           -g gamma    [2.2]
////           -X, -Y, -Z  where the camera starts, in N-body units [0, 0, -10]
////           -x, -y, -z  where it arrives after -N snapshots [0, 0, -10]
////           -I index    let the camera ride with this star instead, without the time
////                       label and the diagram [none]
////           -a size     aperture, for focal blur [none]
////           -b number   blur samples [10]
////           -S number   skip this many snapshots first [0]
////           -N number   then go through at most this many [32767]
////           -s number   skip this many after each frame [0]
////           -n number   number of the frame before the first [0]
////           -f file     the encoder's parameter file [paramfile.mpeg]
////           -W, -H      width and height in pixels, for that file [120, 90]
////           -c, -P, -T  accepted with a value, and ignored
////
//// The status is 1 when the input ends among snapshots to be skipped or a frame number
//// passes 9999, and 255 for an unknown filter or a camera star that is not there. An
//// unknown option prints the usage line on standard output, and the help; the status is 1.
////
//// Example:  gen_plummer -n 200 -s 1 | assign_masses -l 0.5 -u 10 -s 1 | attach_stars -R 1 |
////           scene_render -h -Z -3 -z -3 > frame.pov

#include "star/scene/movie.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    movie_settings movie;
    frame_settings& frame = movie.frame;

    program_frame self(
        argc, argv, "a:Bb:F:f:g:H:hI:L:N:n:W:X:x:Y:y:Z:z:P:T:S:s:c:", {.usage_stream = &std::cout});
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'B': movie.draw_stars = false; break;
        case 'F': frame.filter = filter_index(option.as_text()); break;
        case 'h': frame.hr_inset = true; break;
        case 'L': frame.size_scale *= option.as_real(); break;
        case 'g': frame.gamma = option.as_real(); break;
        case 'X':
        case 'Y':
        case 'Z': frame.camera.position[option.letter - 'X'] = option.as_real(); break;
        case 'x':
        case 'y':
        case 'z': movie.camera_end[option.letter - 'x'] = option.as_real(); break;
        case 'I': frame.camera.star_index = option.as_int(); break;
        case 'a': frame.camera.aperture = option.as_real(); break;
        case 'b': frame.camera.blur_samples = option.as_int(); break;
        case 'S': movie.skipped_first = option.as_int(); break;
        case 'N': movie.snapshots = option.as_int(); break;
        case 's': movie.skipped_between = option.as_int(); break;
        case 'n': frame.number = option.as_int(); break;
        case 'f': movie.parameter_file = option.as_text(); break;
        case 'W': movie.width = option.as_int(); break;
        case 'H': movie.height = option.as_int(); break;
        }
    }
    if (movie.snapshots < 1) fatal_error("scene_render: -N must be at least 1");

    return self.finish(write_movie(std::cin, std::cout, movie) ? 0 : 1);
}
