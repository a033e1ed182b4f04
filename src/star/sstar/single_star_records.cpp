// The Star chapter of a single star, its records and its reports.

#include <algorithm>
#include <cmath>
#include <iostream>

#include "node/labels.h"
#include "star/record_file.h"
#include "star/sstar/single_star.h"
#include "star/sstar/star_log.h"
#include "std/errors.h"
#include "std/text_batch.h"

namespace quillon {

namespace {

// Separators go only between fields, with none at either end, so callers write the leading spaces
// and line ends themselves. The fold runs from left to right, which keeps the columns in order.
template <class First, class... Rest>
void write_fields(std::ostream& out, const First& first, const Rest&... rest)
{
    text_batch line(out);
    line << first;
    ((line << ' ' << rest), ...);
}

// Keys match those that write_star_story() writes. A key in neither this table nor the list at the
// end of read_chapter_line() ends up as plain text in the chapter.
constexpr std::pair<std::string_view, void (star::*)(real)> chapter_setters[] = {
    {"T_cur", &star::set_t_cur}, {"T_rel", &star::set_t_rel},   {"M_rel", &star::set_m_rel},
    {"M_env", &star::set_m_env}, {"M_core", &star::set_m_core}, {"M_COcore", &star::set_m_cocore},
    {"L_eff", &star::set_l_eff}, {"P_rot", &star::set_p_rot},   {"B_fld", &star::set_b_fld},
};

/// Whether the line is one of a single star's own.
bool read_chapter_line(star& reader, const keyword_line& line)
{
    for (const auto& [key, setter] : chapter_setters)
        if (line.keyword == key) {
            (reader.*setter)(line.as_real());
            // Stops at the first match, so each line reaches one setter.
            return true;
        }
    // These lines are recognised but their values dropped; T_eff, for one, follows from the
    // luminosity and effective radius. Returning true keeps them out of the stored text, where
    // they would be written a second time.
    return line.keyword == "Type" || line.keyword == "Class" || line.keyword == "T_eff";
}

}  // namespace

void single_star::write_star_story(std::ostream& out, output_mode mode) const
{
    write_chapter_open(out, "Star");
    // In any other mode the chapter is just its opening and closing lines.
    if (mode == output_mode::full) {
        write_string_line(out, "  Type   =  ", stellar_type_name(get_element_type()));
        if (feature.has(special_feature::accreting))
            write_string_line(out,
                              "  Class   =  ", special_feature_name(special_feature::accreting));
        write_real_line(out, "  T_cur  =  ", current_time);
        // Left out when it equals T_cur, so a reader cannot count on this line being there.
        if (relative_age != current_time) write_real_line(out, "  T_rel  =  ", relative_age);
        write_real_line(out, "  M_rel  =  ", relative_mass);
        write_real_line(out, "  M_env  =  ", envelope_mass);
        write_real_line(out, "  M_core =  ", core_mass);
        write_real_line(out, "  T_eff  =  ", get_t_eff());
        write_real_line(out, "  L_eff  =  ", luminosity);
        if (get_element_type() == stellar_type::neutron_star) {
            write_real_line(out, "  P_rot  =  ", rotation_period);
            write_real_line(out, "  B_fld  =  ", magnetic_field);
        }
        // Puts back the lines that scan_star_story() did not recognise, so foreign text survives a
        // read and a write.
        put_story_contents(out, *get_star_chapter());
    }
    write_chapter_close(out, "Star");
}

bool single_star::has_finite_state() const
{
    // Covers the numbers the chapter can hold. The temperature is worth its place, as it is
    // derived: an effective radius of 0 with a positive luminosity makes it infinite though each
    // stored field is finite.
    const auto written = {current_time, relative_age, relative_mass,   envelope_mass, core_mass,
                          get_t_eff(),  luminosity,   rotation_period, magnetic_field};
    return std::ranges::all_of(written, [](real value) { return std::isfinite(value); });
}

void single_star::scan_star_story(std::istream& in)
{
    std::cerr << "\n\nUsing single_star_io version of scan_star_story()...\n\n";
    // Reading goes on to the closing line of the chapter, and what the star does not know as its
    // own is kept as text.
    read_keyword_lines(in, ")Star", [&](const keyword_line& line) {
        if (!read_chapter_line(*this, line)) append_line(get_star_chapter(), line.text);
    });
}

void single_star::write_flags(std::ostream& out) const
{
    // Seven flags fill six columns: lobe filling and accreting are added into one, which therefore
    // does not tell which of the two is set.
    write_fields(out, feature[special_feature::emission], feature[special_feature::blue_straggler],
                 feature[special_feature::barium],
                 feature[special_feature::roche_lobe_filling] + feature[special_feature::accreting],
                 feature[special_feature::runaway], feature[special_feature::merger]);
}

void single_star::write_light(std::ostream& out) const
{
    // Both logarithms need a positive luminosity and effective radius to give finite columns.
    write_fields(out, std::log10(get_t_eff()), std::log10(luminosity), bolometric_correction(),
                 visual_magnitude());
}

/// In the layout of a binary's history line.
void single_star::write_brief_record(std::ostream& out, std::string_view gap) const
{
    const std::string label = format_label(*get_node());
    write_fields(out, label, current_time, "0 1  ", label, static_cast<int>(get_element_type()),
                 get_total_mass(), radius);
    // The gap is all that differs between the brief record on a stream and the one in a file.
    out << gap << "0 0 0 0\n";
}

void single_star::write_full_record(std::ostream& out) const
{
    out << "1\n " << static_cast<int>(get_element_type()) << ' ';
    write_flags(out);
    out << "\n ";
    // The envelope has no column of its own; it is the total mass less the core mass.
    write_fields(out, identity, current_time, relative_age, relative_mass, get_total_mass(),
                 core_mass, radius, effective_radius);
    // The space is written while the argument is evaluated, so it comes before the first field.
    write_light(out << ' ');
    write_fields(out << ' ', velocity, magnetic_field, rotation_period);
    out << '\n';
}

void single_star::write_record(std::ostream& out, bool brief)
{
    brief ? write_brief_record(out, "    ") : write_full_record(out);
}

void single_star::write_record_to_file(std::string_view path, bool brief)
{
    append_record(path, [&](std::ostream& out) {
        brief ? write_brief_record(out, " ") : write_full_record(out);
    });
}

void single_star::dump_record()
{
    // A star in a binary has the record of its binary node written instead of its own.
    star& subject = is_component_of_binary() ? get_binary_node() : *this;
    subject.write_record_to_file(dump_file_name, false);
}

void single_star::append_to_binev()
{
    append_record(dump_file_name, [&](std::ostream& out) {
        // The column order is the one read_record() expects: type, age, three masses, radius, four
        // light columns, then velocity, field and rotation. A column added here must be added
        // there too.
        write_fields(out, static_cast<int>(star_type), relative_age, relative_mass,
                     get_total_mass(), core_mass, radius);
        write_light(out << ' ');
        write_fields(out << "  ", velocity, magnetic_field, rotation_period);
        out << '\n';
    });
}

void single_star::read_record()
{
    int type = 0;
    real total_mass = 0, log_luminosity = 0, derived = 0;
    // The type is read only to step over it. derived is overwritten three times, for the
    // temperature, bolometric correction and magnitude, which can be computed again.
    std::cin >> type >> relative_age >> relative_mass >> total_mass >> core_mass >> radius >>
        derived >> log_luminosity >> derived >> derived >> velocity >> magnetic_field >>
        rotation_period;
    // One test at the end is enough, because a failed extraction leaves the stream failed for
    // those that follow.
    if (!std::cin) fatal_error("read_record: no star record on standard input");
    // Recovers what the record leaves implicit: total 5 and core 2 give an envelope of 3, and a
    // logarithm of 2 gives luminosity 100.
    envelope_mass = total_mass - core_mass;
    luminosity = ten_to(log_luminosity);
}

void single_star::record_rlof(stellar_type accretor)
{
    log_roche_lobe_overflow(*this, accretor);
}

void single_star::print_short_status() const
{
    std::cout << " [M = " << get_total_mass() << ", R = " << effective_radius
              << ", v = " << velocity << "] " << stellar_type_name(get_element_type()) << ' ';
    print_star_state();
}

void single_star::print_mass_and_radius() const
{
    // Printed in place of an effective radius below the star's own radius, so such a star stands
    // out: 1.5 against a radius of 2 shows the mark, while 2 or more shows itself.
    constexpr real shrunken_mark = 1e6;
    std::cerr << get_total_mass() << ' '
              << (effective_radius < radius ? shrunken_mark : effective_radius) << ' ';
}

void single_star::print_star_state() const
{
    print_star_profile(make_star_profile(*this), std::cerr);
}

void single_star::write_hr_line(std::ostream& out) const
{
    // Opens like write_full_record(), but without the type: the leading 1 is followed directly by
    // the flags.
    write_flags(out << "1\n ");
    write_fields(out << ' ', get_total_mass(), std::log10(get_t_eff()), std::log10(luminosity));
    out << '\n';
}

}  // namespace quillon
