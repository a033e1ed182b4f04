/*
 * Carries external fields from the command line to the equations of motion in two separate steps.
 * add_power_field converts a field to N-body units if needed and writes it to the root's Log. The
 * check_set functions later read the same keys and load them into dyn::field(), with no
 * conversion, so the Log has to hold N-body units by then.
 */
#include "node/dyn/models/field_setup.h"

#include <cmath>
#include <iostream>
#include <string>

#include "node/dyn/models/initial_state.h"
#include "node/dyn/models/tidal_setup.h"
#include "std/quantities.h"

namespace quillon {

namespace {

real value_or_zero(const story* log, std::string_view key)
{
    return find_real_quantity(log, key).value_or(0);
}

vec3 vector_or_zero(const story* log, std::string_view key)
{
    return has_quantity(log, key) ? get_vector_quantity(log, key) : vec3{};
}

power_field in_nbody_units(const power_field& field, const physical_units& units)
{
    // The mass within r is A r^x, so the coefficient absorbs x powers of the length unit. With A =
    // 100, x = 1 and units of 2 pc and 1000 solar masses it becomes 0.2: at r = 3, or 6 pc, both
    // forms give 600 solar masses. For a Plummer field x = 0 and only the mass unit counts.
    return {field.coefficient * std::pow(units.length, field.exponent) / units.mass, field.exponent,
            field.scale / units.length, field.center / units.length};
}

void record_plummer_field(story* log, const power_field& field)
{
    // These keys must match those in check_set_plummer, which loads nothing if the mass or the
    // scale is missing.
    putrq(log, "rova_plummer_mass", field.coefficient);
    putrq(log, "rova_plummer_scale", field.scale);
    put_vector_quantity(log, "rova_plummer_center", field.center);
    std::cerr << "M = " << field.coefficient << ", a = " << field.scale << '\n';
}

void record_power_law_field(story* log, const power_field& field)
{
    // The cutoff, central mass and softening that check_set_power_law also reads are not written
    // here, and a key left in the Log from before keeps its value.
    putrq(log, "rova_pl_coeff", field.coefficient);
    putrq(log, "rova_pl_exponent", field.exponent);
    putrq(log, "rova_pl_scale", field.scale);
    put_vector_quantity(log, "rova_pl_center", field.center);
    std::cerr << "A = " << field.coefficient << ",  a = " << field.scale
              << ",  x = " << field.exponent << '\n';
}

}  // namespace

void check_set_plummer(const dyn& root, bool verbose)
{
    const story* const log = root.get_log_chapter();
    const std::optional<real> mass = find_real_quantity(log, "rova_plummer_mass");
    const std::optional<real> scale = find_real_quantity(log, "rova_plummer_scale");
    if (!mass || !scale) return;

    const vec3 center = vector_or_zero(log, "rova_plummer_center");
    // The field takes the scale squared, so its sign is lost; the report shows the absolute value
    // for that reason.
    dyn::field().set_plummer(*mass, square(*scale), center);
    if (verbose)
        std::cerr << "check_set_plummer:  M = " << *mass << ",  a = " << std::abs(*scale)
                  << ",  center = " << center << '\n';
}

void check_set_power_law(const dyn& root, bool verbose)
{
    const story* const log = root.get_log_chapter();
    const std::optional<real> coefficient = find_real_quantity(log, "rova_pl_coeff");
    const std::optional<real> scale = find_real_quantity(log, "rova_pl_scale");
    if (!coefficient || !scale) return;

    field_parameters& field = dyn::field();
    // The coefficient and the scale are required, while any other missing key counts as 0 or the
    // origin.
    field.set_pl(*coefficient, square(*scale), value_or_zero(log, "rova_pl_exponent"),
                 vector_or_zero(log, "rova_pl_center"), value_or_zero(log, "rova_pl_cutoff"),
                 value_or_zero(log, "rova_pl_mass"), value_or_zero(log, "rova_pl_softening"));
    // Apart from the coefficient and the scale, the values are read back from the field and show
    // what was really loaded.
    if (verbose)
        std::cerr << "check_set_power_law:  A = " << *coefficient << ",  a = " << std::abs(*scale)
                  << ",  x = " << field.get_pl_exponent() << ",  center = " << field.get_pl_center()
                  << "\n                      C = " << field.get_pl_cutoff()
                  << ",  M = " << field.get_pl_mass() << ",  eps2 = " << field.get_pl_softening_sq()
                  << '\n';
}

void setup_external_fields_from_story(dyn& root, bool verbose)
{
    setup_tidal_from_story(root, verbose);
    check_set_plummer(root, verbose);
    check_set_power_law(root, verbose);
}

void add_power_field(dyn& root, power_field field, bool nbody_units, bool galactic)
{
    // An exponent of exactly 0 selects the Plummer keys. Any other value, however small, is
    // recorded as a power law.
    const bool is_plummer = field.exponent == 0;
    const std::string heading = is_plummer ? "add_plummer:  " : "add_power_law:  ";
    const std::string indent(heading.size(), ' ');

    const std::optional<physical_units> units = get_physical_unit_scales(root);
    if (units && !nbody_units) {
        // The text ends with "N-body " and no newline, because the record function finishes that
        // line with the converted values. The other branch leaves its indent open in the same way.
        std::cerr << heading << "converting input physical parameters to N-body units\n"
                  << indent << (is_plummer ? "M" : "A") << " = " << field.coefficient
                  << " Msun,  a = " << field.scale << " pc\n"
                  << indent << "center = (" << field.center << ") pc\n"
                  << indent << "N-body mass scale = " << units->mass
                  << " Msun,  length scale = " << units->length << " pc\n"
                  << indent << "N-body ";
        field = in_nbody_units(field, *units);
    } else {
        std::cerr << heading << "interpreting input parameters as N-body units\n" << indent;
        if (galactic)
            std::cerr << "warning:  -G but " << (units ? "ignoring" : "no") << " physical scaling\n"
                      << indent;
    }

    // The field is N-body by now, whichever branch was taken. Nothing acts on the particles until
    // the Log is loaded.
    if (is_plummer)
        record_plummer_field(root.get_log_chapter(), field);
    else
        record_power_law_field(root.get_log_chapter(), field);
    std::cerr << indent << "center = (" << field.center << ")\n";
}

}  // namespace quillon
