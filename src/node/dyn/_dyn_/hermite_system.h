#pragma once

#include <span>
#include <vector>

#include "node/dyn/_dyn_/_dyn_.h"
#include "node/dyn/_dyn_/hermite_scheme.h"

namespace quillon {

/// The leaves of a flat tree, copied into flat arrays and moved by the Hermite scheme with block
/// steps. Its clock starts at 0, so that the blocks line up whatever the time of the snapshot.
/// A collision, or any other state that it cannot follow, is a fatal error.
class hermite_system {
public:
    /// Takes all particles to be at `start_time`, and finds their forces and first steps for a run
    /// of the given length.
    hermite_system(_dyn_& top, real start_time, real length, real eta, real max_step,
                   real softening);

    /// When the next particle is due.
    real next_time() const { return block_time; }

    /// Moves the first particle that is due, in tree order.
    void step();

    /// The time of the last step, as the snapshot counts it.
    real system_time() const { return start + now; }

    // From the velocity and the potential that each particle had at its own last step.
    real kinetic_energy() const;
    real potential_energy() const;

    /// Writes the particles back to the tree, each at its own time.
    void update_tree() const;

    /// Particles at the start of their steps, laid out as a particle_group.
    struct alignas(particle_group) state_group {
        lane_reals time{};
        lane_vectors pos, vel, acc, jerk;
    };

private:
    struct particle {
        _dyn_* leaf;
        real other_mass = 0;
        real timestep = 0;
        real pot = 0;
    };

    void synchronize_tree(real softening);
    void initialize_forces_and_steps();
    void predict_tree(real t);
    real next_timestep(const particle& p, const higher_derivatives& terms,
                       const force_terms& force) const;
    force_terms last_force_on(std::size_t i) const;
    void begin_step(std::size_t i, const vec3& pos, const vec3& vel, const force_terms& force,
                    real timestep);
    void find_earliest_particle(std::size_t from);
    [[noreturn]] void give_up(std::size_t i, std::string_view trouble) const;

    _dyn_& root;
    real start;
    /// When the run ends, by the clock.
    real end;
    bool is_softened;
    step_rule rule;

    std::vector<particle> particles;
    std::vector<state_group> states;
    /// When each particle's step ends.
    std::vector<real> due_times;
    /// All particles as predicted to `now`. Every member of a block feels these same predictions.
    std::vector<particle_group> predicted;

    real now = 0;
    real block_time = 0;
    std::size_t earliest = 0;
};

}  // namespace quillon
