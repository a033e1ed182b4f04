/*
 * Moves particles one at a time while they share block times. The constructor copies the leaves
 * into groups of lanes, finds the first forces and steps, and picks the first particle due. Each
 * step then predicts all particles if a new block begins, corrects one of them with the force from
 * those predictions, stores its new state and looks for the next. The predictions stay untouched
 * within a block, so the order of its members does not affect their forces. The tree sees nothing
 * of this until update_tree copies the results back.
 */
#include "node/dyn/_dyn_/hermite_system.h"

#include <algorithm>
#include <limits>

#include "node/labels.h"
#include "std/errors.h"

namespace quillon {

namespace {

using state_group = hermite_system::state_group;

constexpr real epsilon = std::numeric_limits<real>::epsilon();

[[gnu::always_inline]] inline void predict_lane(const state_group& from, particle_group& to,
                                                std::size_t k, real t)
{
    // Each particle starts from its own last step, so dt differs from lane to lane.
    const real dt = t - from.time[k];
    const vec3 pos = predicted_position(from.pos[k], from.vel[k], from.acc[k], from.jerk[k], dt);
    const vec3 vel = predicted_velocity(from.vel[k], from.acc[k], from.jerk[k], dt);
    to.pos.set(k, pos);
    to.vel.set(k, vel);
}

QUILLON_VECTOR_KERNEL void predict_all(std::span<const state_group> states,
                                       std::span<particle_group> predicted, real t)
{
    for (std::size_t g = 0; g < states.size(); ++g) {
        const state_group& from = states[g];
        particle_group& to = predicted[g];
#pragma omp simd simdlen(lanes)
        for (std::size_t k = 0; k < lanes; ++k) predict_lane(from, to, k, t);
    }
}

/// Of a whole number of lanes.
QUILLON_VECTOR_KERNEL real smallest(const real* values, std::size_t count)
{
    // The first group is copied without a test, so there must be at least one. With two lanes, the
    // values 5 3 4 9 leave 4 and 3 here, and the last loop reduces them to 3.
    lane_reals least;
    std::copy_n(values, lanes, least.begin());
    for (std::size_t base = lanes; base < count; base += lanes) {
#pragma omp simd simdlen(lanes)
        for (std::size_t k = 0; k < lanes; ++k)
            least[k] = least[k] < values[base + k] ? least[k] : values[base + k];
    }
    real result = least[0];
    for (const real x : least) result = std::min(result, x);
    return result;
}

}  // namespace

hermite_system::hermite_system(_dyn_& top, real start_time, real length, real eta, real max_step,
                               real softening)
    : root(top), start(start_time), end(length), is_softened(softening != 0), rule{eta, max_step}
{
    for (_dyn_& leaf : leaves(root)) particles.push_back({&leaf});
    // The padding is infinite, so that it cannot win the search for the smallest due time.
    due_times.resize(padded_to_lanes(particles.size()), std::numeric_limits<real>::infinity());
    states.resize(due_times.size() / lanes);
    predicted.resize(states.size());
    // The forces are summed over the predictions, so these must all be in place first.
    synchronize_tree(softening);
    initialize_forces_and_steps();
}

/// Whatever their own times were, the particles count as predicted to the start.
void hermite_system::synchronize_tree(real softening)
{
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const _dyn_& leaf = *particles[i].leaf;
        // Particle i sits in group i / lanes, at lane i % lanes: with 4 lanes, particle 6 is in
        // group 1, lane 2. The other arrays of groups use the same layout.
        predicted[i / lanes].place(i % lanes, leaf.get_mass(), leaf.get_pos(), leaf.get_vel(),
                                   square(softening));
    }
}

void hermite_system::initialize_forces_and_steps()
{
    real total_mass = 0;
    for (const particle& p : particles) total_mass += std::abs(p.leaf->get_mass());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const _dyn_& leaf = *particles[i].leaf;
        // The margin stands for light companions that rounding has lost from the total.
        particles[i].other_mass = total_mass * (1 + epsilon) - std::abs(leaf.get_mass());
        const force_terms force = accumulate_forces(predicted, i);
        // This stores to states and not to predicted, so later particles still feel the starting
        // positions. It reads other_mass, which must be set by now.
        begin_step(i, leaf.get_pos(), leaf.get_vel(), force, rule.first_step(force));
    }
    // Starting past the last particle leaves nothing to find in the present block, which forces a
    // search for the first real one.
    find_earliest_particle(particles.size());
}

void hermite_system::step()
{
    // Only the first member of a block predicts. If particles 2 and 5 are due at 0.25, moving 2
    // sets now to 0.25, and 5 then reuses the predictions.
    if (now != block_time) predict_tree(block_time);

    const std::size_t i = earliest;
    const real h = particles[i].timestep;
    const force_terms force = accumulate_forces(predicted, i);
    // The old force and step must be used before begin_step overwrites them.
    const higher_derivatives terms(last_force_on(i), force, h);
    vec3 pos = predicted[i / lanes].pos[i % lanes];
    vec3 vel = predicted[i / lanes].vel[i % lanes];
    hermite_correct(pos, vel, terms, h);
    begin_step(i, pos, vel, force, next_timestep(particles[i], terms, force));
    find_earliest_particle(i + 1);
}

void hermite_system::predict_tree(real t)
{
    now = t;
    predict_all(states, predicted, t);
}

real hermite_system::next_timestep(const particle& p, const higher_derivatives& terms,
                                   const force_terms& force) const
{
    // The step rule needs the time at which the old step ended, which now already holds. At 0.75 a
    // step of 0.25 cannot double, since 0.75 is no multiple of 0.5; at 1 it may.
    return rule.choose_step(terms, force, p.other_mass, p.timestep, now);
}

force_terms hermite_system::last_force_on(std::size_t i) const
{
    const state_group& group = states[i / lanes];
    return {group.acc[i % lanes], group.jerk[i % lanes], particles[i].pot};
}

void hermite_system::begin_step(std::size_t i, const vec3& pos, const vec3& vel,
                                const force_terms& force, real timestep)
{
    if (!is_finite(pos) || !is_finite(vel) || !is_finite(force.acc) || !is_finite(force.jerk) ||
        !std::isfinite(force.pot))
        give_up(i, "state is not finite");
    // A step too small to change the clock would leave the particle due at the present time again,
    // and the block would not end.
    if (rule.is_lost_in_rounding(timestep, force, particles[i].other_mass, now, end))
        give_up(i, "time step has shrunk to nothing");

    state_group& group = states[i / lanes];
    const std::size_t lane = i % lanes;
    group.time[lane] = now;
    group.pos.set(lane, pos);
    group.vel.set(lane, vel);
    group.acc.set(lane, force.acc);
    group.jerk.set(lane, force.jerk);
    particles[i].timestep = timestep;
    particles[i].pot = force.pot;
    // Steps are powers of two, so due times reached by different routes agree exactly: 0.125 +
    // 0.125 and 0 + 0.25 both give 0.25. The search for block members relies on this equality.
    due_times[i] = now + timestep;
}

/// Looks for the rest of the present block from the given particle on, then for the next block.
void hermite_system::find_earliest_particle(std::size_t from)
{
    const auto first = due_times.begin();
    const auto last = first + std::ssize(particles);
    // Members before the given particle have already moved and are due later, so the search need
    // not go back.
    auto found = std::find(first + static_cast<std::ptrdiff_t>(from), last, block_time);
    if (found == last) {
        block_time = smallest(due_times.data(), due_times.size());
        found = std::find(first, last, block_time);
    }
    earliest = found - first;
}

void hermite_system::give_up(std::size_t i, std::string_view trouble) const
{
    fatal_error(concat("hermite_run: particle ", format_label(*particles[i].leaf), " at time ",
                       system_time(), ": its ", trouble,
                       is_softened ? "" : "; particles that collide need softening (-e)"));
}

real hermite_system::kinetic_energy() const
{
    real energy = 0;
    for (std::size_t i = 0; i < particles.size(); ++i)
        energy += particles[i].leaf->get_mass() / 2 * square(states[i / lanes].vel[i % lanes]);
    return energy;
}

real hermite_system::potential_energy() const
{
    real energy = 0;
    // Each pair counts in the potential of both its members, hence the half: two unit masses with
    // a pot of -1 each give -1 in all.
    for (const particle& p : particles) energy += p.leaf->get_mass() / 2 * p.pot;
    return energy;
}

void hermite_system::update_tree() const
{
    dyn::set_system_time(system_time());
    root.set_time(system_time());
    for (std::size_t i = 0; i < particles.size(); ++i) {
        const state_group& group = states[i / lanes];
        const std::size_t lane = i % lanes;
        _dyn_& leaf = *particles[i].leaf;
        // The run's clock starts at 0, so the start is added back: with start 10, a particle last
        // moved at 0.5 gets 10.5, even if the root is at 10.75.
        leaf.set_time(start + group.time[lane]);
        leaf.set_timestep(particles[i].timestep);
        leaf.set_pos(group.pos[lane]);
        leaf.set_vel(group.vel[lane]);
        leaf.set_forces(group.acc[lane], group.jerk[lane], particles[i].pot);
        // Both this call and the next copy what the setters above have just stored, so they must
        // come last.
        leaf.save_start_of_step_forces();
        leaf.reset_prediction_to_current();
    }
}

}  // namespace quillon
