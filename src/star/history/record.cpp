/*
 * Derives the stage of a binary from one record and writes records in several forms. classify sets
 * bin_type, on which state, the comparison of records, write_block and put_state rely, so it has
 * to run after the orbit or the margins are filled in. classify and put_state share fills_lobe and
 * therefore expect margins, not radii.
 */
#include "star/history/record.h"

#include <iostream>

#include "physics/orbits.h"

namespace quillon {

namespace {

bool fills_lobe(const recorded_star& one, real semi_major_axis)
{
    constexpr real widest_interacting_orbit = 1e5;
    // A margin of exactly 0 counts as filling the lobe. In an orbit of 1e5 or wider no star does,
    // so margins of -1 at a = 2e5 still give a detached binary.
    return one.margin <= 0 && semi_major_axis < widest_interacting_orbit;
}

void write_star(std::ostream& out, const recorded_star& one)
{
    out << '\t' << one.id << ' ' << static_cast<int>(one.type) << ' ' << one.mass << ' '
        << one.margin;
}

}  // namespace

void Duet_hist::classify()
{
    // The order matters. Margins only tell something about a bound pair, so disruption and merger
    // are settled first, and an eccentricity of 1 or more wins over any value of `a`. With e =
    // 0.3, a = 50 and margins of -0.2 and 4 the result is semi_detached.
    if (e >= 1)
        bin_type = binary_type::disrupted;
    else if (a <= 0)
        bin_type = binary_type::merged;
    else if (fills_lobe(star1, a) && fills_lobe(star2, a))
        bin_type = binary_type::contact;
    else if (fills_lobe(star1, a) || fills_lobe(star2, a))
        bin_type = binary_type::semi_detached;
    else
        bin_type = binary_type::detached;
}

binary_state Duet_hist::state() const
{
    // The second star of a merger may still hold old values. Blanking its type keeps them from
    // making two records of the same product differ.
    const bool merged = bin_type == binary_type::merged;
    return {bin_type, star1.type, merged ? stellar_type::not_a_star : star2.type};
}

real Duet_hist::get_parameter(record_parameter which) const
{
    switch (which) {
    case record_parameter::number: return number;
    case record_parameter::bin_type: return static_cast<int>(bin_type);
    case record_parameter::time: return time;
    case record_parameter::M1: return star1.mass;
    // This is a radius only if the reader was opened with record_form::radii; otherwise it is the
    // margin.
    case record_parameter::R1: return star1.margin;
    case record_parameter::M2: return star2.mass;
    case record_parameter::R2: return star2.margin;
    case record_parameter::a: return a;
    case record_parameter::e: return e;
    case record_parameter::mass_ratio: return star2.mass / star1.mass;
    }
    return 0;
}

bool Duet_hist::in_range(record_parameter which, value_range range) const
{
    const real value = get_parameter(which);
    // As the upper end is excluded, a value on the border of two adjoining ranges falls in just
    // one of them.
    return range.low <= value && value < range.high;
}

real Duet_hist::roche_lobe_margin(int component) const
{
    constexpr real overflowing = 1e6;
    const recorded_star& own = component == 1 ? star1 : star2;
    const recorded_star& other = component == 1 ? star2 : star1;
    // Only the sign counts here, not the width of the orbit as in fills_lobe. With a lobe of 10
    // and a margin of 4 the result is 6; a margin of 0 gives the lobe radius itself.
    if (own.margin < 0) return overflowing;
    return roche_lobe_radius_of_orbit(a, own.mass, other.mass) - own.margin;
}

// The order of the fields has to match the one in which field_scanner takes them. Swapping moves
// whole stars, with their labels and margins, and leaves the orbit as it is.
void Duet_hist::write_line(std::ostream& out, component_order order) const
{
    const bool swapped = order == component_order::swapped;
    out << number << ' ' << time << '\t' << a << ' ' << e;
    write_star(out, swapped ? star2 : star1);
    write_star(out, swapped ? star1 : star2);
    out << '\n';
}

void Duet_hist::write_block(std::ostream& out) const
{
    out << "\nnumber= " << number << "\tTime= " << time << '\t' << binary_type_string(bin_type)
        << "\t a= " << a << " e= " << e << '\n';
    out << '\t' << stellar_type_name(star1.type) << "\tM= " << star1.mass << " R= " << star1.margin
        << '\n';
    out << '\t' << stellar_type_name(star2.type) << "\tm= " << star2.mass << " r= " << star2.margin
        << '\n';
}

void Duet_hist::put_state(std::ostream& out) const
{
    const auto put_pair = [&](std::string_view brackets) {
        out << brackets.front() << stellar_type_short_name(star1.type) << ','
            << stellar_type_short_name(star2.type) << brackets.back();
    };
    switch (bin_type) {
    case binary_type::detached: put_pair("()"); break;
    // One of the two stars fills its lobe in this case, so if it isn't star 1 it is star 2.
    case binary_type::semi_detached: put_pair(fills_lobe(star1, a) ? "[)" : "(]"); break;
    case binary_type::contact: put_pair("[]"); break;
    case binary_type::disrupted: put_pair(")("); break;
    // Only star 1 is named, which is where a reader in the margins form puts the product.
    case binary_type::merged: out << '{' << stellar_type_short_name(star1.type) << '}'; break;
    default: std::cerr << "Unknown binary type in Duet_hist->put_state() \n";
    }
    out << ';';
}

}  // namespace quillon
