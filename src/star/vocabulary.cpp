/*
 * Translates the stellar vocabulary between numbers and words, and sorts stellar types into
 * coarser groups and kinds of supernova. Each name function looks up its enumerator in a constant
 * table, and the functions that take a name search the same tables backwards. The rows carry no
 * numbers: they follow the order of the enumerators in the header, so a new enumerator needs its
 * row at the same place.
 */
#include "star/vocabulary.h"

#include "star/name_table.h"

namespace quillon {
namespace {

// The first row belongs to static_star, which is -3, so main_sequence, which is 3, has the row
// with index 6. The spelling is part of the file formats and differs from the enumerators in
// places, as in TOYMOD_star and Disintegrated.
constexpr long_and_short_name stellar_type_names[] = {
    {"static_star", "SS"},
    {"TOYMOD_star", "TOYs"},
    {"not_a_star", "nas"},
    {"proto_star", "ps"},
    {"planet", "pl"},
    {"brown_dwarf", "bd"},
    {"main_sequence", "ms"},
    {"hyper_giant", "hy"},
    {"hertzsprung_gap", "hg"},
    {"sub_giant", "gs"},
    {"horizontal_branch", "hb"},
    {"super_giant", "sg"},
    {"carbon_star", "co"},
    {"helium_star", "he"},
    {"helium_giant", "gh"},
    {"carbon_dwarf", "cd"},
    {"helium_dwarf", "hd"},
    {"oxygen_dwarf", "od"},
    {"thorne_zytkow", "TZO"},
    {"xray_pulsar", "xp"},
    {"radio_pulsar", "rp"},
    {"neutron_star", "ns"},
    {"black_hole", "bh"},
    {"Disintegrated", "di"},
    {"binary", "bin"},
};
constexpr name_table<stellar_type> stellar_types{
    stellar_type::static_star, stellar_type_names, {"unknown_stellar_type", "?"}};

// Nine rows for ten enumerators: unknown has none, so it gets the fallback name, as does a number
// outside the table.
constexpr long_and_short_name summary_names[] = {
    {"ZAMS", "ms"},           {"early_giant", "ge"},          {"late_giant", "gl"},
    {"helium_remnant", "dh"}, {"white_dwarf", "dw"},          {"neutron_remnant", "rn"},
    {"inert_remnant", "ri"},  {"unspecified", "unspecified"}, {"undefined", "undefined"},
};
constexpr name_table<stellar_type_summary> summaries{
    stellar_type_summary::zams,
    summary_names,
    {"unknown_stellar_type_summary", "unknown_stellar_type_summary"}};

constexpr long_and_short_name feature_names[] = {
    {"", ""},
    {"emission", "e"},
    {"blue_straggler", "Bs"},
    {"Barium", "Ba"},
    {"Roche_lobe_filling", "Rlof"},
    {"runaway", "rnway"},
    {"merger", "mrgr"},
    {"accreting", "accr"},
    {"disintegrated", "dsntgr"},
};
constexpr name_table<special_feature> features{special_feature::none, feature_names, {"?", "?"}};

constexpr long_and_short_name transfer_names[] = {
    {"Unknown", "?"},  {"Nuclear", "nuc"}, {"AML_driven", "aml"},
    {"Thermal", "th"}, {"Dynamic", "dyn"},
};
constexpr name_table<mass_transfer_type> transfers{
    mass_transfer_type::unknown, transfer_names, {"unknown_mass_transfer_type", "???"}};

constexpr long_and_short_name supernova_names[] = {
    {"nat"}, {"Ia"}, {"Ib"}, {"Ic"}, {"II"}, {"IIL"}, {"IIP"}, {"IV"},
};
constexpr name_table<supernova_type> supernovae{
    supernova_type::nat, supernova_names, {"Unknown supernova_type"}};

}  // namespace

std::string_view stellar_type_name(stellar_type type)
{
    return stellar_types[type].name;
}

std::string_view stellar_type_short_name(stellar_type type)
{
    return stellar_types[type].short_name;
}

stellar_type stellar_type_from_name(std::string_view name)
{
    const auto type = stellar_types.find(name);
    // The table has a row for binary, so the type can be printed, but reading that word back gives
    // not_a_star, the same answer as for a name that isn't found.
    return type && type != stellar_type::binary ? *type : stellar_type::not_a_star;
}

stellar_type_summary stellar_type_summary_of(stellar_type type)
{
    using enum stellar_type;
    // With no default label, a compiler can warn of a new enumerator that lacks a case. The groups
    // aren't numeric ranges: thorne_zytkow lies between the dwarfs and the pulsars but counts as a
    // late giant.
    switch (type) {
    case static_star:
    case toymod_star:
    case proto_star:
    case planet:
    case brown_dwarf: return stellar_type_summary::unspecified;
    case main_sequence: return stellar_type_summary::zams;
    case hyper_giant:
    case hertzsprung_gap:
    case sub_giant: return stellar_type_summary::early_giant;
    case horizontal_branch:
    case super_giant:
    case thorne_zytkow: return stellar_type_summary::late_giant;
    case carbon_star:
    case helium_star:
    case helium_giant: return stellar_type_summary::helium_remnant;
    case carbon_dwarf:
    case helium_dwarf:
    case oxygen_dwarf: return stellar_type_summary::white_dwarf;
    case xray_pulsar:
    case radio_pulsar:
    case neutron_star: return stellar_type_summary::neutron_remnant;
    case black_hole: return stellar_type_summary::inert_remnant;
    case not_a_star:
    case disintegrated:
    case binary: return stellar_type_summary::undefined;
    }
    return stellar_type_summary::undefined;  // a number outside the table
}

std::string_view stellar_type_summary_name(stellar_type_summary summary)
{
    return summaries[summary].name;
}

std::string_view stellar_type_summary_short_name(stellar_type_summary summary)
{
    return summaries[summary].short_name;
}

stellar_type_summary stellar_type_summary_from_name(std::string_view name)
{
    using enum stellar_type_summary;
    if (name == "zams") return zams;
    // These words name stellar types and have no row in the summary table. The other two types
    // that are summed up as unspecified, planet and brown_dwarf, aren't taken here and give
    // unknown.
    if (name == "TOYMOD_star" || name == "proto_star" || name == "static_star") return unspecified;
    const stellar_type_summary summary = summaries.find(name).value_or(unknown);
    // Turns away two names that are in the table: "ZAMS", since only the lower-case word above is
    // accepted, and "neutron_remnant".
    return summary == zams || summary == neutron_remnant ? unknown : summary;
}

std::string_view special_feature_name(special_feature feature)
{
    return features[feature].name;
}

std::string_view special_feature_short_name(special_feature feature)
{
    return features[feature].short_name;
}

special_feature special_feature_from_name(std::string_view name)
{
    // An unknown name gives none, so a caller can't tell a misspelt feature from the absence of
    // one.
    return features.find(name).value_or(special_feature::none);
}

std::string_view mass_transfer_type_name(mass_transfer_type type)
{
    return transfers[type].name;
}

std::string_view mass_transfer_type_short_name(mass_transfer_type type)
{
    return transfers[type].short_name;
}

supernova_type supernova_type_of(stellar_type progenitor)
{
    using enum stellar_type;
    // The type alone decides, not the mass: a hyper_giant gives Ic, a helium_giant Ib. IIL, IIP
    // and IV have names but are never returned here.
    switch (progenitor) {
    case hyper_giant: return supernova_type::Ic;
    case super_giant:
    case thorne_zytkow: return supernova_type::II;
    case helium_giant: return supernova_type::Ib;
    case carbon_dwarf:
    case helium_dwarf:
    case oxygen_dwarf: return supernova_type::Ia;
    case static_star:
    case toymod_star:
    case not_a_star:
    case proto_star:
    case planet:
    case brown_dwarf:
    case main_sequence:
    case hertzsprung_gap:
    case sub_giant:
    case horizontal_branch:
    case carbon_star:
    case helium_star:
    case xray_pulsar:
    case radio_pulsar:
    case neutron_star:
    case black_hole:
    case disintegrated:
    case binary: return supernova_type::nat;
    }
    return supernova_type::nat;  // a number outside the table
}

std::string_view supernova_type_name(supernova_type type)
{
    return supernovae[type].name;
}

}  // namespace quillon
