/*
 * Pins down the words and numbers by which stars are classified. Some tests hold enumeration
 * values to their names and read the names back. Others place stars by temperature and luminosity,
 * with cases on or just beside the boundaries between classes. The last goes through the type
 * numbers one by one to see which families of remnants claim them. The functions are called with
 * plain values, so no star has to be built and the tests need no order among themselves.
 */
#include "star/vocabulary.h"

#include <gtest/gtest.h>

#include <cmath>

#include "star/binary_vocabulary.h"

namespace quillon {
namespace {

// The values are given as bare numbers on purpose: a new enumerator put among the old ones would
// shift those after it and fail here, where a test by enumerator would still pass.
TEST(vocabulary, the_numbers_in_files_keep_their_names)
{
    const std::pair<int, const char*> cases[] = {
        {-3, "static_star"},          {3, "main_sequence"}, {10, "helium_star"},
        {13, "helium_dwarf"},         {18, "neutron_star"}, {20, "Disintegrated"},
        {22, "unknown_stellar_type"},
    };
    for (const auto& [number, name] : cases)
        EXPECT_EQ(stellar_type_name(stellar_type{number}), name);
    EXPECT_EQ(stellar_type_short_name(stellar_type::black_hole), "bh");
    EXPECT_EQ(binary_type_string(binary_type{6}), "merged");
    EXPECT_EQ(binary_type_string(binary_type::unknown), "unknown_binary_type");
    EXPECT_EQ(spectral_type_name(spectral_type::binary), "bin");
    // No spectral type is printed as one blank.
    EXPECT_EQ(spectral_type_name(spectral_type::none), " ");
}

TEST(vocabulary, names_are_read_back_but_for_the_known_exceptions)
{
    // The range ends at 20, "Disintegrated", so the name for an unknown type is not part of the
    // round trip.
    for (int number = -3; number <= 20; ++number)
        EXPECT_EQ(stellar_type_from_name(stellar_type_name(stellar_type{number})),
                  stellar_type{number});
    EXPECT_EQ(stellar_type_from_name("binary"), stellar_type::not_a_star);
    EXPECT_EQ(binary_type_from_name("spiral_in"), binary_type::spiral_in);
    EXPECT_EQ(binary_type_from_name("Detached"), binary_type::unknown);
    EXPECT_EQ(special_feature_from_name("disintegrated"), special_feature::disintegrated);
    EXPECT_EQ(stellar_type_summary_from_name("zams"), stellar_type_summary::zams);
    EXPECT_EQ(stellar_type_summary_from_name("white_dwarf"), stellar_type_summary::white_dwarf);
    // Case matters in these names: "zams" is known, "ZAMS" is not.
    EXPECT_EQ(stellar_type_summary_from_name("ZAMS"), stellar_type_summary::unknown);
    EXPECT_EQ(stellar_type_summary_from_name("neutron_remnant"), stellar_type_summary::unknown);
}

TEST(vocabulary, classifies_familiar_stars)
{
    const struct {
        real temperature, luminosity;
        const char *type, *luminosity_class;
    } cases[] = {
        {5800, 1, "G2", "V"},      // the Sun
        {10000, 40, "B9.5", "V"},  // on a boundary
        {4290, 600, "K5", "III"},  // a red giant
        {3600, 1e5, "M5", "I"},    // Betelgeuse
        {45000, 5e5, "O6", "V"},  {2500, 1e-3, "M8", "V"},
    };
    for (const auto& c : cases) {
        // The table is in kelvin, the bounds are in log10 T. For example, 10000 K is exactly 4.0,
        // which is the lower bound of B9.5 and belongs to it.
        EXPECT_EQ(spectral_type_name(spectral_type_from_temperature(c.temperature)), c.type);
        EXPECT_EQ(lum_class_name(lum_class_of(c.temperature, c.luminosity)), c.luminosity_class)
            << c.type;
    }
    // Hot stars above a class's boundary but beyond its temperature limit stay dwarfs: past
    // log T = 4.4 for class II, 4.2 for III, 4.1 for IV. A star of 8000 K and 30 Lsun lies
    // between the boundaries of classes IV and III.
    const struct {
        real temperature, luminosity;
        const char* luminosity_class;
    } edges[] = {{28000, 8e4, "V"}, {15900, 4590, "V"}, {17000, 3000, "V"}, {8000, 30, "IV"}};
    // In logarithms, 28000 K is 4.447 and so past 4.4, 15900 K is 4.201 and just past 4.2, and
    // 17000 K is 4.230 and past 4.1.
    for (const auto& c : edges)
        EXPECT_EQ(lum_class_name(lum_class_of(c.temperature, c.luminosity)), c.luminosity_class)
            << c.temperature;
}

TEST(vocabulary, each_spectral_type_starts_at_its_lowest_temperature)
{
    // The lowest log10 T of the types from O5 on; A0 shares its bound with B9.5 and never occurs.
    const real lowest[] = {5.574, 4.562, 4.553, 4.544, 4.535, 4.506, 4.49,  4.418, 4.354, 4.312,
                           4.253, 4.193, 4.164, 4.134, 4.079, 4.029, 4.0,   4.0,   3.982, 3.969,
                           3.958, 3.936, 3.929, 3.914, 3.876, 3.86,  3.845, 3.833, 3.818, 3.804,
                           3.793, 3.777, 3.77,  3.763, 3.748, 3.708, 3.623, 3.568, 3.477};
    for (int type = 0; type < std::ssize(lowest); ++type) {
        if (type == 17) continue;
        // The step of 0.002 keeps rounding in the power and the logarithm from dropping the value
        // below its bound. It is also well short of the next bound up, since neighbouring bounds
        // here are at least 0.007 apart.
        EXPECT_EQ(spectral_type_from_temperature(std::pow(10, lowest[type] + 0.002)),
                  spectral_type{type})
            << type;
    }
    // M8 has no entry in the table: it takes what lies below the last bound, 3.477.
    EXPECT_EQ(spectral_type_from_temperature(std::pow(10, 3.47)), spectral_type::M8);
}

// Number 15 belongs to none of the families, and 20 counts as stripped or remnant without being a
// remnant. The loop starts at -3 and runs one past 20, so that a range reaching too far at either
// end is noticed.
TEST(vocabulary, remnant_families_take_their_numbers)
{
    const auto within = [](int number, int low, int high) {
        return number >= low && number <= high;
    };
    for (int number = -3; number <= 21; ++number) {
        const stellar_type type{number};
        EXPECT_EQ(is_white_dwarf_type(type), within(number, 12, 14)) << number;
        EXPECT_EQ(is_ns_or_bh_type(type), within(number, 16, 19)) << number;
        EXPECT_EQ(is_remnant_type(type), within(number, 12, 14) || within(number, 16, 19))
            << number;
        EXPECT_EQ(is_stripped_or_remnant_type(type),
                  within(number, 9, 14) || within(number, 16, 20))
            << number;
    }
}

}  // namespace
}  // namespace quillon
