#pragma once

#include <string_view>

#include "std/real.h"

// The words in which Quillon speaks about stars. Numbers and names are part of the file formats.
// A number outside its table has a fallback name, and an unknown name a fallback value.

namespace quillon {

enum class stellar_type : int {
    static_star = -3,
    toymod_star,
    not_a_star,
    proto_star,
    planet,
    brown_dwarf,
    main_sequence,
    hyper_giant,
    hertzsprung_gap,
    sub_giant,
    horizontal_branch,
    super_giant,
    carbon_star,
    helium_star,
    helium_giant,
    carbon_dwarf,
    helium_dwarf,
    oxygen_dwarf,
    thorne_zytkow,
    xray_pulsar,
    radio_pulsar,
    neutron_star,
    black_hole,
    disintegrated,
    binary,
};

/// Those from proto_star to binary, which can index a table.
inline constexpr int stellar_type_count = static_cast<int>(stellar_type::binary) + 1;

std::string_view stellar_type_name(stellar_type type);
std::string_view stellar_type_short_name(stellar_type type);

/// not_a_star for an unknown name, and for "binary".
stellar_type stellar_type_from_name(std::string_view name);

constexpr bool is_white_dwarf_type(stellar_type type)
{
    return type >= stellar_type::carbon_dwarf && type <= stellar_type::oxygen_dwarf;
}

constexpr bool is_ns_or_bh_type(stellar_type type)
{
    return type >= stellar_type::xray_pulsar && type <= stellar_type::black_hole;
}

constexpr bool is_remnant_type(stellar_type type)
{
    return is_white_dwarf_type(type) || is_ns_or_bh_type(type);
}

constexpr bool is_stripped_or_remnant_type(stellar_type type)
{
    return type >= stellar_type::carbon_star && type <= stellar_type::disintegrated &&
           type != stellar_type::thorne_zytkow;
}

enum class stellar_type_summary : int {
    zams,
    early_giant,
    late_giant,
    helium_remnant,
    white_dwarf,
    neutron_remnant,
    inert_remnant,
    unspecified,
    undefined,
    unknown,  ///< only the answer to an unknown name
};

inline constexpr int stellar_type_summary_count = static_cast<int>(stellar_type_summary::unknown);

stellar_type_summary stellar_type_summary_of(stellar_type type);
std::string_view stellar_type_summary_name(stellar_type_summary summary);
std::string_view stellar_type_summary_short_name(stellar_type_summary summary);

/// Not quite the reverse of the names: it takes "zams" for "ZAMS", and not "neutron_remnant".
stellar_type_summary stellar_type_summary_from_name(std::string_view name);

// clang-format off
enum class spectral_type : int {
    O5, O6, O7, O8, O9, O9_5,
    B0, B0_5, B1, B2, B3, B5, B6, B7, B8, B9, B9_5,
    A0, A1, A2, A3, A4, A5, A7,
    F0, F2, F3, F5, F6, F7, F8,
    G0, G1, G2, G5,
    K0, K5,
    M0, M5, M8,
    helium_star, white_dwarf, neutron_star, black_hole, brown_dwarf, disintegrated, binary,
    none,
};
// clang-format on

inline constexpr int spectral_type_count = static_cast<int>(spectral_type::none);

/// From O5 to M8, for an effective temperature [K].
spectral_type spectral_type_from_temperature(real temperature);
std::string_view spectral_type_name(spectral_type type);

/// One of OBAFGKM; O for helium stars and white dwarfs, and N for the other remnants.
std::string_view spectral_letter(spectral_type type);

enum class lum_class : int { I, II, III, IV, V, none };

/// For an effective temperature [K] and a luminosity [Lsun].
lum_class lum_class_of(real temperature, real luminosity);
std::string_view lum_class_name(lum_class value);

enum class special_feature : int {
    none,
    emission,
    blue_straggler,
    barium,
    roche_lobe_filling,
    runaway,
    merger,
    accreting,
    disintegrated,
};

/// With `none`.
inline constexpr int special_feature_count = static_cast<int>(special_feature::disintegrated) + 1;

std::string_view special_feature_name(special_feature feature);
std::string_view special_feature_short_name(special_feature feature);
special_feature special_feature_from_name(std::string_view name);

enum class mass_transfer_type : int { unknown, nuclear, aml_driven, thermal, dynamic };

std::string_view mass_transfer_type_name(mass_transfer_type type);
std::string_view mass_transfer_type_short_name(mass_transfer_type type);

enum class supernova_type : int { nat, Ia, Ib, Ic, II, IIL, IIP, IV };

/// How a star of this type would explode; nat ("not a type") if it would not.
supernova_type supernova_type_of(stellar_type progenitor);
std::string_view supernova_type_name(supernova_type type);

}  // namespace quillon
