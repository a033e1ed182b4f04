/*
 * Turns a solved King profile into particle positions and velocities, and prints reports on that
 * profile. Building first notes the model's figures in the root, then draws a mass fraction for
 * each top-level node, looks up the radius and potential that go with it, and draws a speed from
 * that potential; finish_model comes last, once the nodes are placed. Speeds are drawn in units of
 * sigma, so the builder multiplies them by the velocity unit, while the speed test compares them
 * as they are.
 */
#include "node/dyn/models/king_model.h"

#include <algorithm>
#include <cmath>
#include <iostream>

#include "node/dyn/models/generator.h"
#include "node/dyn/models/initial_state.h"
#include "std/quantities.h"
#include "std/random.h"
#include "std/text.h"

namespace quillon {

namespace {

/// In units of sigma.
vec3 draw_king_velocity(const king_profile& profile, real psi)
{
    const real speed = profile.speeds.draw_speed(psi);
    return random_vector(speed);
}

void record_king_model(dyn& root, const king_profile& profile, real mass)
{
    const king_summary summary = summarize(profile);
    root.record_comment(
        formatted("         King model, w0 = %.2f, Rt/Rc = %.3f, Rh/Rc = %.3f, Mc/M = %.3f",
                  profile.w0, profile.tidal_radius(), summary.half_mass_radius, summary.core_mass));
    record_initial_mass(root, mass);
    // In equilibrium, with G and the mass at 1, the kinetic energy is 0.25 over the virial radius,
    // so an energy of 0.25 gives a radius of 1.
    const real virial_radius = 0.25 / summary.kinetic_energy;
    putrq(root.get_log_chapter(), "initial_rtidal_over_rvirial",
          profile.tidal_radius() / virial_radius);
}

}  // namespace

void build_king_model(dyn& root, const king_profile& profile, real mass, bool unscaled)
{
    record_king_model(root, profile, mass);
    const real sigma = profile.velocity_unit();
    for (dyn& particle : daughters(root)) {
        const king_shell shell = profile.shell_enclosing(random_between(0, 1));
        particle.set_pos(random_vector(shell.radius));
        particle.set_vel(sigma * draw_king_velocity(profile, shell.psi));
    }
    finish_model(root, mass, unscaled);
}

void print_king_summary(const king_profile& profile)
{
    const king_summary summary = summarize(profile);
    const real tidal = profile.tidal_radius();
    const real half = summary.half_mass_radius;
    const real virial = summary.virial_radius;
    std::cerr << "\nKing model\n    w0 = " << profile.w0 << "  beta = " << profile.beta
              << "  nprof =" << profile.nprof() << "  V20/sig2 = " << profile.vsq0
              << "  Mc/M = " << summary.core_mass << '\n'
              << "    Rt/Rc = " << tidal << " (c = " << std::log10(tidal) << ")  Rh/Rc = " << half
              << "  Rvir/Rc = " << virial << '\n'
              << "    Rc/Rvir = " << 1 / virial << "  Rh/Rvir = " << half / virial
              << "  Rt/Rvir = " << tidal / virial << "\n\n";
}

void dump_king_profile(const king_profile& profile, bool scaled)
{
    const real mass_scale = scaled ? 1 / profile.total_mass() : 1;
    const real length_scale = scaled ? 1 / summarize(profile).virial_radius : 1;
    const real density_scale = mass_scale / cube(length_scale);
    const real potential_scale = mass_scale / length_scale;

    // Shell 0 has radius 0, which has no finite logarithm, so the lines start at 1; the edge
    // shell, with density 0, is skipped for the same reason.
    for (int i = 1; i <= profile.nprof(); ++i) {
        const king_shell& shell = profile.shells[i];
        if (shell.density <= 0) continue;
        const real columns[] = {length_scale * shell.radius, density_scale * shell.density,
                                -potential_scale * shell.psi, potential_scale * shell.vsq};
        std::cerr << i;
        for (const real value : columns) std::cerr << "  " << std::log10(value);
        for (const real value : columns) std::cerr << "  " << value;
        std::cerr << "  " << mass_scale * shell.mass << '\n';
    }
}

void print_king_speed_test(const king_profile& profile)
{
    constexpr int draws = 10000;
    // A profile from integrate_king_profile has at least 16 shells, so this is at least 1; a step
    // of 0 would never end the loop. With nprof at 150 the zones are 0, 10 and so on to 140.
    const int step = profile.nprof() / 15;
    for (int zone = 0; zone < 0.95 * profile.nprof(); zone += step) {
        const king_shell& shell = profile.shells[zone];
        real sum = 0;
        real largest = 0;
        for (int i = 0; i < draws; ++i) {
            const real vsq = square(draw_king_velocity(profile, shell.psi));
            sum += vsq;
            largest = std::max(largest, vsq);
        }
        // With beta 0 the squared speed is limited to -2 psi. The shell's vsq is relative to the
        // centre, and vsq0 brings it back to sigma squared.
        std::cerr << "zone " << zone << "  r = " << shell.radius << "  v2max = " << largest
                  << "  ?= " << -2 * shell.psi << "  v2mean = " << sum / draws
                  << "  ?= " << shell.vsq * profile.vsq0 << '\n';
    }
}

}  // namespace quillon
