/*
 * Writes an orbit as text for a reader, in full, by phase or by elements, and as keys in a story.
 * The printing methods are put together from small helpers that each write one group of lines, so
 * a quantity looks the same in all of them. Precision belongs to the stream, which makes the order
 * of output matter.
 */
#include <ostream>

#include "node/dyn/kepler.h"
#include "std/precision.h"
#include "std/quantities.h"

namespace quillon {

namespace {

constexpr int element_digits = 8;

void print_time(const kepler& k, std::ostream& out)
{
    out << "  time             = " << k.time << '\n';
}

void print_separation(const kepler& k, std::ostream& out)
{
    out << "  separation       = " << k.separation << '\n';
}

void print_state(const kepler& k, std::ostream& out)
{
    // The mean anomaly of a bound orbit may have grown over many orbits, and is shown as one
    // angle. An unbound orbit does not repeat, so its anomalies must stay as they are.
    const auto shown = [&](real anomaly) {
        return k.is_bound() ? reduced_angle(anomaly) : anomaly;
    };
    out << "  rel_pos          = " << k.rel_pos << '\n'
        << "  rel_vel          = " << k.rel_vel << '\n';
    print_separation(k, out);
    out << "  true_anomaly     = " << shown(k.true_anomaly) << '\n'
        << "  mean_anomaly     = " << shown(k.mean_anomaly) << '\n';
}

void print_shape(const kepler& k, std::ostream& out)
{
    out << "  semi_major_axis  = " << k.semi_major_axis << '\n'
        << "  eccentricity     = " << k.eccentricity << '\n'
        << "  circular_binary_limit = " << k.circular_binary_limit << '\n'
        << "  periastron       = " << k.periastron << '\n'
        << "  apastron         = " << k.apastron() << '\n'
        << "  energy           = " << k.energy << '\n'
        << "  angular_momentum = " << k.angular_momentum << '\n'
        << "  period           = " << k.period << '\n';
}

void print_passage(const kepler& k, std::ostream& out)
{
    out << "  time_of_periastron_passage = " << k.time_of_periastron_passage << '\n';
}

}  // namespace

void kepler::print_kepler(std::ostream& out) const
{
    // The time gets 15 digits, as a late time needs more of them to resolve a short period. It has
    // to be printed before the precision drops for the rest.
    const scoped_precision time_digits(out, 15);
    print_time(*this, out);
    out.precision(element_digits);
    out << "  total_mass       = " << total_mass << '\n';
    print_state(*this, out);
    print_shape(*this, out);
    out << "  mean_motion      = " << mean_motion << '\n'
        << "  normal_unit_vector         = " << normal_unit_vector << '\n'
        << "  longitudinal_unit_vector   = " << longitudinal_unit_vector << '\n'
        << "  transverse_unit_vector     = " << transverse_unit_vector << '\n';
    print_passage(*this, out);
}

void kepler::print_kepler_phase(std::ostream& out) const
{
    // Sets no precision of its own: the digits are those the stream came with.
    print_time(*this, out);
    print_state(*this, out);
    print_passage(*this, out);
}

void kepler::print_orbit_elements(std::ostream& out) const
{
    const scoped_precision digits(out, element_digits);
    print_time(*this, out);
    print_separation(*this, out);
    print_shape(*this, out);
}

void kepler::write_kepler_to_story(story* chapter) const
{
    // Energy, angular momentum and the orientation are not stored, since they follow from the
    // mass, the relative position and the relative velocity.
    putrq(chapter, "kepler_time", time);
    putrq(chapter, "kepler_total_mass", total_mass);
    put_vector_quantity(chapter, "kepler_rel_pos", rel_pos);
    put_vector_quantity(chapter, "kepler_rel_vel", rel_vel);
    putrq(chapter, "kepler_semi_major_axis", semi_major_axis);
    putrq(chapter, "kepler_eccentricity", eccentricity);
}

}  // namespace quillon
