/*
 * Turns pairs of nodes into Kepler orbits and writes their elements to std::cerr. The relative
 * position and velocity of two nodes set up the orbit, which goes to the formatter with the
 * heavier node's mass and its distance from the report's centre. The energy computed there is
 * passed back up, so the walk over a subtree can add up its binaries while it prints them.
 */
#include "node/dyn/binary_printers.h"

#include <algorithm>
#include <iostream>
#include <string>

#include "node/labels.h"
#include "std/precision.h"

namespace quillon {

namespace {

// A negative count gives an empty string, where the conversion to size_t would ask for a huge one.
std::string blanks(int count)
{
    return std::string(std::max(count, 0), ' ');
}

int label_length(const dyn& n)
{
    return static_cast<int>(format_label(n).size());
}

// On equal masses p wins. The result refers to one of the arguments, so a caller can compare
// addresses to learn which.
const dyn& heavier(const dyn& p, const dyn& q)
{
    return p.get_mass() < q.get_mass() ? q : p;
}

real print_orbit(const dyn& p, const dyn& q, real total_mass, const binary_report& report,
                 int first_indent)
{
    kepler orbit;
    orbit.set_state(dyn::get_system_time(), total_mass, q.get_pos() - p.get_pos(),
                    q.get_vel() - p.get_vel());
    orbit.initialize_from_pos_and_vel(/*elements_only=*/true);
    const dyn& primary = heavier(p, q);
    return print_binary_params(orbit, primary.get_mass(), length(primary.get_pos() - report.center),
                               report, first_indent);
}

}  // namespace

real print_binary_params(const kepler& orbit, real primary_mass, real distance,
                         const binary_report& report, int first_indent, int indent)
{
    std::ostream& out = std::cerr;
    const real secondary_mass = orbit.total_mass - primary_mass;
    // The orbit's energy is per unit of reduced mass: masses 3 and 1 with an orbit energy of -2
    // give 0.75 * -2 = -1.5.
    const real energy = primary_mass * secondary_mass / orbit.total_mass * orbit.energy;
    // A kT of 0 or less drops the value with its label, so the bare line then has one number
    // fewer.
    const auto print_in_kT = [&](std::string_view label, real value) {
        if (report.kT > 0) out << label << value / report.kT;
    };

    if (!report.verbose) {
        for (const real value : {orbit.total_mass, primary_mass, secondary_mass,
                                 orbit.semi_major_axis, orbit.eccentricity, energy, orbit.energy})
            out << "  " << value;
        // The sign is flipped only here, so that a bound pair shows a positive number; the verbose
        // forms keep it negative.
        print_in_kT("  ", -energy);
        out << "  " << distance << '\n';
        return energy;
    }

    out << blanks(std::max(first_indent, 2));
    if (!report.long_form) {
        const scoped_precision digits(out, 3);
        out << "a= " << orbit.semi_major_axis << " e= " << orbit.eccentricity
            << " r= " << orbit.separation;
        print_in_kT(" E/kT= ", energy);
        out << " D= " << distance;
        return energy;
    }

    const std::string next_line = '\n' + blanks(indent);
    out << "a = " << orbit.semi_major_axis << "  e = " << orbit.eccentricity;
    out << next_line << "r = " << orbit.separation << "  D = " << distance;
    out << next_line << "P = " << orbit.period << "  peri = " << orbit.periastron;
    if (orbit.is_bound()) out << "  apo = " << orbit.apastron();
    out << next_line << "E = " << energy << "  E/mu = " << orbit.energy;
    print_in_kT("  E/kT = ", energy);
    out << next_line << "masses  " << primary_mass << "  " << secondary_mass
        << "  (total = " << orbit.total_mass << ")\n";
    return energy;
}

void print_pair_orbit(const dyn& p, const dyn& q, const binary_report& report)
{
    const dyn& primary = heavier(p, q);
    const dyn& secondary = &primary == &p ? q : p;
    if (report.verbose) std::cerr << "    ";
    std::cerr << '(' << format_label(primary) << ',' << format_label(secondary) << "):  ";
    // The verbose text around the labels takes 10 columns. With labels of 3 and 4 characters the
    // cursor stands at 17, and an indent of 11 - 7 = 4 reaches column 21, where the long form's
    // other lines start.
    constexpr int room_for_labels = 11;
    print_orbit(p, q, p.get_mass() + q.get_mass(), report,
                room_for_labels - label_length(p) - label_length(q));
}

binary_totals print_binaries_in_subtree(dyn& top, const binary_report& report, int indent,
                                        const std::function<void(dyn&)>& action)
{
    binary_totals totals;
    dyn* const first = top.get_first_daughter();
    if (const dyn* const second = first ? first->get_next_sister() : nullptr) {
        int first_indent = binary_report_indent;
        if (indent > 0) {
            std::cerr << blanks(indent) << (first->has_kepler() ? "  U " : "    ")
                      << format_label(top) << "   ";
            // Mark and blanks take 7 columns: at indent 2 a label of 5 ends at 14, and 14 - 2 - 5
            // = 7 more reach 21.
            constexpr int room_for_label = 14;
            first_indent = room_for_label - indent - label_length(top);
        }
        totals.energy = print_orbit(*first, *second, top.get_mass(), report, first_indent);
        if (action && !first->has_daughters() && !second->has_daughters()) action(top);
        totals.unperturbed_energy =
            first->print_binary_info(report.long_form, binary_report_indent);
        totals.unperturbed_count = totals.unperturbed_energy != 0;
    }

    // The recursion visits every daughter, not just the two above; a leaf returns zero totals and
    // ends it.
    for (dyn& member : daughters(top)) {
        const binary_totals inner = print_binaries_in_subtree(member, report, indent + 2, action);
        totals.energy += inner.energy;
        totals.unperturbed_count += inner.unperturbed_count;
        totals.unperturbed_energy += inner.unperturbed_energy;
    }
    return totals;
}

}  // namespace quillon
