#pragma once

#include <array>
#include <optional>

#include "star/binary_vocabulary.h"
#include "star/dstar/component.h"
#include "star/star.h"

namespace quillon {

/// The star of a node with two daughters. It holds their orbit and evolves the pair in small steps,
/// through tides, winds, mass transfer and common envelopes, until it merges or is disrupted.
///
/// The primary is whichever component is heavier at the moment. A merged binary keeps both nodes:
/// the survivor is its primary, and the other star has no mass left.
class double_star final : public star {
public:
    /// Multiplies every radius that is compared with a Roche lobe or a separation. Each new binary
    /// resets it to 1.
    static void set_radius_factor(real factor) { radius_factor = factor; }

    double_star() { radius_factor = 1; }

    /// Also numbers the components: 0 for the primary, 1 for the secondary.
    void initialize_binary(binary_type type, real a, real e, real time, int id);

    // The components.

    /// The primary and the secondary.
    component_pair by_mass() const;
    /// The order of the history file, which does not change when the mass ratio reverses.
    component_pair by_identity() const;
    /// By mass in an N-body tree, else by identity.
    component_pair in_report_order() const;

    // State.

    stellar_type get_element_type() const override { return stellar_type::binary; }
    binary_type get_binary_type() const override { return bin_type; }
    void set_binary_type(binary_type type) override { bin_type = type; }
    bool is_merged() const { return bin_type == binary_type::merged; }
    bool is_bound() const { return is_bound_pair(*this); }
    /// The type that the present orbit and radii imply, whatever the stored one.
    binary_type classify_binary_state() const;

    int get_star_id() const override { return identity; }
    void set_star_id(int id) override { identity = id; }
    real get_t_cur() const override { return binary_age; }
    void set_t_cur(real time) override { binary_age = time; }
    void set_t_rel(real age) override { binary_age = age; }
    real get_semi_major_axis() const override { return semi_major_axis; }
    void set_semi_major_axis(real a) override { semi_major_axis = a; }
    real get_orbital_eccentricity() const override { return eccentricity; }
    void set_orbital_eccentricity(real e) override { eccentricity = e; }
    real get_space_velocity() const override { return velocity; }
    void set_space_velocity(real speed) override { velocity = speed; }
    void set_contact_reported(bool reported) override { first_contact = reported; }
    mass_transfer_type get_mass_transfer_type() const override
    {
        return current_mass_transfer_type;
    }
    real get_transfer_timescale() const override { return donor_timescale; }
    int get_donor_identity() const { return donor_identity; }
    stellar_type get_donor_type() const { return donor_type; }

    real get_total_mass() const override;
    /// The secondary's mass over the primary's.
    real initial_mass_ratio() const;
    int count_live_stars() const override;
    /// 1 day for a pair without an orbit.
    real get_orbital_period() const override;
    real angular_momentum() const override;
    real gravitational_energy() const override;
    real bulk_kinetic_energy() const override;
    real total_star_energy() const override;
    /// very_large unless the binary is bound.
    real roche_lobe_radius(const star& member) const override;
    static real roche_lobe_radius_at(real a, real mass, real other_mass);

    void save_state_copy() override;
    void restore_state_copy() override;

    // Evolution (evolution.cpp).

    /// Takes whole steps only, and so stops short of the time; advance_to arrives.
    void evolve_to(real end_time) override;
    void advance_to(real time);
    real next_timestep() override;
    /// Brings the components to the binary's age and marks those that fill their Roche lobes.
    void refresh_components();
    void compute_structure() override { refresh_components(); }
    void set_donor(const star& donor, bool at_creation);
    void determine_minimal_timestep();

    // Tides and the loss of orbital angular momentum (orbit_evolution.cpp).

    /// Makes an eccentric orbit rounder, at constant angular momentum, until its periastron lies
    /// beyond the reach of the tides.
    void tidal_interaction();
    void circularise_orbit();
    void assign_orbital_velocities() override;
    /// Magnetic braking and gravitational radiation; either may end in a merger.
    void angular_momentum_loss(real dt);
    /// (dJ/dt) / J per Myr; not positive.
    real magnetic_braking_loss_rate() const;
    real angular_momentum_timestep() const;

    // Mass transfer (mass_transfer.cpp).

    /// One step of Roche-lobe overflow, stable or not.
    void semi_detached(component donor, component accretor, real dt);
    /// Whether the orbit can keep the star in corotation; by default the one with the larger spin.
    bool is_stable(const star* donor = nullptr) const;
    void perform_mass_transfer(real dt, component donor, component accretor);
    star* adjust_orbit_after_wind_loss(star& donor, real dm, real dt) override;
    void adjust_triple_after_wind_loss(star& donor, real dm, real dt) override;
    real zeta_roche_lobe(const star& donor, const star& accretor) override;
    real aml_mass_loss_rate(const star& donor, const star& accretor) const override;

    // Common envelopes and mergers (common_envelope.cpp).

    void contact_evolution(real dt);
    void common_envelope();
    /// Ejects the giant's envelope at the cost of orbital angular momentum.
    void dynamic_mass_transfer(component donor, component accretor);
    /// Ejects the giant's envelope at the cost of orbital energy.
    void spiral_in(star& giant_star, star& other_star) override;
    void double_spiral_in();
    /// In an N-body tree this only marks the binary as merged.
    void merge_components(star& absorber, star& absorbed) override;

    // The binary as one star, seen by a third (hierarchy.cpp). Most of these write a trace line.

    real get_r_eff() const override { return semi_major_axis; }
    real get_radius() const override { return semi_latus_rectum(); }
    real get_r_core() const override { return get_radius(); }
    real get_m_core() const override { return get_total_mass(); }
    real get_t_eff() const override;
    bool is_low_mass() const override;
    bool is_medium_mass() const override { return !is_low_mass() && !is_high_mass(); }
    bool is_high_mass() const override;
    void detect_special_features() override {}
    void evolve_core_mass(real /*dt*/) override {}
    void set_rotational_velocity(real speed) override;
    real gyration_radius_sq() const override;
    real bolometric_correction() const override;
    real zeta_adiabatic() const override;
    real zeta_thermal() const override;
    real nucleair_evolution_timescale() const override;
    real kelvin_helmholds_timescale() const override;
    real dynamic_timescale() const override;
    real mass_transfer_timescale(mass_transfer_type& kind) const override;
    star* stellar_wind(real dt) override;
    real wind_velocity() const override;
    real accretion_limit(real dm, real dt) const override;
    /// Removes nothing.
    star* reduce_mass(real dm) override;
    /// A fatal error: a binary cannot fill a Roche lobe.
    star* subtrac_mass_from_donor(real dt, real& dm) override;
    real add_mass_to_accretor(real dm, real dt) override;
    real add_mass_to_accretor(real dm) override;
    real accrete_from_wind(real dm_wind, real dt) override;

    // Records and reports (records.cpp).

    /// The brief record is a line of the history file.
    void write_record(std::ostream& out, bool brief) override;
    void write_record_to_file(std::string_view path, bool brief) override;
    void append_to_binev() override;
    void print_short_status() const override;
    void print_mass_and_radius() const override;
    void print_star_state() const override;
    void write_hr_line(std::ostream& out) const override;
    using star::scan_star_story;
    /// Reads past the chapter and keeps nothing.
    void scan_star_story(std::istream& in) override;

private:
    /// The step to take next; none when the evolution has arrived.
    using next_step = std::optional<real>;

    struct lobe_filling {
        bool first = false;
        bool second = false;
    };

    component_pair by_position() const;
    real semi_latus_rectum() const { return (1 - square(eccentricity)) * semi_major_axis; }

    real smallest_timestep() const;
    real shortest_stellar_timestep() const;
    real binary_timestep(real span, real done) const;
    void recursive_binary_evolution(real dt, real end_time);
    next_step take_step(real dt, real end_time);
    next_step step_unbound(real end_time);
    next_step step_detached(real dt, real end_time);
    next_step step_semi_detached(component donor, real dt, real end_time);
    next_step step_in_contact(real dt, real end_time);
    void evolve_components();
    lobe_filling find_lobe_filling(component_pair pair, real (star::*radius)() const) const;
    static void mark_lobe_filling(component_pair pair, lobe_filling filling);
    void report_first_contact();

    /// The separation within which the larger star raises tides that matter.
    real tidal_radius() const;
    void synchronise_rotation();
    void magnetic_stellar_wind(real dt);
    void gravrad(real dt);
    bool cores_touch() const;
    /// (dJ/dt) / J per Myr, from both causes.
    real angular_momentum_loss_rate() const;

    void eject_envelope(component giant, real final_separation);
    real checked_loss_fraction(real fraction, real envelope_fraction);
    /// The message and the full record, on the error stream.
    void report_event(std::string_view message);
    void write_history_line(std::ostream& out) const;
    void write_full_record(std::ostream& out) const;

    static inline real radius_factor = 1;

    binary_type bin_type = binary_type::unknown;
    int identity = 0;
    real binary_age = 0;
    real semi_major_axis = 0;
    real eccentricity = 0;
    real velocity = 0;

    /// Mass transfer starts, and goes on, in steps no longer than this.
    real minimal_timestep = 0;
    int recursive_counter = 0;
    int donor_identity = 0;
    stellar_type donor_type = stellar_type::not_a_star;
    real donor_timescale = 0;
    mass_transfer_type current_mass_transfer_type = mass_transfer_type::unknown;
    /// Whether the present episode of Roche-lobe contact has been reported.
    bool first_contact = false;
    /// While one star takes the other over, both hold the absorbed mass.
    bool is_merging = false;

    /// The Roche lobes of the lighter and the heavier star as last computed, over the separation.
    /// A step asks for them many times.
    struct relative_lobe {
        real mass_ratio = 0, radius = 0;
    };
    mutable std::array<relative_lobe, 2> known_lobes;

    struct saved_state {
        real binary_age = 0, semi_major_axis = 0, eccentricity = 0, donor_timescale = 0;
    } saved;

    struct initial_state {
        real m_prim = 0, q0 = 0, a0 = 0, e0 = 0;
    } initial;
};

/// Gives the node a double star, which takes over its Star chapter. Anything but two daughters that
/// both have stars is a fatal error.
double_star& create_double_star(node& binary, real a, real e, real time, int identity,
                                binary_type type);

/// The double star of a node that is known to have one.
inline double_star& double_star_of(const node& binary)
{
    return static_cast<double_star&>(star_of(binary));
}

}  // namespace quillon
