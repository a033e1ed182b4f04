/*
 * Brings a system to a wanted mass, virial radius, energy or virial ratio. read_scale_options
 * fills the request, and scale applies it through a scaler, which measures mass, energies and
 * centre once and then updates its own figures with each change to the particles. Each setter
 * therefore relies on the figures left by the one before, and on find_mass, find_energies and
 * find_center having run in that order. The motion of the centre of mass is kept out of the ratios
 * throughout.
 */
#include "node/dyn/models/scale.h"

#include <cmath>
#include <iostream>

#include "node/dyn/centers.h"
#include "node/dyn/external_fields.h"
#include "node/dyn/models/field_setup.h"
#include "node/dyn/models/initial_state.h"
#include "node/tree_search.h"
#include "physics/cluster_formulas.h"
#include "std/errors.h"
#include "std/maths.h"
#include "std/options.h"
#include "std/quantities.h"

namespace quillon {

namespace {

// Warnings and no more: the request goes on unchanged, and later steps may still refuse it.
void warn_of_senseless_values(const scale_request& wanted)
{
    if (wanted.energy && *wanted.energy >= 0) print_warning("scale: specified energy >= 0");
    if (wanted.mass && *wanted.mass <= 0) print_warning("scale: specified mass <= 0");
    if (wanted.virial_ratio && *wanted.virial_ratio < 0)
        print_warning("scale: specified virial ratio < 0");
    if (wanted.virial_radius && *wanted.virial_radius <= 0)
        print_warning("scale: specified virial radius <= 0");
}

bool asks_for_standard_units(const scale_request& wanted)
{
    // A value that wasn't asked for counts as standard, so an empty request passes. The sign of
    // the energy is ignored.
    const auto is_standard = [](std::optional<real> value, real standard) {
        return nearly_equal(value.value_or(standard), standard, 1e-12);
    };
    return is_standard(wanted.mass, 1) && is_standard(wanted.virial_radius, 1) &&
           is_standard(wanted.virial_ratio, standard_virial_ratio) &&
           is_standard(-std::abs(wanted.energy.value_or(standard_energy)), standard_energy);
}

void report(std::string_view label, real value)
{
    std::cerr << "scale:  " << label << " = " << value << '\n';
}

/// Follows the energies through each step, so that the pairs are summed at most once.
class scaler {
public:
    scaler(dyn& system, const scale_request& wanted, energy_routine routine)
        : root(system), eps_sq(square(wanted.eps)), debugging(wanted.debug), energies(routine)
    {
    }

    void find_mass()
    {
        const real present = sum_daughter_masses(root);
        // The value in the Log wins over the sum of the daughters, but at time 0 alone.
        mass = initial_value("initial_mass").value_or(present);
        debug("mass = ", mass, ",  get_mass(b) = ", present);
    }

    void find_energies()
    {
        // A stored virial radius spares the sum over pairs, since the potential energy follows as
        // -M² / 2R: mass 1 and radius 1 give -0.5. The mass has to be known by then.
        if (const std::optional<real> stored = initial_value("initial_rvirial")) {
            r_virial = *stored;
            pot_int = -0.5 * square(mass) / r_virial;
            kin = top_level_kinetic_energy(root);
            if (debugging) {
                const system_energies measured = energies(root, eps_sq);
                debug("pot_int = ", pot_int, ",  pe_int = ", measured.potential,
                      "debug: kin = ", kin, ",  ke_tot = ", measured.kinetic);
            }
        } else {
            const system_energies measured = energies(root, eps_sq);
            pot_int = measured.potential;
            kin = measured.kinetic;
            r_virial = virial_radius(mass, pot_int);
        }
        // The fields must be set up from the Log before their potential can be summed.
        setup_external_fields_from_story(root, false);
        find_external_potential();
    }

    void find_center()
    {
        com = find_mass_center(root);
        // Uses the mass from find_mass. The other steps subtract this share from kin to get at the
        // internal motion.
        com_kin = 0.5 * mass * square(com.vel);
        debug("com_vel = ", com.vel, ",  com_kin = ", com_kin);
    }

    // Fails for a system without internal potential energy, whose radius comes out infinite or
    // NaN.
    bool has_virial_radius() const { return r_virial > 0 && std::isfinite(r_virial); }
    bool has_external_potential() const { return pot_ext != 0; }

    void set_mass(real new_mass)
    {
        if (mass == 0) fatal_error("scale: the system has no mass");
        const real f = new_mass / mass;
        rescale_masses(root, f);
        mass = new_mass;
        // Internal potential energy goes with the square of the mass, the other energies with the
        // mass itself, as positions and velocities stay put. Doubling the mass makes pot_int four
        // times and kin twice as large, so the virial ratio changes.
        pot_int *= f * f;
        pot_ext *= f;
        kin *= f;
        com_kin *= f;
        report("mass", mass);
        debug("com_kin = ", com_kin);
    }

    void set_virial_radius(real radius)
    {
        // Has to be taken before the positions change, as it is the reference for the new speeds.
        const real old_virial = get_external_virial(root) + pot_int;
        debug("(kin-com_kin)/oldvir = ", (kin - com_kin) / old_virial);

        const real rfac = radius / r_virial;
        debug("rfac = ", rfac);
        rescale_positions(root, rfac, com.pos);
        r_virial = radius;
        pot_int /= rfac;
        // An external potential doesn't follow a simple power of the radius, so it is summed again
        // at the new positions.
        find_external_potential();
        report("r_virial", r_virial);

        const real external_virial = get_external_virial(root);
        debug("pot_int = ", pot_int, ",  get_external_virial(b) = ", external_virial);
        // Kinetic energy has to follow the virial to keep the ratio. Without a field, doubling the
        // radius halves pot_int, so squared speeds are halved too.
        const real vfac_sq = (external_virial + pot_int) / old_virial;
        if (vfac_sq > 0 && std::isfinite(vfac_sq)) {
            debug("vfac = ", std::sqrt(vfac_sq));
            speed_up(std::sqrt(vfac_sq));
        } else {
            // Reached when the virial changes sign or was 0, as a field may cause. The velocities
            // are left alone.
            std::cerr << "scale: unable to preserve virial ratio\n";
        }
        if (debugging) compare_with_measurement(external_virial);
    }

    void set_internal_virial_ratio(real q)
    {
        // Ratio and energies are handed over without the centre's share, which is added back to
        // the result.
        kin = com_kin + impose_virial_ratio(root, q, {pot_int, kin - com_kin}, com.vel);
        report("q", q);
    }

    void set_energy(real energy)
    {
        // The factor by which lengths grow. Both energies are divided by it, so the ratio set
        // before survives: a growth of 2 halves each and doubles the virial radius.
        const real growth =
            impose_total_energy(root, energy, kin - com_kin + pot_int, com.pos, com.vel);
        kin = com_kin + (kin - com_kin) / growth;
        pot_int /= growth;
        r_virial *= growth;
        report("e", energy);
    }

    /// Counts the external fields too.
    void set_virial_ratio(real q)
    {
        const real external_virial = get_external_virial(root);
        const real denominator = external_virial + (dyn::get_ignore_internal() ? 0 : pot_int);
        // With an internal kinetic energy of 0.25 and a potential of -0.5 the ratio is 0.5; asking
        // for 0.125 gives a factor of 0.5.
        const real vfac = std::sqrt(q / (-(kin - com_kin) / denominator));
        std::cerr << "vir = " << external_virial << "\nvfac = " << vfac << '\n';
        // Catches a system without internal motion, which no factor can speed up, and a ratio of
        // the wrong sign, whose root is NaN.
        if (!std::isfinite(vfac)) fatal_error("scale: no velocities give this virial ratio");
        speed_up(vfac);
        report("q", q);
        debug("(kin-com_kin)/denominator = ", (kin - com_kin) / denominator);
    }

    void record_initial_values() const
    {
        // The mass is recorded even where there is no virial radius; the total energy then isn't.
        record_initial_mass(root, mass);
        if (!has_virial_radius()) return;
        record_initial_virial_radius(root, r_virial);
        putrq(root.get_dyn_chapter(), "initial_total_energy", kin + pot_int + pot_ext);
    }

private:
    template <class... Parts>
    void debug(const Parts&... parts) const
    {
        if (debugging) ((std::cerr << "debug: ") << ... << parts) << '\n';
    }

    std::optional<real> initial_value(std::string_view key) const
    {
        // Stored initial values describe the system at time 0, so at any other time they are
        // passed over.
        if (dyn::get_system_time() != 0) return std::nullopt;
        return find_real_quantity(root.get_log_chapter(), key);
    }

    void find_external_potential()
    {
        pot_ext = total_external_potential(root);
        debug("pot_ext = ", pot_ext);
    }

    void speed_up(real factor)
    {
        rescale_velocities(root, factor, com.vel);
        // Speeds change relative to the centre of mass, so its own kinetic energy stays.
        kin = com_kin + square(factor) * (kin - com_kin);
    }

    void compare_with_measurement(real external_virial) const
    {
        const system_energies measured = energies(root, eps_sq);
        debug("pot_int = ", pot_int, ",  pe_int = ", measured.potential);
        debug("kin = ", kin, ",  ke = ", measured.kinetic);
        debug("p_ext = ", pot_ext, ",  (ke-com_kin)/(pe_int+vir) = ",
              (measured.kinetic - com_kin) / (measured.potential + external_virial));
        debug("-0.5*mass*mass/pe_int = ", virial_radius(mass, measured.potential));
    }

    dyn& root;
    real eps_sq;
    bool debugging;
    energy_routine energies;

    real mass = 0;
    real r_virial = 0;
    real pot_int = 0;
    real pot_ext = 0;
    /// Includes com_kin, the kinetic energy of the centre of mass.
    real kin = 0;
    real com_kin = 0;
    phase_point com;
};

}  // namespace

std::optional<scale_request> read_scale_options(argument_list arguments)
{
    constexpr std::string_view letters = "cdm:M:q:Q:e:E:r:R:sS";
    scale_request wanted;
    option_parser parser(arguments, letters);
    while (const option given = parser.pgetopt()) {
        switch (given.letter) {
        case 'c': wanted.to_com_frame = true; break;
        case 'd': wanted.debug = true; break;
        case 'e': wanted.eps = given.as_real(); break;
        case 'M':
        case 'm': wanted.mass = given.as_real(); break;
        case 'Q':
        case 'q': wanted.virial_ratio = given.as_real(); break;
        case 'E':
            wanted.energy = given.as_real();
            // Energy and virial radius exclude each other, so whichever option comes later drops
            // the other.
            wanted.virial_radius.reset();
            break;
        case 'R':
        case 'r':
            wanted.virial_radius = given.as_real();
            wanted.energy.reset();
            break;
        case 'S':
        case 's':
            // Options after this one still override it: -s -q 0.3 keeps mass and radius 1 but
            // changes the ratio.
            wanted.mass = wanted.virial_radius = 1;
            wanted.virial_ratio = standard_virial_ratio;
            break;
        default: print_usage_line(std::cerr, arguments.front(), letters); return std::nullopt;
        }
    }
    warn_of_senseless_values(wanted);
    return wanted;
}

void scale(dyn& root, const scale_request& wanted, energy_routine energies)
{
    if (wanted.virial_ratio && is_anisotropic_king_model(root)) {
        print_warning("scale: can't reset virial ratio for aniso_king model");
        // The other wishes still hold. The copy has no virial ratio, so the call doesn't come back
        // here a second time.
        scale_request rest = wanted;
        rest.virial_ratio.reset();
        return scale(root, rest, energies);
    }
    if (get_physical_unit_scales(root) && !asks_for_standard_units(wanted))
        std::cerr << "scale:  non-standard choice of units for system with physical data\n";
    if (wanted.to_com_frame) {
        std::cerr << "scale:  transforming to com frame\n";
        // Must come before anything is measured, as it changes velocities and with them the
        // kinetic energy.
        move_to_center_of_mass_frame(root);
    }
    // set_virial_ratio reads this setting to decide whether the internal potential counts.
    setup_ignore_internal_from_story(root);

    const bool at_start = dyn::get_system_time() == 0;
    const bool sets_energies = wanted.energy || wanted.virial_radius || wanted.virial_ratio;
    scaler system(root, wanted, energies);
    system.find_mass();
    // The initial values that are recorded at the end need the energies too.
    if (at_start || sets_energies) system.find_energies();
    if (sets_energies) remove_quantity(root.get_log_chapter(), "rova_initial_jacobi_radius");
    // These refusals come before any mass, length or speed is rescaled.
    if (wanted.energy && system.has_external_potential())
        fatal_error("Can't set energy in case of external field.");
    if (wanted.virial_radius && !system.has_virial_radius())
        fatal_error("scale: the system has no virial radius");
    system.find_center();

    // The order matters. A new mass upsets the ratio and the radius keeps it, so the ratio comes
    // after both. The energy follows the ratio because its rescaling leaves that ratio intact.
    if (wanted.mass) system.set_mass(*wanted.mass);
    if (wanted.virial_radius) system.set_virial_radius(*wanted.virial_radius);
    if (wanted.energy) {
        if (wanted.virial_ratio) system.set_internal_virial_ratio(*wanted.virial_ratio);
        system.set_energy(*wanted.energy);
    } else if (wanted.virial_ratio) {
        system.set_virial_ratio(*wanted.virial_ratio);
    }
    // Last, so that the record holds the values after scaling.
    if (at_start) system.record_initial_values();
}

}  // namespace quillon
