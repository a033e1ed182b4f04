/*
 * Builds the text of snapshots from the inside out: the text of finished particles becomes the
 * daughters of an enclosing one. The other builders fill in a particle_text, and particle writes
 * it out in a fixed order. Star lines, dynamics lines and daughters are pasted in as they are, so
 * each must end with its own newline.
 */
#pragma once

#include <string>

#include "std/text.h"
#include "std/vec3.h"

// Hand-made snapshots of stars, as text. Their N-body units are 1 Msun, 1 pc and 1 Myr.

namespace quillon {

struct particle_text {
    std::string label;  ///< an index, or else a name
    real mass = 1;
    vec3 pos{};
    vec3 vel{};
    std::string star_lines{};
    std::string daughters{};
    std::string dynamics_lines{};
};

inline std::string particle(const particle_text& p)
{
    // A label of digits alone, such as 12, becomes an index, while a1 becomes a name. An empty
    // label counts as an index.
    const bool numbered = p.label.find_first_not_of("0123456789") == std::string::npos;
    // Seventeen significant digits let a double be read back unchanged.
    const auto exact = [](const vec3& v) { return formatted("%.17g %.17g %.17g", v.x, v.y, v.z); };
    return concat("(Particle\n", numbered ? "  i = " : "  name = ", p.label, "\n(Dynamics\n",
                  p.dynamics_lines, "  m = ", p.mass, "\n  r = ", exact(p.pos),
                  "\n  v = ", exact(p.vel), "\n)Dynamics\n(Star\n", p.star_lines, ")Star\n",
                  p.daughters, ")Particle\n");
}

/// The lines of a Star chapter. A remnant's mass is all core.
inline std::string star_lines(const std::string& type, real mass, real luminosity = 1,
                              real temperature = 5770, real age = 5)
{
    // A main_sequence star of mass 1 gets a core of 0.01 and an envelope of 0.99; for other types
    // the envelope is 0.
    const real core = type == "main_sequence" ? 0.01 : mass;
    return concat("  Type = ", type, "\n  T_cur = ", age, "\n  M_rel = ", mass,
                  "\n  M_env = ", mass - core, "\n  M_core = ", core, "\n  T_eff = ", temperature,
                  "\n  L_eff = ", luminosity, '\n');
}

inline std::string dwarf(const std::string& label, real mass = 1, vec3 pos = {}, vec3 vel = {})
{
    return particle({label, mass, pos, vel, star_lines("main_sequence", mass)});
}

inline std::string cluster(const std::string& members, real time = 0,
                           const std::string& dynamics_lines = "")
{
    // The root's mass stays at the default of 1, whatever its members add up to.
    return particle({.label = "root",
                     .star_lines = "  mass_scale = 1\n  size_scale = 2.255e-8\n  time_scale = 1\n",
                     .daughters = members,
                     .dynamics_lines = concat("  system_time = ", time, '\n', dynamics_lines)});
}

}  // namespace quillon
