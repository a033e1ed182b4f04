#pragma once

#include <iosfwd>
#include <string_view>

#include "node/node.h"
#include "node/starbase.h"
#include "star/binary_vocabulary.h"
#include "star/vocabulary.h"

namespace quillon {

/// What a node carries when its star evolves: a single star of some stellar type, or a binary.
/// Callers never test the class; they ask get_element_type.
///
/// Masses are in Msun, lengths in Rsun, luminosities in Lsun, times in Myr and speeds in km/s.
///
/// A single star changes its type by putting a new object in its node. Hold the node, never the
/// star, across evolve_to or an operation that returns `star*`. That result is the object which now
/// stands for the star, and null only from a class that does not offer the operation.
class star : public starbase {
public:
    // The way around a binary.

    /// Whether this is a leaf whose parent, which is not the root, carries a binary.
    bool is_component_of_binary() const;
    bool is_leaf_component_of_binary() const { return is_component_of_binary(); }

    // Each is a fatal error unless the star concerned is a component.
    star& get_binary_node() const;
    star& get_companion() const;
    static star& get_companion(const star& component);

    // For a binary or either of its components. At equal masses the second daughter is the primary;
    // at equal identities the secondary has the lower one.
    star& get_primary_star() const;
    star& get_secondary_star() const;
    star& get_lower_id_star() const;
    star& get_higher_id_star() const;

    // The Star chapter.

    void write_star_story(std::ostream& out, output_mode mode) const override;
    using starbase::scan_star_story;
    /// Reads a chapter into an existing star. The snapshot reader never does: it keeps the text.
    virtual void scan_star_story(std::istream& in);

    // State.

    real get_t_eff() const override { return 1; }
    /// 1 for a single star, 0 for a disintegrated one, the sum for a binary.
    virtual int count_live_stars() const { return 0; }
    virtual int get_star_id() const { return 0; }
    virtual void set_star_id(int /*id*/) {}
    virtual void set_t_cur(real /*time*/) {}
    virtual void set_t_rel(real /*age*/) {}
    /// The mass whose evolution track the star follows.
    virtual real get_relative_mass() const { return 0; }
    /// No class lets its relative mass be set from outside.
    virtual void set_m_rel(real /*mass*/) {}
    virtual real get_m_env() const { return 0; }
    virtual void set_m_env(real /*mass*/) {}
    virtual real get_m_core() const { return 0; }
    virtual void set_m_core(real /*mass*/) {}
    virtual real get_m_cocore() const { return 0; }
    virtual void set_m_cocore(real /*mass*/) {}
    /// The radius in equilibrium; get_r_eff includes the response to mass transfer.
    virtual real get_radius() const { return 0; }
    virtual real get_r_core() const { return 0; }
    virtual void set_r_eff(real /*radius*/) {}
    virtual void set_l_eff(real /*luminosity*/) {}
    /// log10 of the field in gauss.
    virtual real get_b_fld() const { return 0; }
    virtual void set_b_fld(real /*log_field*/) {}
    /// In seconds.
    virtual real get_p_rot() const { return 0; }
    virtual void set_p_rot(real /*period*/) {}
    virtual real get_space_velocity() const { return 0; }
    virtual void set_space_velocity(real /*speed*/) {}
    /// The feature's number if it is set, else 0.
    virtual int get_special_feature(special_feature /*feature*/) const { return 0; }
    virtual void set_special_feature(special_feature /*feature*/, bool /*on*/) {}

    virtual bool is_remnant() const { return false; }
    virtual bool is_giant() const { return false; }
    virtual bool has_hydrogen_envelope() const { return true; }
    virtual bool has_magnetic_braking() const { return false; }
    virtual bool is_low_mass() const { return false; }
    virtual bool is_medium_mass() const { return false; }
    virtual bool is_high_mass() const { return false; }

    // The saved copy, with which a binary undoes a step that was too long.

    virtual void save_state_copy() {}
    virtual void restore_state_copy() {}
    virtual real get_prev_time() const { return 0; }
    virtual real get_prev_total_mass() const { return 0; }
    virtual void set_prev_radius(real /*radius*/) {}

    // Evolution.

    /// Sets the luminosity and the radii for the present age.
    virtual void compute_structure() {}
    virtual void compute_next_update_age() {}
    virtual void compute_wind_coefficient() {}
    virtual void update_derived_quantities() {}
    virtual void detect_special_features() = 0;
    virtual void evolve_core_mass(real dt) = 0;
    /// Loses the wind of the step of length dt that has just been taken.
    virtual star* stellar_wind(real /*dt*/) { return nullptr; }
    /// The bookkeeping after a star is created or has changed its type.
    virtual void finish_type_change() {}

    // Timescales, and the durations of the phases for a main-sequence lifetime t_ms.

    virtual real nucleair_evolution_timescale() const { return 0; }
    virtual real kelvin_helmholds_timescale() const { return 0; }
    virtual real dynamic_timescale() const { return 0; }
    virtual real main_sequence_duration() const { return 0; }
    virtual real hertzsprung_gap_duration(real /*t_ms*/) const { return 0; }
    virtual real sub_giant_duration(real /*t_ms*/) const { return 0; }
    virtual real horizontal_branch_duration(real /*t_ms*/) const { return 0; }
    virtual real super_giant_duration(real /*t_ms*/) const { return 0; }
    virtual real helium_star_lifetime() const { return 0; }
    virtual real total_lifetime() const { return 0; }
    virtual real total_lifetime_of_mass(real /*mass*/) const { return 0; }

    // Landmarks of the evolution track.

    virtual real luminosity_at_ms_end() const { return 0; }
    virtual real luminosity_at_hg_end() const { return 0; }
    virtual real luminosity_at_giant_base() const { return 0; }
    virtual real luminosity_at_helium_ignition(real /*at_least*/) const { return 0; }
    virtual real luminosity_on_horizontal_branch() const { return 0; }
    virtual real luminosity_at_agb_base() const { return 0; }
    virtual real luminosity_at_giant_tip() const { return 0; }
    virtual real mass_fit_a(real /*mass*/) const { return 0; }
    virtual real mass_fit_b(real /*mass*/) const { return 0; }

    // Magnitudes, spin and energies; the last four are in cgs units.

    virtual real bolometric_correction() const { return 0; }
    virtual real visual_magnitude() const { return 0; }
    virtual real wind_velocity() const { return 0; }
    virtual real gyration_radius_sq() const = 0;
    virtual real angular_momentum() const { return 0; }
    virtual real gravitational_energy() const { return 0; }
    virtual real bulk_kinetic_energy() const { return 0; }
    virtual real total_star_energy() const { return 0; }

    // Giving and taking mass.

    /// d ln R / d ln M for a loss of mass too fast for heat to flow.
    virtual real zeta_adiabatic() const { return 0; }
    /// d ln R / d ln M in thermal equilibrium.
    virtual real zeta_thermal() const { return 0; }
    /// The timescale on which this star loses mass as a donor, and its kind.
    virtual real mass_transfer_timescale(mass_transfer_type& /*kind*/) const { return 0; }
    /// The part of dm that the star could accrete in dt.
    virtual real accretion_limit(real /*dm*/, real /*dt*/) const { return 0; }
    virtual star* reduce_mass(real /*dm*/) { return nullptr; }
    /// Removes what Roche-lobe overflow takes in dt, and sets dm to that mass.
    virtual star* subtrac_mass_from_donor(real /*dt*/, real& /*dm*/) { return nullptr; }
    virtual void add_mass_to_core(real /*dm*/) {}
    /// Accretes within accretion_limit, and returns the mass taken.
    virtual real add_mass_to_accretor(real /*dm*/, real /*dt*/) { return 0; }
    /// Accretes without a limit.
    virtual real add_mass_to_accretor(real /*dm*/) { return 0; }
    /// Catches part of the companion's wind, and returns the mass taken.
    virtual real accrete_from_wind(real /*dm_wind*/, real /*dt*/) { return 0; }
    virtual void adjust_age_for_accretion(real /*dm*/, bool /*rejuvenate*/) {}

    // What components ask of their binary.

    virtual void set_binary_type(binary_type /*type*/) {}
    virtual void set_contact_reported(bool /*reported*/) {}
    virtual void set_rotational_velocity(real /*speed*/) {}
    virtual mass_transfer_type get_mass_transfer_type() const
    {
        return mass_transfer_type::unknown;
    }
    virtual real get_transfer_timescale() const { return 0; }
    /// In days.
    virtual real get_orbital_period() const { return 0; }
    virtual void assign_orbital_velocities() {}
    virtual real roche_lobe_radius(const star& /*component*/) const { return 0; }
    /// d ln R / d ln M of the donor's Roche lobe.
    virtual real zeta_roche_lobe(const star& /*donor*/, const star& /*accretor*/) { return 0; }
    /// The transfer rate that the orbit's loss of angular momentum drives.
    virtual real aml_mass_loss_rate(const star& /*donor*/, const star& /*accretor*/) const
    {
        return 0;
    }
    /// Takes dm from the donor as wind, and returns the star that now stands for the donor.
    virtual star* adjust_orbit_after_wind_loss(star& /*donor*/, real /*dm*/, real /*dt*/)
    {
        return nullptr;
    }
    virtual void adjust_triple_after_wind_loss(star& /*donor*/, real /*dm*/, real /*dt*/) {}
    // These two may replace either star.
    virtual void spiral_in(star& /*giant*/, star& /*other*/) {}
    virtual void merge_components(star& /*absorber*/, star& /*absorbed*/) {}

    // Records and reports.

    /// Appends what write_record writes; see record_file.h.
    virtual void write_record_to_file(std::string_view /*path*/, bool /*brief*/) {}
    virtual void append_to_binev() {}
    /// Reads a line of append_to_binev back from standard input.
    virtual void read_record() {}
    /// Notes the onset of Roche-lobe overflow in the Log of this star's node.
    virtual void record_rlof(stellar_type /*accretor*/) {}
    virtual void print_short_status() const {}
    virtual void print_mass_and_radius() const {}
    virtual void print_star_state() const {}
    virtual void write_hr_line(std::ostream& /*out*/) const {}
};

inline bool has_star(const node& n)
{
    return n.get_starbase() && n.get_starbase()->get_element_type() != stellar_type::not_a_star;
}

/// Whether a binary is neither merged nor disrupted.
inline bool is_bound_pair(const starbase& binary)
{
    const binary_type type = binary.get_binary_type();
    return type != binary_type::merged && type != binary_type::disrupted;
}

/// The star of a node that is known to have one.
inline star& star_of(const node& n)
{
    return static_cast<star&>(*n.get_starbase());
}

}  // namespace quillon
