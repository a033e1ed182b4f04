/*
 * Finds the values a cluster started with, and keeps them in the root's Log so that later runs see
 * the same ones. A positive stored value wins over one given by the caller; what is newly found is
 * written back, so that the next call reads it. Mass and virial radius share the lookup in
 * initial_value, whose two global objects also remember whether they have reported yet. The Jacobi
 * radius has rules of its own, as its input is a factor and not a radius.
 */
#include "node/dyn/models/initial_state.h"

#include <iostream>
#include <utility>

#include "node/tree_search.h"
#include "std/errors.h"
#include "std/quantities.h"
#include "std/text.h"

namespace quillon {

namespace {

// Fails each test for being above 0, so callers can tell it from a real value by its sign.
constexpr real unknown = -1;

// The key, precision and wording of one quantity, with the lookup that mass and virial radius have
// in common.
struct initial_value {
    std::string_view key;
    int digits;
    std::string_view name_when_read;
    std::string_view name_when_set;
    std::string_view finder;
    bool first_call = true;

    void record(dyn& root, real value) const { putrq(root.get_log_chapter(), key, value, digits); }

    /// `present` is the value to take where there is neither a stored nor a forced one.
    real find(dyn& root, bool verbose, std::optional<real> forced, std::optional<real> present)
    {
        // The exchange stands first so that it runs even when verbose is false: a quiet first call
        // uses up the report as well.
        const bool report = std::exchange(first_call, false) && verbose;
        const real stored = getrq(root.get_log_chapter(), key);
        // A stored value that is not positive counts as none.
        if (stored > 0) {
            if (report)
                std::cerr << "read " << name_when_read << " = " << stored
                          << " from input snapshot\n";
            return stored;
        }
        if (report && forced) {
            std::cerr << "setting " << name_when_set << " = " << *forced << '\n';
            if (dyn::get_system_time() > 0)
                std::cerr << "\nWarning: setting " << name_when_set << " with time > 0\n";
        }
        if (report && !forced && !present)
            std::cerr << finder << ":  " << key << " unknown (set with scale)\n";

        // A forced 2 beats a present 1 and is recorded. With neither the result is -1, which is
        // returned but kept out of the Log.
        const real value = forced.value_or(present.value_or(unknown));
        if (value > 0) record(root, value);
        return value;
    }
};

// These objects live as long as the program, so first_call holds across all roots until
// reset_initial_value_reports.
initial_value initial_mass{"initial_mass", 15, "initial_mass", "initial mass", "get_initial_mass"};
initial_value initial_virial_radius{"initial_rvirial", 6, "initial r_virial", "initial r_virial",
                                    "get_initial_virial_radius"};

/// Nothing for a key that is missing, or that is reported because its value is not above 0.
std::optional<real> find_positive_value(const dyn& root, std::string_view key, bool verbose)
{
    const std::optional<real> value = find_real_quantity(root.get_log_chapter(), key);
    // A missing key is returned without a word, while one with a value of 0 or below goes on to
    // the report, which is fatal unless verbose.
    if (!value || *value > 0) return value;
    report_unreadable_key(key, verbose);
    return std::nullopt;
}

real jacobi_radius_from_ratio(const dyn& root, real r_virial, bool verbose)
{
    const auto ratio = find_positive_value(root, "initial_rtidal_over_rvirial", verbose);
    if (!ratio) return unknown;
    // An unknown virial radius of -1 makes this negative: a ratio of 3 gives -3, which
    // find_initial_jacobi_radius takes as not found.
    const real radius = *ratio * r_virial;
    if (verbose) {
        std::cerr << "got r_jacobi_over_r_virial = " << *ratio << " from input snapshot\n";
        if (radius > 0) std::cerr << "    setting initial_r_jacobi = " << radius << '\n';
    }
    return radius;
}

real force_jacobi_radius(const dyn& root, real radius, real r_virial, real factor, bool verbose)
{
    const std::string input = concat("input Jacobi radius (", factor, ')');
    // The factor scales whichever length is known. With no radius, a factor of 5 and a virial
    // radius of 0.8 give 4; with a radius of 3 a factor of 0.5 gives 1.5. An anisotropic King
    // model keeps its own radius, whatever the factor.
    if (radius <= 0) {
        if (verbose) std::cerr << input << " scales initial virial radius " << r_virial << '\n';
        return factor * r_virial;
    }
    if (is_anisotropic_king_model(root)) {
        if (verbose) std::cerr << "ignoring " << input << " for anisotropic King model\n";
        return radius;
    }
    if (verbose)
        std::cerr << input << " scales initial value " << radius << "\n    from input snapshot\n";
    return radius * factor;
}

}  // namespace

real get_initial_mass(dyn& root, bool verbose, std::optional<real> forced)
{
    std::optional<real> present;
    // Only up to time 0 does the present mass stand for the initial one; later the cluster may
    // have lost some.
    if (dyn::get_system_time() <= 0) present = sum_daughter_masses(root);
    return initial_mass.find(root, verbose, forced, present);
}

real get_initial_virial_radius(dyn& root, bool verbose, std::optional<real> forced)
{
    return initial_virial_radius.find(root, verbose, forced, std::nullopt);
}

void reset_initial_value_reports()
{
    initial_mass.first_call = true;
    initial_virial_radius.first_call = true;
}

real find_initial_jacobi_radius(dyn& root, real r_virial, bool verbose, std::optional<real> forced)
{
    constexpr std::string_view key = "rova_initial_jacobi_radius";
    // A radius stored by an earlier call ends the search here, so a forced factor is not applied a
    // second time.
    if (const auto stored = find_positive_value(root, key, verbose)) {
        if (verbose) {
            std::cerr << "using initial Jacobi radius " << key << " = " << *stored
                      << "\n    from input snapshot\n";
            if (forced) std::cerr << "ignoring input value " << *forced << '\n';
        }
        return *stored;
    }

    real radius = jacobi_radius_from_ratio(root, r_virial, verbose);
    if (forced) radius = force_jacobi_radius(root, radius, r_virial, *forced, verbose);
    // Nothing is written in this case, so a later call can still find a radius.
    if (radius <= 0) return unknown;
    putrq(root.get_log_chapter(), key, radius);
    return radius;
}

void record_initial_mass(dyn& root, real mass)
{
    initial_mass.record(root, mass);
}

void record_initial_virial_radius(dyn& root, real radius)
{
    initial_virial_radius.record(root, radius);
}

void report_unreadable_key(std::string_view key, bool verbose)
{
    // The flag decides more than the output: a quiet caller has no way to learn of the bad key and
    // is stopped.
    if (!verbose) fatal_error(concat("Error reading ", key, " from input snapshot"));
    std::cerr << "Warning: error reading " << key << " from input snapshot\n";
}

bool is_anisotropic_king_model(const dyn& root)
{
    return has_quantity(root.get_log_chapter(), "alpha3_over_alpha1");
}

void setup_ignore_internal_from_story(const dyn& root)
{
    // Any value other than 1 switches the setting off, even if it was on before.
    dyn::set_ignore_internal(getiq(root.get_log_chapter(), "ignore_internal") == 1);
}

std::optional<physical_units> get_physical_unit_scales(const dyn& root)
{
    // Both the star base and the complete set of scales are needed; a partial set counts as no
    // units at all.
    if (!root.get_starbase() || !star_scales.all_set()) return std::nullopt;
    // Converting the number 1 gives the size of each N-body unit in solar masses, parsecs and
    // millions of years. Dividing a physical value by it gives N-body units.
    return physical_units{.mass = mass_nbody_to_solar(1),
                          .length = length_nbody_to_parsec(1),
                          .time = time_nbody_to_myr(1)};
}

}  // namespace quillon
