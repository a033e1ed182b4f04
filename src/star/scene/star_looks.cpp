#include "star/scene/star_looks.h"

#include <algorithm>

#include "std/errors.h"

namespace quillon {
namespace {

/// The V magnitudes over which the filters R and X spread their colours and sizes.
constexpr real brightest_v = -5.91088, faintest_v = 15.0682, most_vivid_v = 4.46967;

real within_unit_range(real x)
{
    return std::clamp<real>(x, 0, 1);
}

/// 1 at the peak, falling to 0 at a distance of `width`.
real cusp(real magnitude, real peak, real width)
{
    return 1 - within_unit_range(std::sqrt(std::abs(magnitude - peak) / width));
}

/// Faint stars come out yellow and bright ones blue.
vec3 visual_colour(const ubvri& m)
{
    return {within_unit_range((m.r + 6) / 17.4), cusp(m.v, 13, 18.8),
            square(within_unit_range((15 - m.b) / 22))};
}

/// Helium stars are green, white dwarfs red, neutron stars purple and black holes white.
star_look remnant_look(const scene_star& drawn, real unit_size)
{
    const real v = compute_ubvri(drawn.surface).v;
    const real vividness = cusp(v, most_vivid_v, faintest_v - brightest_v);
    const real size = unit_size * (faintest_v - v) / (faintest_v - brightest_v);

    using enum stellar_type;
    switch (drawn.type) {
    case carbon_star:
    case helium_star:
    case helium_giant: return {{0, vividness, 0}, size};
    case carbon_dwarf:
    case helium_dwarf:
    case oxygen_dwarf: return {{vividness, 0, 0}, size};
    case thorne_zytkow: return {{1, 0, 0}, size};
    case xray_pulsar:
    case radio_pulsar:
    case neutron_star: {
        if (!(drawn.radius > 0)) return {};
        const real blue = -0.3 * std::log10(std::min<real>(drawn.radius, 1));
        return {{1, 0, blue}, unit_size * blue};
    }
    case black_hole: return {{1, 1, 1}, unit_size * drawn.surface.mass};
    case static_star:
    case toymod_star:
    case not_a_star:
    case proto_star:
    case planet:
    case brown_dwarf:
    case main_sequence:
    case hyper_giant:
    case hertzsprung_gap:
    case sub_giant:
    case horizontal_branch:
    case super_giant:
    case disintegrated:
    case binary: return {};
    }
    return {};  // a number outside the table
}

}  // namespace

scene_filter filter_index(std::string_view letter)
{
    if (letter.starts_with('V')) return scene_filter::V;
    if (letter.starts_with('R')) return scene_filter::R;
    if (letter.starts_with('X')) return scene_filter::X;
    exit_with_message("No such filter", -1);
}

star_look look_of(const scene_star& drawn, scene_filter filter, real size_scale)
{
    const real unit_size = 0.1 * size_scale;
    if (filter != scene_filter::V) return remnant_look(drawn, unit_size);
    return {visual_colour(compute_ubvri(drawn.surface)),
            unit_size * apparent_size(drawn.surface.luminosity, size_scale)};
}

real apparent_size(real luminosity, real size_scale)
{
    return size_scale * std::sqrt(std::log10(1 + luminosity));
}

real simple_star_size(real mass, real time, real size_scale)
{
    const real shrinkage = 1 + 0.2 * std::clamp<real>(time - 20, 0, 5);
    return size_scale * std::sqrt(mass) / shrinkage;
}

}  // namespace quillon
