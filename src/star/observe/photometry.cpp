#include "star/observe/photometry.h"

#include <algorithm>
#include <cmath>

#include "physics/constants.h"
#include "star/observe/photometric_tables.h"

namespace quillon {
namespace {

namespace tables = photometric_tables;

/// log10 of L / (4 pi sigma G M) in cgs units, for L and M of the Sun.
constexpr real log_gravity_offset = 10.6071;

/// Two neighbouring nodes of a table, and where a value lies between them or beyond.
struct node_pair {
    int high = 1;
    /// 0 at the high node, 1 at the one before.
    real step_back = 0;

    real between(real at_low, real at_high) const
    {
        return at_high - step_back * (at_high - at_low);
    }
};

/// The column of the nearest whole log g and the one before, which need not bracket the value.
node_pair gravity_pair(real log_gravity)
{
    const real nearest = std::floor(log_gravity + 0.5) / tables::gravity_step;
    const int high = static_cast<int>(std::clamp<real>(nearest, 1, tables::columns - 1));
    return {high, high - log_gravity / tables::gravity_step};
}

node_pair temperature_pair(real log_temperature)
{
    static const auto nodes = [] {
        std::array<real, tables::rows> logs{};
        for (int row = 0; row < tables::rows; ++row)
            logs[row] = std::log10(tables::temperatures[row]);
        return logs;
    }();
    const auto high = std::lower_bound(nodes.begin() + 1, nodes.end() - 1, log_temperature);
    return {static_cast<int>(high - nodes.begin()), (*high - log_temperature) / (*high - high[-1])};
}

real look_up(const tables::table& table, const node_pair& rows, const node_pair& columns)
{
    const auto in_row = [&](int row) {
        return columns.between(table[row][columns.high - 1], table[row][columns.high]);
    };
    return rows.between(in_row(rows.high - 1), in_row(rows.high));
}

real flux_of(real magnitude)
{
    return std::pow(10, -0.4 * magnitude);
}

/// Counted from the brighter source, so that no flux overflows and no light plus no light is none.
real combined(real first, real second)
{
    return std::min(first, second) - 2.5 * std::log10(1 + flux_of(std::abs(first - second)));
}

}  // namespace

ubvri compute_ubvri(real log_luminosity, real log_temperature, real mass)
{
    const real log_gravity =
        std::log10(mass) + 4 * log_temperature - log_luminosity - log_gravity_offset;
    if (!std::isfinite(log_gravity) || log_temperature == 0) return {};

    const node_pair rows = temperature_pair(log_temperature);
    const node_pair columns = gravity_pair(log_gravity);
    const auto value = [&](const tables::table& table) { return look_up(table, rows, columns); };

    ubvri m;
    m.v = solar_bolometric_magnitude - 2.5 * log_luminosity - value(tables::bolometric_correction);
    m.b = m.v + value(tables::b_minus_v);
    m.u = m.b + value(tables::u_minus_b);
    m.r = m.v - value(tables::v_minus_r);
    m.i = m.r - value(tables::r_minus_i);
    return m;
}

ubvri compute_ubvri(const photosphere& star)
{
    return compute_ubvri(std::log10(star.luminosity), std::log10(star.temperature), star.mass);
}

ubvri combine_two_star_magnitudes(const ubvri& first, const ubvri& second)
{
    return {combined(first.u, second.u), combined(first.b, second.b), combined(first.v, second.v),
            combined(first.r, second.r), combined(first.i, second.i)};
}

ubvri binary_ubvri(const photosphere& first, const photosphere& second)
{
    return combine_two_star_magnitudes(compute_ubvri(first), compute_ubvri(second));
}

band_values fluxes_of(const ubvri& m)
{
    return {flux_of(m.u), flux_of(m.b), flux_of(m.v), flux_of(m.r), flux_of(m.i)};
}

}  // namespace quillon
