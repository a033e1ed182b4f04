//// projected_radii: for each snapshot, print the radii that hold given fractions of the light or
//// the mass of its stars, in N-body units, on the error stream. No snapshot is written. Radii that
//// shell_radii left in the snapshot follow on a line of their own.
////
//// Options:  -a axis     project along x (0), y (1) or z (2) [no projection]
////           -x, -y, -z  the same by name
////           -m          weigh by mass [by light, which is 0 until attach_stars has run]
////           -n number   of equal zones, which have one radius fewer between them [4]
////           -t          ten equal zones; overrides -n
////           -s          the radii at 0.5, 1, 2, 5, 10, 25, 50, 75 and 90 per cent; overrides -t
////           -c text     a comment; it has no effect on the output
////
//// The centre is the stored density centre ("zone_report -n -o" writes one), else the origin.
////
//// Example:  gen_king -n 1000 -w 5 -s 1 | projected_radii -m -z -t

#include "node/program.h"
#include "star/observe/luminosity_radii.h"

using namespace quillon;

int main(int argc, char** argv)
{
    luminosity_radii_request request;
    int zones = 0;
    bool tenths = false;

    program self(argc, argv, "a:c:mn:xyzst");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'a': request.axis = as_line_of_sight(option); break;
        case 'x':
        case 'y':
        case 'z': request.axis = option.letter - 'x'; break;
        case 'm': request.by_luminosity = false; break;
        case 'n': zones = option.as_int(); break;
        case 's': request.fixed_fractions = true; break;
        case 't': tenths = true; break;
        }
    }
    request.zones = tenths || request.fixed_fractions ? 10 : zones > 1 ? zones : 4;

    return self.for_each_snapshot<dyn>([&](const dyn& root) {
        std::cerr << "Lagrangian " << (request.by_luminosity ? "luminosity" : "mass") << " radii\n";
        if (is_axis(request.axis))
            std::cerr << "\nprojected along the " << axis_letter(request.axis) << "-axis\n";
        compute_general_luminosity_radii(root, request);
        if (const auto stored = stored_mass_radii(root)) print_mass_radii(*stored);
    });
}
