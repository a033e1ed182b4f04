/*
 * Computes several kinds of centre for the top-level nodes and keeps them in the root's chapter,
 * each under its own name with a time, a position and a velocity. The finders share one pattern:
 * reuse a stored centre if its time equals the system time, otherwise sum up a weighted mean or
 * pick a node, then store the result. The standard centre is chosen from the others by preference.
 * Code that moves the particles must also pass through the transform or forget functions at the
 * end, because the time stamp alone cannot reveal that a centre is in the wrong place.
 */
#include "node/dyn/centers.h"

#include <algorithm>
#include <array>
#include <iostream>
#include <string>
#include <vector>

#include "node/labels.h"
#include "std/errors.h"
#include "std/maths.h"
#include "std/precision.h"
#include "std/quantities.h"

namespace quillon {

namespace {

/// Every centre that some program leaves in a root's Dynamics chapter.
constexpr std::array<std::string_view, 7> stored_center_names{
    "com", "mcom", "density_center", "std_center", "bound_center", "center", "lagr"};

std::string key(std::string_view name, std::string_view suffix)
{
    return std::string(name).append(suffix);
}

/// The squared distance of the first node beyond the given fraction, which is in (0, 1).
real edge_of_fraction_sq(const dyn& root, const vec3& center, real fraction)
{
    // The root must have daughters and the fraction must stay below 1, or the index would run past
    // the end. With 20 nodes and a fraction of 0.5 the index is 10, the eleventh smallest
    // distance.
    std::vector<real> distances_sq;
    for (const dyn& n : daughters(root)) distances_sq.push_back(square(n.get_pos() - center));
    const auto edge = distances_sq.begin() + static_cast<long>(distances_sq.size() * fraction);
    std::nth_element(distances_sq.begin(), edge, distances_sq.end());
    return *edge;
}

// Returns an empty sum, of weight 0, when there is nothing to average; callers must check the
// weight before they take the mean.
weighted_center trimmed_center(const dyn& root, const vec3& center, real fraction)
{
    weighted_center sum;
    if (fraction <= 0 || !root.has_daughters()) return sum;
    const real edge_sq = edge_of_fraction_sq(root, center, fraction);
    for (const dyn& n : daughters(root)) {
        const real distance_sq = square(n.get_pos() - center);
        // The strict comparison leaves out the edge node itself and, when the edge is at distance
        // 0, every node, so the division is never by zero. A node at half the edge's distance gets
        // the weight 1 - 0.25 = 0.75.
        if (distance_sq < edge_sq) sum.add(n.get_mass() * (1 - distance_sq / edge_sq), n);
    }
    return sum;
}

/// Reads the stored densities for one search of a density centre, and complains of bad ones.
class density_reader {
public:
    explicit density_reader(std::string_view operation_name) : operation(operation_name) {}

    /// Missing densities are always reported, old ones only among the first few messages.
    bool reports_old_densities() const { return messages <= 5; }

    /// Leaves the line with the node's label open.
    void complain(std::string_view trouble, const dyn& n)
    {
        print_warning(concat(operation, ": ", trouble));
        std::cerr << "d->format_label() = " << format_label(n);
        ++messages;
    }

    // A missing density is reported but still returned as it was read; both searches then pass
    // over whatever is not above 0.
    real density_of(const dyn& n)
    {
        const real density = getrq(n.get_dyn_chapter(), "density");
        if (density <= absent_real) {
            complain("density not set.", n);
            std::cerr << '\n';
        }
        return density;
    }

private:
    std::string_view operation;
    long messages = 0;
};

phase_point store_density_center(dyn& root, std::string_view type, const phase_point& center)
{
    // The type tells later readers which search produced the centre, since both store it under the
    // same name.
    put_string_quantity(root.get_dyn_chapter(), "density_center_type", type);
    store_center(root, "density_center", center);
    return center;
}

standard_center choose_standard_center(dyn& root, bool verbose)
{
    // A density centre of either type will do here; the type is not looked at.
    if (const auto center = current_center(root, "density_center"))
        return {*center, center_kind::density};
    if (verbose && stored_center(root, "density_center"))
        print_warning("find_standard_center: ignoring out-of-date density center");

    if (const auto center = current_center(root, "mcom")) return {*center, center_kind::modified};
    if (verbose && stored_center(root, "mcom"))
        print_warning("find_standard_center: ignoring out-of-date mcom");

    return {find_modified_center(root), center_kind::modified};
}

}  // namespace

phase_point find_mass_center(dyn& root)
{
    weighted_center sum;
    for (const dyn& n : daughters(root)) sum.add(n.get_mass(), n);
    // With a total of 0 the mean would divide by zero, so each node counts with weight 1 instead.
    // The sum is cleared first to drop what masses of opposite sign may have left.
    if (sum.weight() == 0) {
        sum = {};
        for (const dyn& n : daughters(root)) sum.add(1, n);
    }
    const phase_point center = root.has_daughters() ? sum.mean() : phase_point{};
    store_center(root, "com", center);
    return center;
}

phase_point find_modified_center(dyn& root, real fraction, int extra_iterations)
{
    story* const chapter = root.get_dyn_chapter();
    // Only the fraction is compared, not the number of iterations: a stored centre made with fewer
    // passes is returned all the same.
    if (const auto stored = current_center(root, "mcom"))
        if (getrq(chapter, "mcom_f") == fraction) return *stored;

    const auto mass_center = current_center(root, "com");
    phase_point center = mass_center ? *mass_center : find_mass_center(root);
    if (fraction < 1) {
        // The first pass always runs, so extra_iterations = 2 means three passes and a negative
        // value means one. Each pass measures distances from the centre that the pass before it
        // found.
        for (long pass = 0; pass <= std::max(extra_iterations, 0); ++pass) {
            const weighted_center sum = trimmed_center(root, center.pos, fraction);
            // Happens, for example, with a single node: it is its own edge and gets no weight. The
            // last centre is then kept.
            if (sum.weight() <= 0) break;
            center = sum.mean();
        }
    } else if (mass_center) {
        // The centre read from the chapter served only as a start. The full centre of mass is
        // computed anew, unless find_mass_center has just done so above.
        center = find_mass_center(root);
    }

    store_center(root, "mcom", center);
    // Fractions above 1 are stored as 1, so a request for 1.5 does not match the stored value and
    // is computed again.
    putrq(chapter, "mcom_f", std::min(fraction, 1.0));
    put_int_quantity(chapter, "mcom_n_iter", extra_iterations);
    return center;
}

phase_point find_max_density_center(dyn& root)
{
    density_reader reader("find_max_density_center");
    phase_point center;
    real highest = 0;
    for (const dyn& n : daughters(root)) {
        if (reader.reports_old_densities() && !is_current(n, "density_time")) {
            reader.complain("using out-of-date densities.", n);
            std::cerr << ",  dens_time = " << getrq(n.get_dyn_chapter(), "density_time") << '\n';
        }
        // Starting from 0 with a strict comparison, the first of several equally dense nodes wins,
        // and without a positive density the centre stays at the origin.
        if (const real density = reader.density_of(n); density > highest) {
            highest = density;
            center = phase_of(n);
        }
    }
    return store_density_center(root, "max", center);
}

phase_point find_mean_density_center(dyn& root)
{
    density_reader reader("find_mean_density_center");
    weighted_center sum;
    for (const dyn& n : daughters(root)) {
        const real time = getrq(n.get_dyn_chapter(), "density_time");
        // Times within a small tolerance pass as current here, whereas the search for the densest
        // node asks for exact equality.
        if (reader.reports_old_densities() && !nearly_equal(time, dyn::get_system_time(), 1e-9)) {
            reader.complain("using out-of-date densities.", n);
            // At the usual precision two slightly different times could print alike.
            const scoped_precision digits(std::cerr, 15);
            std::cerr << "\nb->get_system_time() = " << dyn::get_system_time()
                      << "\ndens_time = " << time << '\n';
        }
        if (const real density = reader.density_of(n); density > 0) sum.add(square(density), n);
    }
    return store_density_center(root, "mean", sum.weight() > 0 ? sum.mean() : phase_point{});
}

standard_center find_standard_center(dyn& root, bool verbose)
{
    const standard_center center = choose_standard_center(root, verbose);
    // Only position and velocity are stored; the kind goes to the caller alone.
    store_center(root, "std_center", center);
    return center;
}

bool is_current(const dyn& n, std::string_view time_key)
{
    return find_real_quantity(n.get_dyn_chapter(), time_key) == dyn::get_system_time();
}

std::optional<phase_point> stored_center(const dyn& root, std::string_view name)
{
    const vec3 pos = get_vector_quantity(root.get_dyn_chapter(), key(name, "_pos"));
    const vec3 vel = get_vector_quantity(root.get_dyn_chapter(), key(name, "_vel"));
    // The position decides whether the centre exists; a velocity without one is ignored.
    if (pos == absent_vector) return std::nullopt;
    return phase_point{pos, vel == absent_vector ? vec3{} : vel};
}

std::optional<phase_point> current_center(const dyn& root, std::string_view name)
{
    return is_current(root, key(name, "_time")) ? stored_center(root, name) : std::nullopt;
}

void store_center(dyn& root, std::string_view name, const phase_point& center)
{
    story* const chapter = root.get_dyn_chapter();
    putrq(chapter, key(name, "_time"), dyn::get_system_time());
    put_vector_quantity(chapter, key(name, "_pos"), center.pos);
    put_vector_quantity(chapter, key(name, "_vel"), center.vel);
}

// The stored times are left alone, so a current centre stays current and an old one stays old.
void transform_stored_centers(dyn& root, const std::function<phase_point(phase_point)>& transform)
{
    story* const chapter = root.get_dyn_chapter();
    for (const std::string_view name : stored_center_names) {
        const auto center = stored_center(root, name);
        if (!center) continue;
        const phase_point moved = transform(*center);
        put_vector_quantity(chapter, key(name, "_pos"), moved.pos);
        // A centre stored without a velocity was handed to the transform as being at rest; the
        // result is not written, so the velocity stays absent.
        if (has_quantity(chapter, key(name, "_vel")))
            put_vector_quantity(chapter, key(name, "_vel"), moved.vel);
    }
}

void reverse_stored_center_velocities(dyn& root)
{
    // The unary minus of phase_point would flip the position as well, so only the velocity is
    // negated.
    transform_stored_centers(root, [](phase_point p) { return phase_point{p.pos, -p.vel}; });
}

namespace {

// Extras such as "mcom_f" and "density_center_type" stay behind. They do no harm, as their readers
// also ask for a current time of the centre they belong to.
void forget_centers(node& root, bool with_lagrangian)
{
    for (const std::string_view name : stored_center_names)
        if (with_lagrangian || name != "lagr")
            for (const char* const ending : {"_time", "_pos", "_vel"})
                remove_quantity(root.get_dyn_chapter(), key(name, ending));
}

}  // namespace

void forget_stored_centers(dyn& root)
{
    forget_centers(root, true);
}

void forget_current_centers(node& root)
{
    forget_centers(root, false);
}

// Nodes and centres must move together, or the stored centres would no longer match. A shift of -c
// brings a centre at c to the origin; the root's own position is not changed.
void shift_frame(dyn& root, const phase_point& shift)
{
    for (dyn& n : daughters(root)) {
        n.add_pos(shift.pos);
        n.add_vel(shift.vel);
    }
    transform_stored_centers(root, [&](phase_point p) { return p + shift; });
}

}  // namespace quillon
