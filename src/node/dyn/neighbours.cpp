/*
 * Finds nearest neighbours with a tree of boxes over a sorted copy of the points. Building it
 * splits the points near the median of the box's longest side until the cells are small or hold a
 * single pile of coincident points. A search goes down into the nearer half first and skips boxes
 * beyond the worst neighbour it would still keep. Ties in distance go to the lower index, so that
 * results do not depend on how the tree was cut.
 */
#include "node/dyn/neighbours.h"

#include <algorithm>
#include <limits>

namespace quillon {

namespace {

// Also the least number of points that scan looks at, because a cell up to this size is not in
// index order and has to be read whole.
constexpr std::size_t max_undivided_points = 16;

using point_span = std::span<kd_tree::indexed_point>;

int longest_axis(const vec3& extent)
{
    if (extent.x >= extent.y && extent.x >= extent.z) return 0;
    return extent.y >= extent.z ? 1 : 2;
}

/// Splits the points near their median on the axis and returns the size of the lower part. Equal
/// coordinates stay together, so that a pile of coincident points ends up in one cell.
std::size_t split_near_median(point_span points, int axis)
{
    constexpr real vec3::*axes[] = {&vec3::x, &vec3::y, &vec3::z};
    const auto coordinate = [member = axes[axis]](const auto& p) { return p.pos.*member; };

    // For the coordinates 1 2 2 2 3 the median is 2. The possible cuts are before the first 2 and
    // after the last, that is 1 or 4 points in the lower part.
    const auto middle = points.begin() + points.size() / 2;
    std::nth_element(points.begin(), middle, points.end(),
                     [&](const auto& a, const auto& b) { return coordinate(a) < coordinate(b); });
    const real median = coordinate(*middle);
    const auto below = std::partition(points.begin(), middle,
                                      [&](const auto& p) { return coordinate(p) < median; });
    const auto above = std::partition(middle, points.end(),
                                      [&](const auto& p) { return coordinate(p) == median; });
    // Takes the cut that leaves the larger outer part, here 1 on a tie. The result is 0 only if
    // all coordinates are equal, and the upper part is never empty.
    return (below - points.begin() >= points.end() - above ? below : above) - points.begin();
}

bool is_before(const neighbour& a, const neighbour& b)
{
    return a.distance_sq < b.distance_sq || (a.distance_sq == b.distance_sq && a.index < b.index);
}

constexpr auto by_index = [](const auto& a, const auto& b) { return a.index < b.index; };

}  // namespace

// One query in progress. `found` stays sorted by is_before and holds at most `count` neighbours;
// `reach_sq` is infinite until it is full, and from then on the squared distance of its last
// entry.
class kd_tree::search {
public:
    search(const kd_tree& searched, const vec3& around, std::size_t wanted,
           coincident_points coincident, std::vector<neighbour>& result)
        : tree(searched),
          place(around),
          count(wanted),
          skips_coincident(coincident == coincident_points::skipped),
          found(result)
    {
    }

    void visit(const cell& c)
    {
        // Cell 0 is the root and nobody's half, so 0 can mark an undivided cell.
        if (c.halves == 0) return scan(c);
        const cell* near = &tree.cells[c.halves];
        // The two halves are stored side by side; divide sees to that.
        const cell* far = near + 1;
        real near_sq = distance_sq_to(*near);
        real far_sq = distance_sq_to(*far);
        if (far_sq < near_sq) {
            std::swap(near, far);
            std::swap(near_sq, far_sq);
        }
        // The second test comes after the first visit, which may have shortened the reach.
        // Equality still counts, since a point at the same distance with a lower index can
        // displace the last one.
        if (near_sq <= reach_sq) visit(*near);
        if (far_sq <= reach_sq) visit(*far);
    }

private:
    /// Rounded as a point's distance is, so that it never exceeds that of a point in the cell.
    real distance_sq_to(const cell& c) const
    {
        // The place clamped to the box: for x = 5 and a box from 1 to 3 it is 3, and for a place
        // inside the box the distance is 0.
        const vec3 nearest{std::min(std::max(place.x, c.low.x), c.high.x),
                           std::min(std::max(place.y, c.low.y), c.high.y),
                           std::min(std::max(place.z, c.low.z), c.high.z)};
        return square(nearest - place);
    }

    void scan(const cell& c)
    {
        // A larger cell is a pile in index order, of which only the first few can matter.
        const std::size_t size = std::min(c.last - c.first, std::max(count, max_undivided_points));
        for (const indexed_point& p : tree.points().subspan(c.first, size)) {
            const real distance_sq = square(p.pos - place);
            if (distance_sq <= reach_sq && !(skips_coincident && distance_sq == 0))
                offer({p.index, distance_sq});
        }
    }

    void offer(const neighbour& candidate)
    {
        // Makes room at the end, or gives up the last entry, then shifts farther ones back. With
        // count 2 and squared distances 1 and 4, a candidate at 2 replaces the 4, and the reach
        // becomes 2.
        if (found.size() < count)
            found.emplace_back();
        else if (!is_before(candidate, found.back()))
            return;
        std::size_t slot = found.size() - 1;
        for (; slot > 0 && is_before(candidate, found[slot - 1]); --slot)
            found[slot] = found[slot - 1];
        found[slot] = candidate;
        if (found.size() == count) reach_sq = found.back().distance_sq;
    }

    const kd_tree& tree;
    vec3 place;
    std::size_t count;
    bool skips_coincident;
    std::vector<neighbour>& found;
    real reach_sq = std::numeric_limits<real>::infinity();
};

kd_tree::kd_tree(std::span<const vec3> points)
{
    if (points.empty()) return;
    sorted.reserve(points.size());
    // The size before the insertion is the point's index in the input, which survives the later
    // reordering.
    for (const vec3& pos : points) sorted.push_back({pos, sorted.size()});
    cells.push_back(enclose(0, sorted.size()));
    divide(0);
}

// The tightest box around a range of points, which must not be empty.
kd_tree::cell kd_tree::enclose(std::size_t first, std::size_t last) const
{
    vec3 low = sorted[first].pos;
    vec3 high = low;
    for (const indexed_point& p : points().subspan(first, last - first)) {
        low = {std::min(low.x, p.pos.x), std::min(low.y, p.pos.y), std::min(low.z, p.pos.z)};
        high = {std::max(high.x, p.pos.x), std::max(high.y, p.pos.y), std::max(high.z, p.pos.z)};
    }
    return {low, high, first, last};
}

void kd_tree::divide(std::size_t cell_number)
{
    // A copy, because adding cells below may move the vector's storage.
    const cell whole = cells[cell_number];
    const point_span members = point_span(sorted).subspan(whole.first, whole.last - whole.first);
    if (members.size() <= max_undivided_points) return;

    const std::size_t lower_size = split_near_median(members, longest_axis(whole.high - whole.low));
    // On the longest axis a result of 0 means that all the points coincide. Index order lets scan
    // stop after the first few.
    if (lower_size == 0) return std::sort(members.begin(), members.end(), by_index);

    const std::size_t halves = cells.size();
    cells[cell_number].halves = halves;
    // Both halves are added before either is divided, which keeps them adjacent.
    cells.push_back(enclose(whole.first, whole.first + lower_size));
    cells.push_back(enclose(whole.first + lower_size, whole.last));
    divide(halves);
    divide(halves + 1);
}

void kd_tree::find_nearest(const vec3& place, std::size_t count, coincident_points coincident,
                           std::vector<neighbour>& found) const
{
    // The caller's vector is reused; it ends up shorter than `count` if there are too few points.
    found.clear();
    if (count > 0 && !cells.empty()) search(*this, place, count, coincident, found).visit(cells[0]);
}

std::vector<neighbour> nearest_neighbours(std::span<const vec3> points)
{
    const kd_tree tree(points);
    std::vector<neighbour> nearest(points.size());
    std::vector<neighbour> found;
    for (const auto& [pos, index] : tree.points()) {
        // The point finds itself at distance 0, so two are needed. In a pile it may not come
        // first, or not appear at all, hence the check of the index below.
        tree.find_nearest(pos, 2, coincident_points::counted, found);
        if (found.size() < 2)
            nearest[index] = {index, very_large};
        else
            nearest[index] = found[0].index == index ? found[1] : found[0];
    }
    return nearest;
}

// Needs k of at least 1. Distances of 0 are passed over, and with fewer than k others the farthest
// is returned with the rank it reached.
ranked_neighbour kth_nearest_of(std::span<const neighbour> candidates, int k)
{
    const auto count = static_cast<std::size_t>(k);
    std::vector<neighbour> best;
    best.reserve(std::min(count, candidates.size()));
    for (const neighbour& candidate : candidates) {
        const real limit_sq = best.size() < count ? very_large : best.back().distance_sq;
        if (candidate.distance_sq == 0 || candidate.distance_sq >= limit_sq) continue;
        if (best.size() == count) best.pop_back();
        const auto is_nearer = [&](const neighbour& n) {
            return n.distance_sq < candidate.distance_sq;
        };
        // A newcomer goes in front of entries at its own distance, so the order of the candidates
        // decides which of several tied ones is returned.
        best.insert(std::partition_point(best.begin(), best.end(), is_nearer), candidate);
    }
    if (best.empty()) return {};
    return {best.back(), static_cast<int>(best.size())};
}

std::vector<ranked_neighbour> kth_neighbours(std::span<const vec3> points, int k)
{
    const auto count = static_cast<std::size_t>(k);
    const kd_tree tree(points);
    std::vector<ranked_neighbour> result(points.size());
    std::vector<neighbour> found;
    for (const auto& [pos, index] : tree.points()) {
        // The extra neighbour reveals a tie for the last place: with k = 3 and squared distances
        // 1, 4, 4, 4 the fourth equals the third, and up to six are fetched.
        tree.find_nearest(pos, count + 1, coincident_points::skipped, found);
        // A tie for the k-th place is settled among the nearer points and the first k of the tied.
        if (found.size() > count && found[count].distance_sq == found[count - 1].distance_sq)
            tree.find_nearest(pos, 2 * count, coincident_points::skipped, found);
        // Gives kth_nearest_of an order that does not depend on the tree, as its choice among ties
        // follows the order of arrival.
        std::sort(found.begin(), found.end(), by_index);
        result[index] = kth_nearest_of(found, k);
    }
    return result;
}

}  // namespace quillon
