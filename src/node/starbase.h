#pragma once

#include <iosfwd>
#include <memory>

#include "node/snapshot_lines.h"
#include "node/unit_scales.h"
#include "std/story.h"
#include "std/vec3.h"

namespace quillon {

class node;

// Defined by the star libraries.
class star;
enum class stellar_type : int;
enum class binary_type : int;

/// The star attachment of a node. By itself it carries the Star chapter through unchanged; the star
/// classes derive from it, and its operations are all that the dynamics needs to know of them.
/// Their quantities are in solar units, Myr, kelvin and km/s.
class starbase {
public:
    starbase() = default;
    starbase(const starbase&) = delete;
    starbase& operator=(const starbase&) = delete;
    virtual ~starbase() = default;

    /// Null until a node holds the attachment; see node::replace_starbase.
    node* get_node() const { return the_node; }

    /// The Star lines that no class has read.
    story* get_star_chapter() { return &star_chapter; }
    const story* get_star_chapter() const { return &star_chapter; }

    /// False when stars evolve by themselves, outside an N-body tree; true at the start of a program.
    static bool get_dynamics_present() { return dynamics_present; }
    static void set_dynamics_present(bool present) { dynamics_present = present; }

    /// The root's chapter carries the unit scales.
    virtual void write_star_story(std::ostream& out, output_mode mode) const;
    virtual void scan_star_story(std::istream& in, int level);

    /// Whether every real that write_star_story would write is finite.
    virtual bool has_finite_state() const;

    virtual void write_record(std::ostream& /*out*/, bool /*brief*/) {}

    virtual stellar_type get_element_type() const { return stellar_type{-1}; }
    virtual real get_total_mass() const { return 0; }
    virtual real get_r_eff() const { return 0; }
    virtual real get_t_cur() const { return 0; }
    virtual real get_t_rel() const { return 0; }
    virtual real get_t_eff() const { return 0; }
    virtual real get_l_eff() const { return 0; }
    virtual vec3 get_kick_velocity() const { return {}; }
    virtual void set_kick_velocity(const vec3& /*kick*/) {}

    /// May replace this object: fetch the node's attachment again afterwards.
    virtual void evolve_to(real /*time*/) {}
    virtual real next_timestep() { return 0; }
    virtual star* merge_stars(star* /*other*/) { return nullptr; }
    virtual real take_sudden_mass_loss() { return 0; }

    virtual binary_type get_binary_type() const { return binary_type{0}; }
    virtual real get_semi_major_axis() const { return 0; }
    virtual void set_semi_major_axis(real /*value*/) {}
    virtual real get_orbital_eccentricity() const { return 0; }
    virtual void set_orbital_eccentricity(real /*value*/) {}

private:
    friend class node;

    bool belongs_to_root() const;

    static inline bool dynamics_present = true;

    node* the_node = nullptr;
    story star_chapter = create_chapter();
};

using star_factory = std::unique_ptr<starbase> (*)();

std::unique_ptr<starbase> create_starbase();

}  // namespace quillon
