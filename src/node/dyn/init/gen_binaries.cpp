//// gen_binaries: put the two daughters of each top-level pair of the first snapshot on a random
//// bound orbit, and write the snapshot to standard output. A pair's mass must be the sum of its
//// daughters'. Pairs whose daughters both have a position or velocity already are left alone.
//// Eccentricities are thermal, and the limited quantity is drawn evenly in its logarithm.
////
//// Options:  -f type   of the limits: 1 angular momentum, 2 semi-major axis, 3 energy [3]
////           -o kind   how to read them; see below [1]
////           -l limit  lower limit, above 0 [1]
////           -u limit  upper limit [1]
////           -e max    largest eccentricity [1]
////           -s seed   random seed; 0 takes it from the clock [0]
////
//// -f 1  L / mu, as sqrt(M a (1 - e^2)) with M in solar masses and a in solar radii.
////       -o 2    the periastron exceeds both the minimum separation and the N-body value of -l
//// -f 2  -o 1    a in solar radii
////       -o 2    a in N-body units, up to a twentieth of the pair's mass; a (1 - e^2) exceeds both
////               the minimum separation and -l
////       -o 3    as -o 2, for the periastron
//// -f 3  -o 1    the binding energy, in units of the cluster's kT
////       -o 2    the binding energy over mu, in N-body units
////       -o 3    the binding energy over the pair's mass, in units of the cluster's kinetic energy
////               over its mass
////
//// Here mu is the reduced mass. At the minimum separation, which needs the snapshot's unit scales,
//// a zero-age star fills its Roche lobe. Other limits are in N-body units if the snapshot lacks
//// the unit scales or, for -f 3, "initial_total_energy".
////
//// Example:  gen_plummer -n 10 -i -s 1 | attach_daughter -i 1 -j 11 -m 0.06 |
////           attach_daughter -i 1 -j 12 -m 0.04 | gen_binaries -l 1 -u 10 -s 2

#include "node/dyn/models/orbit_generator.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv, orbit_generator_options);
    return run_orbit_generator(self, companion_kind::star);
}
