#pragma once

#include <memory>
#include <string_view>

#include "physics/constants.h"
#include "star/sstar/star_state.h"
#include "star/sstar/tracks.h"
#include "star/star.h"
#include "star/star_chapter.h"

namespace quillon {

/// The state in which a new star starts, in solar units and Myr.
struct initial_star {
    stellar_type type = stellar_type::main_sequence;
    int id = 0;
    real t_cur = 0;
    real t_rel = 0;
    /// Raised to the total mass if that is larger.
    real m_rel = 0;
    real m_tot = 0;
    real m_core = 0;
    real m_co_core = 0;
    // For neutron stars only.
    real p_rot = 0;
    real b_fld = 0;
};

/// The base of every stellar type: the whole state of a star, and the behaviour of most types.
class single_star : public star, protected star_state {
public:
    /// Logs the change and puts a star of the next type in the node, with this one's state. It
    /// destroys this object, so it is the last thing that an operation does.
    star* become(stellar_type next);

    void set_initial_state(const initial_star& start);

    /// Takes over what a snapshot says of the envelope, the luminosity and the temperature, which a
    /// star made afresh cannot work out. They last until the star next evolves.
    void keep_stored_state(const star_chapter_values& stored);

    // State.

    int count_live_stars() const override { return 1; }
    int get_star_id() const final { return identity; }
    void set_star_id(int id) final { identity = id; }
    real get_t_cur() const final { return current_time; }
    void set_t_cur(real time) final { current_time = time; }
    real get_t_rel() const final { return relative_age; }
    void set_t_rel(real age) final { relative_age = age; }
    real get_last_update_age() const { return last_update_age; }
    void set_last_update_age(real age) { last_update_age = age; }
    real get_next_update_age() const { return next_update_age; }
    void set_next_update_age(real age) { next_update_age = age; }
    real get_total_mass() const final { return envelope_mass + core_mass; }
    real get_relative_mass() const final { return relative_mass; }
    /// Moves the star to the track of this mass, at the same relative age.
    void set_relative_mass(real mass);
    real get_m_env() const final { return envelope_mass; }
    void set_m_env(real mass) final { envelope_mass = mass; }
    real get_m_core() const final { return core_mass; }
    void set_m_core(real mass) final { core_mass = mass; }
    real get_m_cocore() const final { return COcore_mass; }
    void set_m_cocore(real mass) final { COcore_mass = mass; }
    real get_radius() const override { return radius; }
    real get_r_core() const final { return core_radius; }
    real get_r_eff() const override { return effective_radius; }
    void set_r_eff(real value) final { effective_radius = value; }
    real get_l_eff() const final { return luminosity; }
    void set_l_eff(real value) final { luminosity = value; }
    real get_t_eff() const override;
    real get_b_fld() const final { return magnetic_field; }
    void set_b_fld(real log_field) final { magnetic_field = log_field; }
    real get_p_rot() const final { return rotation_period; }
    void set_p_rot(real period) final { rotation_period = period; }
    real get_space_velocity() const final { return velocity; }
    void set_space_velocity(real speed) final { velocity = speed; }
    vec3 get_kick_velocity() const final { return kick; }
    void set_kick_velocity(const vec3& value) final { kick = value; }
    int get_special_feature(special_feature which) const final { return feature[which]; }
    void set_special_feature(special_feature which, bool on) final { feature.set(which, on); }
    real take_sudden_mass_loss() final;

    bool is_low_mass() const final;
    bool is_medium_mass() const final { return !is_low_mass() && !is_high_mass(); }
    bool is_high_mass() const final;

    void save_state_copy() final;
    void restore_state_copy() final;
    real get_prev_time() const final { return saved.current_time; }
    real get_prev_total_mass() const final { return saved.envelope_mass + saved.core_mass; }
    void set_prev_radius(real value) final { saved.radius = value; }

    // Evolution.

    real next_timestep() final;
    void compute_wind_coefficient() override;
    void update_derived_quantities() override;
    void detect_special_features() override;
    void evolve_core_mass(real /*dt*/) override {}
    star* stellar_wind(real dt) override;
    void finish_type_change() final;

    real nucleair_evolution_timescale() const override;
    real kelvin_helmholds_timescale() const final;
    real dynamic_timescale() const final;
    real main_sequence_duration() const final;
    real hertzsprung_gap_duration(real t_ms) const final;
    real sub_giant_duration(real t_ms) const final;
    real horizontal_branch_duration(real t_ms) const final;
    real super_giant_duration(real t_ms) const final;
    real helium_star_lifetime() const final;
    real total_lifetime() const final { return plan().total_lifetime; }
    real total_lifetime_of_mass(real mass) const final { return plan_of(mass).total_lifetime; }

    real luminosity_at_ms_end() const final;
    real luminosity_at_hg_end() const final;
    real luminosity_at_giant_base() const final;
    real luminosity_at_helium_ignition(real at_least) const final;
    real luminosity_on_horizontal_branch() const final;
    real luminosity_at_agb_base() const final;
    real luminosity_at_giant_tip() const final;
    real mass_fit_a(real mass) const final;
    real mass_fit_b(real mass) const final;

    /// The radius that the core would have as a helium star, at most the star's own.
    real helium_core_radius() const;
    /// The core mass at the tip of the giant branch.
    real core_mass_from_giant_luminosity() const;

    real bolometric_correction() const override;
    real visual_magnitude() const override;
    real wind_velocity() const final;
    real angular_momentum() const override;
    real gravitational_energy() const final;
    real bulk_kinetic_energy() const final;
    real total_star_energy() const final { return gravitational_energy() + bulk_kinetic_energy(); }

    // Giving and taking mass.

    real zeta_adiabatic() const override;
    real mass_transfer_timescale(mass_transfer_type& kind) const override;
    real accretion_limit(real dm, real dt) const override;
    star* reduce_mass(real dm) override;
    star* subtrac_mass_from_donor(real dt, real& dm) override;
    void add_mass_to_core(real dm) final;
    real add_mass_to_accretor(real dm, real dt) override;
    real add_mass_to_accretor(real dm) override;
    real accrete_from_wind(real dm_wind, real dt) final;
    /// Leaves the other star as it is: emptying it is up to the caller.
    star* merge_stars(star* other) override;

    // The Star chapter, records and reports.

    void write_star_story(std::ostream& out, output_mode mode) const final;
    using star::scan_star_story;
    void scan_star_story(std::istream& in) final;
    bool has_finite_state() const final;

    void write_record(std::ostream& out, bool brief) final;
    void write_record_to_file(std::string_view path, bool brief) final;
    void append_to_binev() final;
    void read_record() final;
    void record_rlof(stellar_type accretor) final;
    void print_short_status() const final;
    void print_mass_and_radius() const final;
    void print_star_state() const final;
    void write_hr_line(std::ostream& out) const final;

protected:
    /// As become, for a change that has been logged.
    star* hand_over_to(stellar_type next);

    /// Sets up the phase, in a star that has just taken over from one of type `origin`. It ends
    /// with finish_type_change, and must not change the type again.
    virtual void begin_phase(stellar_type /*origin*/) {}

    /// What the star does once reduce_mass or a companion has taken its whole envelope.
    virtual star* go_on_without_envelope() { return this; }
    /// What the star does as a donor, just before it loses part of its envelope.
    virtual void respond_to_overflow(real /*dm*/) {}

    // Steps that the types share.

    life_plan plan() const { return plans.of(relative_mass); }
    life_plan plan_of(real mass) const { return plans.of(mass); }

    /// Moves the clock to `time` and the relative age along with it; returns the step.
    real advance_clock(real time);
    bool phase_is_over() const { return relative_age > next_update_age; }
    /// For a star whose phase has no end.
    void postpone_next_update();
    /// The last steps of begin_phase.
    void settle_in_phase();
    /// Makes the core this heavy, at most the whole star, at the cost of the envelope.
    void move_core_boundary(real new_core_mass);
    /// Adds the ashes of a burning shell to the core. A negative amount is fatal.
    void burn_envelope(real dt, real shell_luminosity, std::string_view caller);
    bool is_braked_by_its_wind() const;
    void detect_emission();
    /// update_derived_quantities for the types whose effective radius is their radius.
    void update_features_and_radius();
    /// Appends the full record to the dump file: the binary's, if the star is a component.
    void dump_record();

    /// A component leaves the loss to its binary.
    star* lose_as_wind(real dm, real dt);
    /// Loses the whole envelope at once. Only for types that stay what they are without one.
    void strip_envelope();
    /// What Roche-lobe overflow asks for in dt.
    real overflow_mass(real dt) const;
    static real mass_ratio_mdot_limit(real dm) { return dm; }
    void adjust_radius_after_mass_loss(real dm);
    void adjust_radius_after_accretion(real dm, real dt);

    /// The relative mass once dm has been accreted.
    real relative_mass_with(real dm) const;
    /// The factor on the age of a star that mixes in dm of fresh fuel.
    real mixing_factor(real dm) const;
    /// The same for hydrogen, of which a stripped companion has none to give.
    real rejuvenation_factor(real dm) const;
    /// Sets the age that the star has in the same phase of its new track, after accreting dm.
    void carry_age_over(const phase_span& from, const phase_span& to, real dm, bool rejuvenate);
    /// Accretes dm without aging, and lets the relative mass follow.
    void add_to_envelope(real dm);
    /// The end of a merger in which a degenerate star has dealt with the other's envelope.
    void merge_cores(const star& other);
    /// Accretes dm, with the age and the accreting flag. A negative mass is reported in the name of
    /// `reporter` and ignored. Returns the mass taken.
    real accrete_whole(std::string_view reporter, real dm);
    /// Reports a negative dm.
    static bool refuses_negative_mass(std::string_view reporter, real dm);

    /// The ejecta of the event that made this object, until the N-body tree asks for them.
    real sudden_mass_loss = 0;

private:
    real mass_for_classes() const { return is_remnant() ? get_total_mass() : relative_mass; }
    void follow_accreted_mass(real dm);
    void write_brief_record(std::ostream& out, std::string_view gap) const;
    void write_full_record(std::ostream& out) const;
    void write_flags(std::ostream& out) const;
    void write_light(std::ostream& out) const;

    /// Waiting to be given to the node.
    vec3 kick;
    per_mass<life_plan> plans;
};

/// An empty star of the class that has this type; null if there is none.
std::unique_ptr<single_star> make_star_of_type(stellar_type type);

/// Gives the node a star. The type helium_giant gives a helium star, which may grow into one.
single_star& new_single_star(const initial_star& start, node& home);

}  // namespace quillon
