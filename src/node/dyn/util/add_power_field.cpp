//// add_power_field: describe an external field in the Log of the first snapshot, and write it to
//// standard output. The field is that of a sphere whose mass within r is A (r^2 + a^2)^(x/2) or,
//// for x = 0, of a Plummer sphere of mass A and scale a. Its values are reported on the error
//// stream. place_mass_center finds orbits in the field; hermite_run does not feel it.
////
//// Options:  -A mass       the coefficient A, in solar masses (at 1 parsec) [1]
////           -a, -R scale  the scale a, in parsecs [1]
////           -x, -X, -e, -E exponent
////                         the exponent x [0]
////           -C x y z      the centre, in parsecs [0 0 0]
////           -G            the inner Galaxy, whatever else is given: A = 4.25e6, a = 0.1,
////                         x = 1.2, centred on the origin [off]
////           -n            take all values as N-body units, as for a snapshot without
////                         unit scales [off]
////           -c text       add a comment to the snapshot
////
//// Example:  gen_plummer -n 10 -s 1 | add_power_field -A 100 -a 5 -x 1

#include "node/dyn/models/field_setup.h"
#include "node/dyn/models/state_setter.h"

using namespace quillon;

int main(int argc, char** argv)
{
    power_field field;
    bool galactic = false;
    bool nbody_units = false;

    program self(argc, argv, "A:a:c:C:::e:E:GnR:x:X:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'A': field.coefficient = option.as_real(); break;
        case 'R':
        case 'a': field.scale = option.as_real(); break;
        case 'E':
        case 'e':
        case 'X':
        case 'x': field.exponent = option.as_real(); break;
        case 'C': field.center = option.as_vec3(); break;
        case 'G': galactic = true; break;
        case 'n': nbody_units = true; break;
        }
    }
    if (galactic) field = galactic_field;

    return run_state_setter(
        self, [&](dyn& root) { add_power_field(root, field, nbody_units, galactic); });
}
