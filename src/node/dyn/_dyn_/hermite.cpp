/*
 * Runs the integration from start to end: it checks the options, sets up a hermite_system, and
 * then moves one particle per pass of a loop. Before each step, the loop compares the next due
 * time with the times of the next report and snapshot, so output shows the state before the step
 * that would pass them.
 */
#include "node/dyn/_dyn_/hermite.h"

#include <cstdint>
#include <iostream>
#include <limits>

#include "node/dyn/_dyn_/hermite_system.h"
#include "node/snapshot.h"
#include "node/tree_search.h"
#include "std/errors.h"

namespace quillon {

namespace {

/// With a reference energy, also the drift from it, as a fraction of the present energy.
void print_hermite_energies(const hermite_system& system, std::int64_t steps,
                            std::optional<real> reference)
{
    const real kinetic = system.kinetic_energy();
    const real potential = system.potential_energy();
    const real total = kinetic + potential;
    std::cerr << "Time = " << system.system_time() << ",  steps = " << steps << '\n'
              << "    Energies:  " << kinetic << "  " << potential << "  " << total;
    // The test for equality keeps two zero energies from giving 0 / 0. A reference of -0.2 and a
    // total of -0.25 give -0.05 / -0.25 = 0.2.
    if (reference)
        std::cerr << ";  de = " << (total == *reference ? 0 : (total - *reference) / total);
    // Someone may be watching a long run through a file.
    std::cerr << '\n' << std::flush;
}

}  // namespace

void check_hermite_options(const hermite_options& options)
{
    if (options.eta <= 0) fatal_error("hermite_run: -a must be above 0");
    if (options.dtout <= 0) fatal_error("hermite_run: -d must be above 0");
    if (options.dt_snap && *options.dt_snap <= 0) fatal_error("hermite_run: -D must be above 0");
    if (options.delta_t < 0) fatal_error("hermite_run: -t must not be negative");
    // Near the end of such a run, adding dtout to the clock would no longer change it.
    if (options.dtout <= options.delta_t * std::numeric_limits<real>::epsilon())
        fatal_error("hermite_run: -t is too long for steps of at most -d");
}

void hermite_evolve(_dyn_& root, const hermite_options& options, std::ostream& out)
{
    check_hermite_options(options);
    if (has_grandchildren(root))
        fatal_error(
            "hermite_run: the snapshot holds binaries, and only a flat tree can be integrated; "
            "pass it through merge_chosen_binaries first");

    const real start = root.has_own_time() ? root.get_time() : dyn::get_system_time();
    hermite_system system(root, start, options.delta_t, options.eta, options.dtout, options.eps);
    const real initial_energy = system.kinetic_energy() + system.potential_energy();

    // These times count from the start, as the system's clock does.
    const real t_end = options.delta_t;
    const real dt_snap = options.dt_snap.value_or(options.delta_t);
    real t_out = options.dtout;
    real t_snap = dt_snap;

    // The opening line appears only if the run is long enough for a later report to compare with
    // it.
    if (t_out <= t_end) print_hermite_energies(system, 0, std::nullopt);
    for (std::int64_t steps = 0;; ++steps) {
        const real t_next = system.next_time();
        // One report per pass is enough, since no step is longer than dtout. The test is strict,
        // so particles due exactly at t_out move first.
        if (t_next > t_out) {
            print_hermite_energies(system, steps, initial_energy);
            t_out += options.dtout;
        }
        // At the end both conditions may hold, and joining them writes the last snapshot once.
        if (t_next > t_snap || t_next > t_end) {
            system.update_tree();
            put_particle_tree(out, root);
            t_snap += dt_snap;
        }
        if (t_next > t_end) return;
        system.step();
    }
}

}  // namespace quillon
