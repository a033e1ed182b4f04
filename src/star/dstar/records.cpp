/*
 * Writes the state of a binary as text: a history line or a full record to a stream or file, and
 * shorter views for the terminal. write_record picks between line and record, and
 * write_record_to_file passes that choice on. The order of the stars depends on the use: identity
 * order keeps the columns of the history steady, while the full record and the short status go by
 * mass.
 */
#include <cmath>
#include <iostream>

#include "node/labels.h"
#include "star/dstar/double_star.h"
#include "star/dstar/time_printers.h"
#include "star/record_file.h"
#include "std/errors.h"
#include "std/text_batch.h"

namespace quillon {

namespace {

bool fills_lobe(component member)
{
    return member->get_special_feature(special_feature::roche_lobe_filling) != 0;
}

/// Square brackets mark a star that fills its Roche lobe, and mirrored ones a disrupted pair.
template <class Print>
void print_in_brackets(std::ostream& out, const double_star& binary, component_pair pair,
                       Print print)
{
    // After a merger only the primary is left to show, in braces.
    if (binary.is_merged()) {
        out << " {";
        print(binary.get_primary_star());
        out << '}';
        return;
    }
    // Being unbound outranks a filled lobe. In a bound pair each side is marked by itself: " [a,
    // b)" means that only the first star fills its lobe.
    out << (!binary.is_bound() ? " )" : fills_lobe(pair.first) ? " [" : " (");
    print(*pair.first);
    out << ", ";
    print(*pair.second);
    out << (!binary.is_bound() ? '(' : fills_lobe(pair.second) ? ']' : ')');
}

void print_status_of(component member, bool is_primary, bool with_speed)
{
    std::cout << (is_primary ? "M = " : "m = ") << member.mass()
              << (is_primary ? "\t R = " : "\t r = ") << member->get_r_eff();
    if (with_speed)
        std::cout << (is_primary ? "\t V = " : "\t v = ") << member->get_space_velocity();
    std::cout << '\n';
}

// The limit of 0.04 days is 57.6 minutes, so 0.05 days prints as 1.2 hours. The line is left open.
void print_period(real days)
{
    std::cerr << "   Porb = ";
    if (days < 0.04)
        std::cerr << days * minutes_per_day << " minutes";
    else if (days < 1)
        std::cerr << days * hours_per_day << " hours";
    else if (days < days_per_year)
        std::cerr << days << " days";
    else
        std::cerr << days / days_per_year << " years";
}

}  // namespace

void double_star::write_history_line(std::ostream& out) const
{
    // A bound star is given the room left in its Roche lobe in place of its radius.
    const auto size_of = [&](component member) {
        // Negative for a star larger than its lobe: a lobe of 3 and a radius of 4 give -1.
        return is_bound() ? roche_lobe_radius(*member) - member->get_r_eff() : member->get_r_eff();
    };
    const auto write_star = [&](component member, real size) {
        text_batch(out) << "    " << format_label(*member->get_node()) << ' '
                        << static_cast<int>(member->get_element_type()) << ' ' << member.mass()
                        << ' ' << size;
    };

    const auto [first, second] = by_identity();
    // The sizes are worked out before anything is written, so that the check below covers them and
    // a bad value leaves no partial line in the output.
    const real first_size = size_of(first);
    const real second_size = size_of(second);
    for (const real value :
         {binary_age, semi_major_axis, eccentricity, get_total_mass(), first_size, second_size})
        if (!std::isfinite(value))
            fatal_error(concat("the state of binary ", identity, " is not finite"));

    text_batch(out) << identity << ' ' << binary_age << ' ' << semi_major_axis << ' '
                    << eccentricity;
    write_star(first, first_size);
    write_star(second, second_size);
    out << '\n';
}

void double_star::write_full_record(std::ostream& out) const
{
    const auto [primary, secondary] = by_mass();
    // A merged binary has the record of its remaining star alone, without the binary's own lines.
    if (is_merged()) {
        primary->write_record(out, false);
        return;
    }
    // The secondary's initial mass is written out, not the ratio: an m_prim of 10 with a q0 of 0.5
    // gives 10 and 5. append_to_binev writes q0 itself.
    text_batch(out) << count_live_stars() << "\n " << identity << ' ' << binary_age << ' '
                    << static_cast<int>(bin_type) << ' ' << eccentricity << ' '
                    << get_orbital_period() << ' ' << semi_major_axis << ' ' << velocity << "\n "
                    << initial.m_prim << ' ' << initial.m_prim * initial.q0 << ' ' << initial.a0
                    << ' ' << initial.e0 << '\n';
    for (const component member : {primary, secondary}) {
        out << "  ";
        member->write_record(out, false);
    }
}

void double_star::write_record(std::ostream& out, bool brief)
{
    if (brief)
        write_history_line(out);
    else
        write_full_record(out);
}

// Only brief lines are held back during a merger; a full record still goes out.
void double_star::write_record_to_file(std::string_view path, bool brief)
{
    // The line of a type change would count the absorbed mass twice; the merger's own follows.
    if (brief && is_merging) return;
    append_record(path, [&](std::ostream& out) { write_record(out, brief); });
}

// Shows the state as it is at the call, so the merger branches of the orbit code call it before
// merge_components changes the pair.
void double_star::report_event(std::string_view message)
{
    std::cerr << message << '\n';
    write_full_record(std::cerr);
}

void double_star::append_to_binev()
{
    append_record(dump_file_name, [this](std::ostream& out) {
        out << identity << '\t' << binary_age << '\n' << identity << '\n';
        get_primary_star().append_to_binev();
        get_secondary_star().append_to_binev();
        out << initial.m_prim << ' ' << initial.q0 << ' ' << initial.a0 << ' ' << initial.e0 << '\n'
            << static_cast<int>(bin_type) << ' ' << eccentricity << ' ' << get_orbital_period()
            << ' ' << semi_major_axis << ' ' << velocity << '\n';
    });
}

void double_star::print_short_status() const
{
    std::cout << "status at time = " << binary_age << '\n';
    const component_pair pair = by_mass();
    // A member that is itself a multiple reports first, so inner binaries appear above the line of
    // the outer one.
    for (const component member : {pair.first, pair.second})
        if (member->count_live_stars() > 1) member->print_short_status();

    std::cout << binary_type_string(bin_type);
    print_in_brackets(std::cout, *this, pair, [](const star& member) {
        std::cout << stellar_type_name(member.get_element_type());
    });
    std::cout << '\n';
    // The stars get speeds of their own only once the pair is unbound; a bound pair has its orbit
    // printed below instead.
    print_status_of(pair.first, true, !is_bound());
    if (!is_merged()) print_status_of(pair.second, false, !is_bound());
    if (is_bound())
        std::cout << "a = " << semi_major_axis << "\t e = " << eccentricity << "\t v = " << velocity
                  << '\n';
}

void double_star::print_mass_and_radius() const
{
    if (is_merged()) {
        get_primary_star().print_mass_and_radius();
    } else {
        get_lower_id_star().print_mass_and_radius();
        get_higher_id_star().print_mass_and_radius();
    }
    std::cerr << get_orbital_period();
}

void double_star::print_star_state() const
{
    print_in_brackets(std::cerr, *this, in_report_order(),
                      [](const star& member) { member.print_star_state(); });
    if (is_bound())
        print_period(get_orbital_period());
    else
        std::cerr << '\n';
}

void double_star::write_hr_line(std::ostream& out) const
{
    out << "2\n  ";
    get_primary_star().write_hr_line(out);
    out << "  ";
    get_secondary_star().write_hr_line(out);
}

// Passes over the story up to the closing ")Star" without using it, so the binary stays as it was.
void double_star::scan_star_story(std::istream& in)
{
    read_keyword_lines(in, ")Star", [](const keyword_line& /*dropped*/) {});
}

}  // namespace quillon
