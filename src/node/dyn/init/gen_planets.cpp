//// gen_planets: give each top-level leaf of the first snapshot a planet of 1/10000 of its mass,
//// put every top-level pair, old binaries too, on a new random orbit, and write the snapshot to
//// standard output. The star 7 becomes the pair (7a,7b); the root's mass stays as it was.
//// Eccentricities are thermal, and the limited quantity is drawn evenly in its logarithm.
////
//// Each orbit ends up with EIGHT times the binding energy drawn: its semi-major axis is an eighth
//// of what the limits say, and it may pass inside the minimum separation.
////
//// Options:  -f type   of the limits: 1 angular momentum, 2 semi-major axis, 3 energy [3]
////           -o kind   how to read them; see below [1]
////           -l limit  lower limit, above 0 [1]
////           -u limit  upper limit [1]
////           -e max    largest eccentricity [1]
////           -s seed   random seed; 0 takes it from the clock [0]
////
//// -f 1  L / mu, as sqrt(M a (1 - e^2)) with M in solar masses and a in solar radii.
////       -o 2     a (1 - e^2) exceeds the minimum separation
//// -f 2  a in solar radii.
////       -o 2, 3  a (1 - e^2) exceeds the minimum separation
//// -f 3  -o 1     the binding energy, in units of the cluster's initial kT
////       -o 2     the binding energy over mu, in N-body units
////       -o 3     the binding energy over the pair's mass, in units of the cluster's initial
////                binding energy over its mass
////
//// Here mu is the reduced mass. The minimum separation, a Roche limit, needs the snapshot's unit
//// scales. Other limits are in N-body units if the snapshot lacks the unit scales or, for -f 3,
//// "initial_total_energy". Messages bear the name of gen_binaries.
////
//// Example:  gen_plummer -n 10 -i -s 1 | gen_planets -f 2 -l 0.001 -u 0.01 -e 0.2 -s 2

#include "node/dyn/models/orbit_generator.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv, orbit_generator_options);
    return run_orbit_generator(self, companion_kind::planet);
}
