#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "node/dyn/dyn.h"

// Centres of the top-level nodes, relative to the root. Each is also stored in the root's Dynamics
// chapter, to six digits, as NAME_time, NAME_pos and NAME_vel, and so travels down a pipe.

namespace quillon {

struct phase_point {
    vec3 pos;
    vec3 vel;

    phase_point operator-() const { return {-pos, -vel}; }
    phase_point operator+(const phase_point& p) const { return {pos + p.pos, vel + p.vel}; }
    phase_point operator-(const phase_point& p) const { return {pos - p.pos, vel - p.vel}; }
    phase_point operator*(real s) const { return {pos * s, vel * s}; }
};

inline phase_point phase_of(const dyn& n)
{
    return {n.get_pos(), n.get_vel()};
}

/// Sums up a weighted mean of positions and velocities.
class weighted_center {
public:
    void add(real weight, const dyn& n)
    {
        total_weight += weight;
        sum = sum + phase_of(n) * weight;
    }

    real weight() const { return total_weight; }
    /// The weight must not be 0.
    phase_point mean() const { return {sum.pos / total_weight, sum.vel / total_weight}; }

private:
    real total_weight = 0;
    phase_point sum;
};

/// Stored as "com". Without any mass it is the plain mean, and without daughters the origin.
phase_point find_mass_center(dyn& root);

/// A centre of mass that escapers cannot drag away; stored as "mcom". Each pass keeps the given
/// fraction of the nodes nearest to the last centre, with weights that fall to 0 at their edge.
/// A fraction of 1 or more gives the centre of mass. A current centre of this fraction is reused.
phase_point find_modified_center(dyn& root, real fraction = 0.9, int extra_iterations = 2);

// The density centres use the densities that compute_density stored, and warn of any that are
// missing or out of date. Both are stored as "density_center"; without densities, it is the origin.

/// The densest node.
phase_point find_max_density_center(dyn& root);
/// The mean weighted by the square of the density.
phase_point find_mean_density_center(dyn& root);

enum class center_kind { density = 1, modified = 2 };

struct standard_center : phase_point {
    center_kind kind;
};

/// The centre that analysis uses: a current density centre, else a current modified centre, else a
/// new one. Stored as "std_center". `verbose` warns of the stored centres that are out of date.
standard_center find_standard_center(dyn& root, bool verbose = false);

/// Whether the node's stored time, such as "com_time", is exactly the system time. A time that six
/// digits do not reproduce, such as 1/3, never is.
bool is_current(const dyn& n, std::string_view time_key);

/// The stored centre of this name, whatever its time; at rest if only its position is stored.
std::optional<phase_point> stored_center(const dyn& root, std::string_view name);

/// As stored_center, but nothing if it is out of date.
std::optional<phase_point> current_center(const dyn& root, std::string_view name);

/// Stores the centre with the system time.
void store_center(dyn& root, std::string_view name, const phase_point& center);

// Moving the particles does not change the time, so the stored centres would stay current in the
// wrong place. Whatever shifts, scales or reverses the particles must do the same to them.

void transform_stored_centers(dyn& root, const std::function<phase_point(phase_point)>& transform);
void reverse_stored_center_velocities(dyn& root);

/// For particles that get wholly new places.
void forget_stored_centers(dyn& root);

/// For masses or velocities that no transform of the centres can follow. The centre of the stored
/// Lagrangian radii stays with them, as the record of a measurement.
void forget_current_centers(node& root);

/// Adds the shift to every top-level node and to every stored centre.
void shift_frame(dyn& root, const phase_point& shift);

}  // namespace quillon
