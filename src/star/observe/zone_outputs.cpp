/*
 * Turns the totals of each zone into printed figures, either one property chosen by number or a
 * table of all. Both printers wrap a zone in zone_figures, which does the divisions, the unit
 * conversions and the handling of empty zones, so that the printing code only lays out columns.
 * Zones are numbered from 1 in the order of the span.
 */
#include "star/observe/zone_outputs.h"

#include <iostream>
#include <limits>
#include <string_view>

#include "star/observe/zone_units.h"

namespace quillon {

namespace {

/// A zone's properties in the units in which they are printed; 0 where an empty zone has none.
class zone_figures {
public:
    zone_figures(const zone_totals& totals, bool in_physical_units)
        : zone(totals), scaled(in_physical_units)
    {
    }

    // The totals hold lengths and speeds in N-body units but masses in solar masses. Scaled output
    // therefore multiplies radii and speeds by a unit, while unscaled output divides masses by
    // one.
    real radius() const { return zone.outer_radius * (scaled ? units.r_unit_pc : 1); }
    real total_mass() const { return zone.star_mass / (scaled ? 1 : units.m_unit); }
    real mean_mass() const { return zone.count > 0 ? total_mass() / zone.count : 0; }
    real number_density() const { return density_of(zone.count); }
    /// In solar masses even where the volume is in N-body units.
    real mass_density() const { return density_of(zone.star_mass); }

    /// -1 for a zone without light.
    real mass_to_light() const { return zone.light > 0 ? zone.all_star_mass / zone.light : -1; }

    real velocity_dispersion() const
    {
        if (zone.count == 0) return 0;
        // speed_sq is a sum over the zone, so 4 stars with a total of 36 have a dispersion of 3
        // before scaling.
        return std::sqrt(zone.speed_sq / zone.count) * (scaled ? units.v_unit : 1);
    }

    real planar_anisotropy() const
    {
        const real weight = zone.planar_weight;
        return weight > 0 ? (zone.speed_sq - weight) / weight + 2 : 0;
    }

    /// 0 for isotropic velocities, 1 for radial ones, negative for tangential ones.
    real radial_anisotropy() const
    {
        // Isotropic motion has a third of its squared speed along the radius: totals of 3 and 1
        // give 1 - 0.5 * 2 / 1 = 0. Totals of 5 and 1 give -1, and equal totals give 1.
        const real radial = zone.radial_speed_sq;
        return radial > 0 ? 1 - 0.5 * (zone.speed_sq - radial) / radial : 0;
    }

private:
    /// A sphere at the centre, and elsewhere a thin shell on the inner radius, which makes the
    /// density of a wide zone too high.
    real volume() const
    {
        // From radius 1 to 2 the thin shell has 4 pi * 1 * 1 = 12.6, where the full shell would
        // have 4 pi * 7 / 3 = 29.3.
        const real inner = zone.inner_radius, outer = zone.outer_radius;
        return 4 * pi * (inner > 0 ? square(inner) * (outer - inner) : cube(outer) / 3);
    }

    real density_of(real amount) const
    {
        constexpr real solar_radii_per_parsec = 4.4e7;
        // Two equal radii enclose nothing, and such a zone gets density 0 instead of a division by
        // zero.
        if (volume() <= 0) return 0;
        // Turns an amount per cubic N-body length into one per cubic parsec. r_unit is the length
        // unit in solar radii, so a unit of 2 pc, or 8.8e7, gives a factor of 1/8.
        return amount / volume() * (scaled ? cube(solar_radii_per_parsec / units.r_unit) : 1);
    }

    // Held by reference, so the totals must outlive this object; both printers make one for each
    // row and drop it at once.
    const zone_totals& zone;
    bool scaled;
    zone_units units;
};

struct heading {
    std::string_view unscaled;
    // An entry with a single text uses it for both kinds of units.
    std::string_view scaled = unscaled;
};

/// In the order of zone_output.
constexpr heading headings[] = {
    {"Zone \t\tvelocity anisotropy:"},
    {"Zone \t\tdispersion velocity <v^2>^{1/2}:",
     "Zone \t\tdispersion velocity <v^2>^{1/2} [km/s]:"},
    {"Zone \t\tnumber of stars:"},
    {"Zone \t\tZAMS\tEarly_G\tLate_G\tHelium\tInert\tUnknown"},
    {"Zone \ttotal mass:"},
    {"Zone \t\tmass to light ratio:"},
    {"Zone \tmean mass: ", "Zone \tmean mass [msun]:"},
    {"Zone \tstellar number density:", "Zone \tstellar number density [*/pc^3]:"},
    {"Zone \tstellar number density:", "Zone \tstellar number density [Msun/pc^3]:"},
};

// The caller has already checked that options.output names a property, so the switch needs no
// default.
void print_row(int number, const zone_totals& zone, const zone_options& options)
{
    const zone_figures figures(zone, options.scaled);
    const char* const gap = options.scaled ? " \t" : " ";
    // Begins a row with the zone's number and radius and returns the stream, so that a case only
    // has to add its value.
    const auto start = [&](const char* before_value) -> std::ostream& {
        return std::cerr << number << ' ' << figures.radius() << before_value;
    };

    switch (options.output) {
    case zone_output::velocity_anisotropy:
        if (options.verbose)
            std::cerr << "rn_" << number << " = " << zone.outer_radius << '\t';
        else
            std::cerr << number << ' ' << zone.outer_radius << ' ';
        std::cerr << figures.planar_anisotropy();
        break;
    case zone_output::velocity_dispersion: start(gap) << figures.velocity_dispersion(); break;
    case zone_output::number_of_stars:
        std::cerr << number << (options.scaled ? " " : "  ") << figures.radius() << gap
                  << zone.count;
        break;
    case zone_output::stellar_types:
        start(" \t");
        // `undefined` serves as the end of the range, so its own count is not printed.
        for (int summary = 0; summary < static_cast<int>(stellar_type_summary::undefined);
             ++summary)
            std::cerr << zone.count_by_summary[summary] << '\t';
        break;
    case zone_output::total_mass: start(" \t") << figures.total_mass(); break;
    case zone_output::mass_to_light: start(gap) << figures.mass_to_light(); break;
    case zone_output::mean_mass:
        // This report has no count beside it to tell an empty zone by.
        start(" \t") << (zone.count > 0 ? figures.mean_mass()
                                        : std::numeric_limits<real>::quiet_NaN());
        break;
    case zone_output::number_density: start(" \t") << figures.number_density(); break;
    case zone_output::mass_density: start(" \t") << figures.mass_density(); break;
    }
    // Ends the row for all the cases, so none of them writes a newline.
    std::cerr << '\n';
}

}  // namespace

void print_zone_property(std::span<const zone_totals> zones, const zone_options& options)
{
    // The number comes unchecked from the command line and is used as an index, so it must be
    // tested before the headings are read. A new property needs its heading at the position of its
    // enumerator and a case in print_row().
    const int output = static_cast<int>(options.output);
    if (output < 0 || output >= std::ssize(headings)) {
        std::cerr << "no option specified in zone_report.";
        return;
    }
    // Without `verbose` the anisotropy rows stand alone, with no heading above them.
    if (options.output != zone_output::velocity_anisotropy || options.verbose)
        std::cerr << (options.scaled ? headings[output].scaled : headings[output].unscaled) << '\n';

    int number = 0;
    for (const zone_totals& zone : zones) print_row(++number, zone, options);
}

void print_zone_table(std::span<const zone_totals> zones, bool scaled)
{
    std::cerr << "i    R   N   <m>    n     rho    <v>    vt/vr    M/L\n"
                 "    [pc]    [Msun]   [*/pc^3]      [km/s]        [Msun/Lsun]\n";
    int number = 0;
    for (const zone_totals& zone : zones) {
        const zone_figures figures(zone, scaled);
        // The nine values follow the order of the names in the heading, so a change to one needs
        // the same change to the other.
        std::cerr << ++number << "  " << figures.radius() << ' ' << zone.count << ' '
                  << figures.mean_mass() << ' ' << figures.number_density() << ' '
                  << figures.mass_density() << ' ' << figures.velocity_dispersion() << ' '
                  << figures.radial_anisotropy() << ' ' << figures.mass_to_light() << '\n';
    }
    // One zero for each of the nine columns closes the table. No zone has the number 0, so this
    // row cannot be taken for one.
    std::cerr << "0 0 0 0 0 0 0 0 0\n";
}

}  // namespace quillon
