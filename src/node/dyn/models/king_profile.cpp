/*
 * Solves the structure of a King model and answers questions about it. integrate_king_profile sets
 * up a speed distribution, follows Poisson's equation outwards shell by shell until the density
 * reaches 0, then divides density and mean square speed by their central values. Densities, mean
 * speeds and drawn speeds rest on one table of Gaussian moments, built at first use; near the edge
 * the first two turn to a series instead. Lookups by mass or radius interpolate between the stored
 * shells, which must therefore stay in rising order.
 */
#include "node/dyn/models/king_profile.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "std/errors.h"
#include "std/random.h"
#include "std/text.h"

namespace quillon {

namespace {

// The moments of a Gaussian are tabulated in x, the speed over sqrt(2), up to x = 4.
constexpr int table_end = 1000;
constexpr real table_step = 0.004;
// The inverse of table_step: the two must change together, or an index would no longer match its
// x.
constexpr real entries_per_unit = 250;
// The table ends at x = 1000 / 250 = 4, and a depth is the square of the largest x, hence 16.
constexpr real deepest_model = square(table_end / entries_per_unit);

/// The integral of exp(-x^2) x^2 over a short interval, by ever finer trapezoids.
real integrate_gaussian_moment(real from, real to)
{
    constexpr real tolerance = 1e-10;
    const auto f = [](real x) { return std::exp(-x * x) * x * x; };

    real estimate = (to - from) / 2 * (f(from) + f(to));
    for (int intervals = 1; intervals < 1 << 24; intervals *= 2) {
        const real width = (to - from) / intervals;
        real midpoints = 0;
        for (int i = 0; i < intervals; ++i) midpoints += f(from + (i + 0.5) * width);
        const real coarser = estimate;
        // The mean of the trapezoid sum and the midpoint sum is the trapezoid sum for twice as
        // many intervals, so earlier points need not be evaluated again.
        estimate = (coarser + width * midpoints) / 2;
        if (std::abs(estimate - coarser) < tolerance * coarser) break;
    }
    return estimate;
}

using moment_table = std::array<real, table_end + 1>;

const moment_table& gaussian_moments()
{
    static const moment_table table = [] {
        moment_table sums{};
        for (int i = 1; i <= table_end; ++i)
            sums[i] = sums[i - 1] + integrate_gaussian_moment(table_step * (i - 1), table_step * i);
        return sums;
    }();
    return table;
}

/// The last table entry at or below x.
int table_index(real x)
{
    return static_cast<int>(std::min<real>(entries_per_unit * x, table_end));
}

/// The integral of exp(-t^2) t^2 from 0 to x.
real second_moment(real x)
{
    const moment_table& table = gaussian_moments();
    const int i = table_index(x);
    if (i == table_end) return table.back();
    return table[i] + (entries_per_unit * x - i) * (table[i + 1] - table[i]);
}

/// The integral of exp(-t^2) t^4 from 0 to x.
real fourth_moment(real x)
{
    // Integration by parts reduces the fourth power to the second, so one table serves both.
    return 1.5 * second_moment(x) - 0.5 * cube(x) * std::exp(-x * x);
}

/// Within this depth of the edge, the density and the pressure are small differences of large
/// terms, which the table is too coarse to give.
constexpr real shallow_depth = 0.5;

/// The integral of (exp(depth - t^2) - 1) t^power from 0 to sqrt(depth), for a shallow depth.
real shallow_moment(real depth, int power)
{
    // The integral of t^power alone, which the -1 in the integrand cancels: it starts the
    // recursion but stays out of the sum. The terms that are added are positive, so no digits are
    // lost to subtraction.
    real term = std::pow(depth, (power + 1) / 2.0) / (power + 1);
    real sum = 0;
    for (int k = 1; k <= 14; ++k) {
        term *= 2 * depth / (power + 1 + 2 * k);
        sum += term;
    }
    return sum;
}

/// Poisson's equation in the variables y = r psi and its slope, which are regular at the centre.
class poisson_solver {
public:
    poisson_solver(const king_distribution& model, real psi0)
        : speeds(model), central_density(model.king_density(psi0)), slope(psi0)
    {
    }

    /// Stops within half a step of the target.
    void advance_towards(real target)
    {
        // Fixed from the whole distance: twenty steps of 0.051 reach 1.02 of the way, where the
        // half-step test stops.
        const real h = 0.051 * (target - r);
        while (r < target - h / 2) runge_kutta_step(h);
    }

    // Needs r above 0, so an advance must come first. The last value equals r squared times the
    // gradient of psi, which is proportional to the enclosed mass.
    king_shell shell() const
    {
        const real psi = y / r;
        return {r, psi, speeds.king_density(psi), speeds.mean_square_speed(psi), r * slope - y};
    }

private:
    real curvature(real radius, real value) const
    {
        // As y is r psi, its second derivative is r times the Laplacian of psi, here 9 times the
        // relative density. At the centre that is 0, and the test avoids dividing 0 by 0.
        return radius > 0 ? 9 * radius * speeds.king_density(value / radius) / central_density : 0;
    }

    void runge_kutta_step(real h)
    {
        const real dy1 = h * slope;
        const real ds1 = h * curvature(r, y);
        const real dy2 = h * (slope + ds1 / 2);
        const real ds2 = h * curvature(r + h / 2, y + dy1 / 2);
        const real dy3 = h * (slope + ds2 / 2);
        const real ds3 = h * curvature(r + h / 2, y + dy2 / 2);
        const real dy4 = h * (slope + ds3);
        const real ds4 = h * curvature(r + h, y + dy3);
        y += (dy1 + 2 * dy2 + 2 * dy3 + dy4) / 6;
        slope += (ds1 + 2 * ds2 + 2 * ds3 + ds4) / 6;
        r += h;
    }

    const king_distribution& speeds;
    real central_density;
    real r = 0;
    real y = 0;
    real slope;
};

/// Pulls the first empty shell in to the edge. There is next to no matter here, so r psi is linear.
void move_to_edge(king_shell& outside, const king_shell& inside, real edge_psi)
{
    // The product r (psi - edge_psi) is linear too and vanishes at the edge, so its sizes on
    // either side divide the interval: 3 inside and 1 outside put the edge three quarters of the
    // way out.
    const real below = inside.radius * (edge_psi - inside.psi);
    const real above = outside.radius * (outside.psi - edge_psi);
    outside.radius = std::lerp(inside.radius, outside.radius, below / (below + above));
    outside.psi = edge_psi;
}

/// Shells in the units of the equation: evenly spaced near the centre, then in constant ratio.
std::vector<king_shell> integrate_shells(const king_distribution& speeds, real psi0)
{
    constexpr int most_shells = 2500;
    constexpr int even_shells = 105;
    constexpr real even_extent = 0.25;
    constexpr real outer_range = 40000;
    // About 1.0044, so that 2395 such ratios lead from 0.25 to 10000 core radii or somewhat more,
    // unless the edge comes first.
    const real growth = std::pow(10, std::log10(outer_range) / (most_shells - even_shells));

    std::vector<king_shell> shells{
        {0, psi0, speeds.king_density(psi0), speeds.mean_square_speed(psi0), 0}};
    poisson_solver solver(speeds, psi0);
    for (int i = 1; i <= most_shells && shells.back().density > 0; ++i) {
        solver.advance_towards(i <= even_shells ? even_extent * i / even_shells
                                                : shells.back().radius * growth);
        king_shell next = solver.shell();
        if (next.density <= 0) move_to_edge(next, shells.back(), speeds.edge_potential());
        shells.push_back(next);
    }
    return shells;
}

/// Radius, potential and mass, interpolated to where one of the rising columns has a value.
king_shell shell_where(const std::vector<king_shell>& shells, real king_shell::*column, real value)
{
    // Starting at the second shell makes outer[-1] valid. The shell found exceeds the value and
    // the one before does not, so the divisor is above 0: between masses 2 and 4, a value of 2.5
    // gives f = 0.25.
    const auto outer = std::upper_bound(
        shells.begin() + 1, shells.end(), value,
        [column](real wanted, const king_shell& shell) { return wanted < shell.*column; });
    if (outer == shells.end()) return shells.back();

    const king_shell& inner = outer[-1];
    const real f = (value - inner.*column) / ((*outer).*column - inner.*column);
    return {.radius = inner.radius + f * (outer->radius - inner.radius),
            .psi = inner.psi + f * (outer->psi - inner.psi),
            .mass = inner.mass + f * (outer->mass - inner.mass)};
}

}  // namespace

king_distribution::king_distribution(real cutoff) : bw(cutoff), ebw(std::exp(cutoff)) {}

real king_distribution::king_density(real psi) const
{
    const real depth = -psi - bw;
    // Written this way, a depth that is not a number also counts as outside.
    if (!(depth > 0)) return 0;
    if (depth < shallow_depth) return ebw * shallow_moment(depth, 2);
    const real x = std::sqrt(depth);
    return std::exp(-psi) * second_moment(x) - x * ebw * depth / 3;
}

real king_distribution::mean_square_speed(real psi) const
{
    // The moments are in x, the speed over sqrt(2), so the ratio of the fourth to the second is
    // doubled to give a squared speed.
    const real density = king_density(psi);
    if (!(density > 0)) return 0;
    const real depth = -psi - bw;
    if (depth < shallow_depth) return 2 * ebw * shallow_moment(depth, 4) / density;
    const real x = std::sqrt(depth);
    return 2 * (std::exp(-psi) * fourth_moment(x) - 0.2 * ebw * x * square(depth)) / density;
}

real king_distribution::draw_speed(real psi) const
{
    const real depth = -psi - bw;
    if (depth <= 0) return 0;

    const real boltzmann_factor = std::exp(-psi);
    const auto slower_than = [&](int i) {
        return boltzmann_factor * gaussian_moments()[i] - ebw * cube(table_step * i) / 3;
    };
    int low = 0;
    int high = table_index(std::sqrt(depth));
    // The random number is the share of speeds below the one sought. A depth under 0.004 squared
    // leaves only entry 0 and a target of 0; returning then, after the draw, avoids dividing 0 by
    // 0 below.
    const real target = random_between(0, 1) * slower_than(high);
    if (target <= 0) return 0;

    // Bisection keeps the target between the values at low and high until they are neighbours, and
    // the rest is linear.
    while (high - low > 1) {
        const int middle = (high + low) / 2;
        (slower_than(middle) > target ? high : low) = middle;
    }
    const real f = (target - slower_than(low)) / (slower_than(high) - slower_than(low));
    return (low + f) * table_step * std::numbers::sqrt2;
}

real king_profile::velocity_unit() const
{
    // The 9 in Poisson's equation is 4 pi G times central density times core radius squared, over
    // sigma squared. A total mass of 1 makes the central density 1 / total_mass().
    return std::sqrt(4 * pi / (9 * total_mass()));
}

king_shell king_profile::shell_enclosing(real fraction) const
{
    return shell_where(shells, &king_shell::mass, fraction * total_mass());
}

king_profile integrate_king_profile(real w0, real beta)
{
    constexpr std::size_t fewest_shells = 16;
    const real depth = std::abs(w0);
    if (depth > deepest_model) fatal_error("gen_king: must specify w0 < 16");

    const king_distribution speeds(beta * depth);
    std::vector<king_shell> shells = integrate_shells(speeds, -depth);
    // A copy, because the loop below first turns the front shell's own density and vsq into 1; a
    // reference would leave the other shells undivided.
    const king_shell centre = shells.front();
    // A w0 of 0 or a beta of 1 leaves no depth at the centre, and so a single shell.
    if (shells.size() < fewest_shells || !std::isfinite(centre.vsq))
        fatal_error(concat("gen_king: w0 = ", w0, " and beta = ", beta, " give no model"));

    for (king_shell& shell : shells) {
        shell.density /= centre.density;
        shell.vsq /= centre.vsq;
        shell.mass *= 4 * pi / 9;
    }
    return {w0, beta, speeds, std::move(shells), centre.vsq};
}

king_summary summarize(const king_profile& profile)
{
    const real total = profile.total_mass();
    real speed_sum = 0;
    real potential = 0;
    for (int i = 1; i <= profile.nprof(); ++i) {
        const king_shell& inner = profile.shells[i - 1];
        const king_shell& outer = profile.shells[i];
        const real share = (outer.mass - inner.mass) / total;
        // Adding the two values gives twice their mean, which the 0.25 in the kinetic energy,
        // instead of 0.5, makes up for. In the potential the halves of mean mass and mean radius
        // cancel.
        speed_sum += share * (inner.vsq + outer.vsq);
        potential -= share * (outer.mass + inner.mass) / total / (inner.radius + outer.radius);
    }
    return {.core_mass = shell_where(profile.shells, &king_shell::radius, 1).mass / total,
            .half_mass_radius = profile.shell_enclosing(0.5).radius,
            .virial_radius = -0.5 / potential,
            .kinetic_energy = 0.25 * square(profile.velocity_unit()) * profile.vsq0 * speed_sum};
}

}  // namespace quillon
