/*
 * Estimates by iteration how much of a cluster is still held against an external field. From a
 * mass and a centre it lays a line through the field's centre, finds the two Lagrange points on
 * it, derives a limit in radius and potential, and recounts the nodes inside. The new mass and
 * centre feed the next pass until the mass settles. The outcome goes into the chapters of the root
 * and its daughters and into the friction settings. Positions alone decide what is bound;
 * velocities are not tested.
 */
#include "node/dyn/bound_mass.h"

#include <algorithm>
#include <iostream>
#include <optional>

#include "node/dyn/centers.h"
#include "node/dyn/external_fields.h"
#include "node/dyn/friction.h"
#include "std/errors.h"
#include "std/quantities.h"

namespace quillon {

namespace {

constexpr real tolerance = 1e-4;
constexpr int search_steps = 100;
constexpr int max_passes = 20;
/// A cluster with less than this share of its starting mass is lost.
constexpr real lost_fraction = 0.01;

/// The zero between two values of r, at which the condition has different signs.
template <class Condition>
real zero_between(real a, real b, const Condition& f)
{
    const real f_a = f(a);
    // A bracket of ordinary width gets one linear interpolation: values -1 at 2 and 3 at 2.1 give
    // 2 + 0.1 * 1/4 = 2.025. Only a bracket narrower than the tolerance, relative to a, is halved
    // instead.
    if (std::abs(b / a - 1) >= tolerance) return a - (b - a) * f_a / (f(b) - f_a);

    constexpr int halvings = 40;  // These take such a narrow bracket down to rounding.
    // The end that moves is the one whose sign the middle shares, so a keeps the sign of f_a and
    // f_a need not be recomputed.
    for (int i = 0; i < halvings; ++i) {
        const real middle = (a + b) / 2;
        const real f_middle = f(middle);
        if (f_middle == 0) return middle;
        (f_middle * f_a > 0 ? a : b) = middle;
    }
    return (a + b) / 2;
}

/// The first zero on a walk from `start` to `end`, which keeps clear of the singular ends
/// themselves; without one, where the walk ended.
template <class Condition>
real first_zero(real start, real end, const Condition& f)
{
    // The walk may go either way: sense is 1 when r falls towards the end and -1 when it grows,
    // and step takes the same sign.
    const real sense = end < start ? 1 : -1;
    // Both ends are moved slightly inwards, since the Lagrange conditions divide by zero where r
    // is the cluster's own distance.
    const real from = start * (1 - tolerance * sense);
    const real to = end * (1 + tolerance * sense);
    const real step = 0.01 * (from - to);
    const real f_from = f(from);

    real r = from - step;
    // Each value is compared with the sign at the start, so the first change lies between r and
    // the step before it, r + step. A value of exactly 0 counts as a change.
    for (int i = 0; i < search_steps && (r - to) * sense >= 0; ++i, r -= step)
        if (f(r) * f_from <= 0) return zero_between(r, r + step, f);
    return r;
}

/// What a node must stay within to be bound. By default there is no limit.
struct escape_limit {
    real cluster_mass = 0;
    real radius = very_large;
    real potential = very_large;

    // A node must pass both tests: closer than the radius, and lower in the combined potential of
    // cluster and field. The check for d == 0 keeps a node right on the centre from dividing by
    // zero.
    bool holds(const dyn& n, const vec3& center) const
    {
        const real d = length(n.get_pos() - center);
        return d < radius &&
               (d == 0 || -cluster_mass / d + external_potential(n.get_pos()) < potential);
    }
};

struct bound_part {
    real mass = 0;
    phase_point center;
    int count = 0;
};

escape_limit find_escape_limit(const dyn& root, const bound_part& cluster, bool verbose)
{
    const lagrange_line line(root, cluster.mass, cluster.center.pos);
    const auto [r_L1, r_L2] = find_lagrange_points(line);
    const real inward = line.cluster_distance() - r_L1;
    const real outward = r_L2 - line.cluster_distance();
    // The more generous of the two sides sets each limit, so the radius and the potential may come
    // from different Lagrange points.
    const escape_limit limit{
        cluster.mass, std::max(inward, outward),
        std::max(external_potential(line.point_at(r_L1)) - cluster.mass / inward,
                 external_potential(line.point_at(r_L2)) - cluster.mass / outward)};
    if (verbose)
        std::cerr << "\nR = " << line.cluster_distance() << ",  r_L1 = " << r_L1
                  << ",  r_L2 = " << r_L2 << ",  r_L = " << limit.radius << '\n';
    return limit;
}

/// Without any mass it keeps the given centre.
bound_part part_within(const dyn& root, const escape_limit& limit, const phase_point& center)
{
    weighted_center sum;
    int count = 0;
    for (const dyn& n : daughters(root)) {
        if (!limit.holds(n, center.pos)) continue;
        sum.add(n.get_mass(), n);
        ++count;
    }
    return {sum.weight(), sum.weight() > 0 ? sum.mean() : center, count};
}

/// The standard centre, with the mass that is no farther from it than the field's centre is.
bound_part first_guess(dyn& root)
{
    // The count stays 0 here; part_within fills it in on the first pass.
    bound_part guess{0, find_standard_center(root)};
    const real reach = length(guess.center.pos - get_external_center());
    for (const dyn& n : daughters(root))
        if (length(n.get_pos() - guess.center.pos) <= reach) guess.mass += n.get_mass();
    return guess;
}

struct refinement {
    bound_part bound;
    escape_limit limit{};
    int passes = 0;
    /// Where the centre was when the mass last crossed half its starting value.
    std::optional<phase_point> half_mass_center{};

    void print() const
    {
        std::cerr << "  iter = " << passes << ",  N_inside = " << bound.count
                  << ",  M_inside = " << bound.mass << "\n  cen = " << bound.center.pos << '\n';
    }
};

refinement iterate(const dyn& root, const bound_part& start, bool verbose)
{
    const real half = start.mass / 2;
    refinement state{start};
    // The last two conditions protect lagrange_line, which divides by the mass and by the distance
    // to the field's centre. If they fail at the outset, the default limit stays and holds every
    // node.
    while (state.passes < max_passes && state.bound.mass > 0 &&
           state.bound.center.pos != get_external_center()) {
        const bound_part before = state.bound;
        state.limit = find_escape_limit(root, before, verbose);
        state.bound = part_within(root, state.limit, before.center);
        ++state.passes;

        const real mass = state.bound.mass;
        if ((before.mass > half && mass <= half) || (before.mass < half && mass >= half)) {
            // Linear interpolation in mass: from 60 to 40 with half = 50 the share is -10 / -20 =
            // 0.5, midway between the two centres. The strict comparisons on before.mass rule out
            // a zero divisor, and a later crossing replaces an earlier one.
            const real share = (half - before.mass) / (mass - before.mass);
            state.half_mass_center = before.center + (state.bound.center - before.center) * share;
        }
        if (verbose) state.print();
        if (std::abs(mass / before.mass - 1) <= tolerance) break;
    }
    return state;
}

// The first escape time survives repeated calls, but a node that is bound again loses it, so a
// later escape gets a new time.
void mark_escape(dyn& n, bool escaped)
{
    story* const chapter = n.get_dyn_chapter();
    put_int_quantity(chapter, "esc", escaped);
    if (!escaped)
        remove_quantity(chapter, "t_esc");
    else if (!has_quantity(chapter, "t_esc"))
        putrq(chapter, "t_esc", dyn::get_system_time());
}

}  // namespace

// The initializers rely on the order in which the members are declared: origin, then distance,
// then direction. The root is kept by reference and must outlive the line.
lagrange_line::lagrange_line(const dyn& root, real cluster_mass, const vec3& cluster_center)
    : cluster(root),
      mass(cluster_mass),
      origin(get_external_center()),
      distance(length(cluster_center - origin)),
      direction((cluster_center - origin) / distance),
      center_acc(evaluate_external_field(root, cluster_center, {}).acc)
{
}

// The field's acceleration relative to that at the cluster, along the outward direction. Dividing
// by the mass lets the conditions use a bare 1/d² for the cluster's pull.
real lagrange_line::tide_per_mass(real r) const
{
    return dot(evaluate_external_field(cluster, point_at(r), {}).acc - center_acc, direction) /
           mass;
}

lagrange_points find_lagrange_points(const lagrange_line& line)
{
    const real distance = line.cluster_distance();
    const real scale = std::sqrt(get_external_scale_sq());
    return {first_zero(distance, scale, [&](real r) { return line.l1_condition(r); }),
            first_zero(10 * distance, distance, [&](real r) { return line.l2_condition(r); })};
}

void refine_cluster_mass(dyn& root, int verbose)
{
    const field_parameters& field = dyn::field();
    if (count_set_bits(field.get_external_field()) != 1 || field.get_tidal_type() != 0) return;
    if (dyn::get_ignore_internal() || (!verbose && is_current(root, "bound_center_time"))) return;

    const bound_part start = first_guess(root);
    if (verbose)
        std::cerr << "\n  refine_cluster_mass2: getting mass by iteration\n"
                  << "  initial total system mass = " << start.mass << '\n'
                  << "  initial center = " << start.center.pos << '\n';

    const refinement result = iterate(root, start, verbose >= 2);
    // The warning starts one pass below the cap, so a run that settles on its 19th or 20th pass is
    // reported too.
    if (result.passes >= max_passes - 1) {
        if (verbose) std::cerr << "  ";
        print_warning(
            concat("refine_cluster_mass: too many iterations at time ", dyn::get_system_time()));
    }
    phase_point center = result.bound.center;
    if (verbose == 1) {
        result.print();
        std::cerr << "  vcen = " << center.vel << '\n';
    }

    const bool lost = result.bound.mass < lost_fraction * start.mass;
    if (lost) {
        // A lost cluster is placed where it last crossed half its mass, or at rest on the field's
        // centre if it never did.
        center = result.half_mass_center.value_or(phase_point{get_external_center(), {}});
        if (verbose)
            std::cerr << "  center = " << center.pos << "\n  vcenter = " << center.vel << '\n';
    }

    store_center(root, "bound_center", center);
    set_friction_mass(result.bound.mass);
    set_friction_velocity(center.vel);
    set_friction_acc(root, length(center.pos));
    // The limit stems from the last pass, but distances are now taken from the final centre, so
    // the marks can differ slightly from the nodes counted in that pass.
    for (dyn& n : daughters(root)) mark_escape(n, lost || !result.limit.holds(n, center.pos));
}

}  // namespace quillon
