/*
 * Checks the numerical groundwork: random draws, stellar mass functions, special functions,
 * reading and writing of numbers, and big-endian bytes. Results are held against the standard
 * library or against values worked out separately. The random tests share one sequence and its
 * draw counter. Those that expect exact numbers seed or reset it first; the statistical ones go on
 * from wherever it stands, so their tolerances have to leave room for chance.
 */
#include <bit>
#include <iomanip>
#include <random>

#include "std/big_endian.h"
#include "std/mass_function.h"
#include "std/maths.h"
#include "std/numbers.h"
#include "std/random.h"
#include "std/standard_streams.h"
#include "support/reports.h"

namespace quillon {
namespace {

TEST(random, gives_the_published_sequence)
{
    // The GNU Scientific Library's ran2, seeded with 7.
    const std::pair<int, real> draws[] = {
        {2, 0.88851294}, {4, 0.59642562}, {6, 0.98809463}, {20000, 0.20775854}};
    for (const auto& [number, value] : draws) {
        // The sign of the seed is dropped, and the second argument skips draws: for number 4,
        // three are skipped and the next one is the fourth. Skipped draws are part of the count.
        EXPECT_EQ(seed_random_between(-7, number - 1), 7);
        EXPECT_NEAR(random_between(0, 1), value, 1e-8);
        EXPECT_EQ(get_draw_count(), number);
    }
}

TEST(random, an_unseeded_sequence_starts_as_if_seeded_with_1)
{
    // Another test in the same process may have seeded the sequence already.
    reset_random_sequence();
    std::vector<real> unseeded;
    for (int i = 0; i < 40; ++i) unseeded.push_back(random_between(0, 1));
    seed_random_between(1, 0);
    // The comparison is exact, because both runs must go through the same arithmetic.
    for (const real draw : unseeded) EXPECT_EQ(random_between(0, 1), draw);
}

// Rebuilds by hand what the generator should return first. The standard generator gives the raw
// values, the first 40 of which warm up the generator and fill its table, and the shuffle then
// picks one of them.
TEST(random, minimal_standard_generator_shuffles_the_standard_sequence)
{
    std::minstd_rand0 standard(5);
    standard.discard(39);
    const auto first_entry = standard();  // The table is filled from its end.
    // The values lie below 2^31, so dividing by 67108864 = 2^26 gives a slot from 0 to 31.
    const auto slot = first_entry / 67108864;
    standard.seed(5);
    // Slot 0 holds the 40th value and each higher slot the one drawn before it. Slot 5, for
    // example, holds the 35th, which comes next after 34 are discarded.
    standard.discard(39 - slot);
    EXPECT_DOUBLE_EQ(park_miller_generator(5).draw(), standard() / 2147483647.0);
}

TEST(random, gaussian_has_the_mean_and_spread_asked_for)
{
    const int n = 20000;
    real sum = 0, sum_of_squares = 0;
    for (int i = 0; i < n; ++i) {
        const real x = random_gaussian(3, 2);
        sum += x;
        // Taken about the mean asked for, not the sample's own, so the sum over n estimates the
        // variance, 2 squared.
        sum_of_squares += square(x - 3);
    }
    // The mean of 20000 draws scatters by 2 / sqrt(20000) = 0.014 and the variance by about 0.04,
    // so both tolerances are some 3.5 times the scatter.
    EXPECT_NEAR(sum / n, 3, 0.05);
    EXPECT_NEAR(sum_of_squares / n, 4, 0.15);
}

TEST(mass_function, power_law_draws_have_the_analytic_mean)
{
    // At -1 the integral of the law itself becomes a logarithm, and at -2 the integral for the
    // mean does, so the general power formula would divide by zero there.
    for (const real exponent : {-2.35, -2.0, -1.0, 0.5}) {
        const int n = 50000;
        real sum = 0;
        for (int i = 0; i < n; ++i) sum += draw_power_law(1, 10, exponent);
        EXPECT_NEAR(sum / n, power_law_mean(1, 10, exponent), 0.04) << exponent;
    }
}

// The last case can be followed by hand: the integral of m^0.5 from 1 to 1e6 is 666666666, that of
// m^-0.5 is 1998, and their ratio is 333667.
TEST(mass_function, power_law_mean_is_the_analytic_one)
{
    // The integral of m^(a+1) over that of m^a, worked out separately.
    const struct {
        real lower, upper, exponent, mean;
    } cases[] = {{1, 10, -2.35, 2.234009991044967},
                 {1, 10, -2, 2.5584278811044956},
                 {1, 10, -1, 3.908650337129266},
                 {1, 10, 0.5, 6.176339332982075},
                 {0.1, 100, -2.35, 0.35136877959028523},
                 {0.08, 120, -3.5, 0.13333103976213231},
                 {1, 1e6, -0.5, 333667}};
    for (const auto& law : cases)
        EXPECT_NEAR(power_law_mean(law.lower, law.upper, law.exponent), law.mean, 1e-9 * law.mean)
            << law.exponent;
    // With equal limits both integrals are 0, so their ratio would not be a number.
    EXPECT_EQ(power_law_mean(3, 3, -2.35), 3);
}

TEST(mass_function, each_seeded_sample_maps_the_deviates_through_its_generating_function)
{
    // Sums of 2000 masses drawn after seeding with 7, with the number of deviates that took,
    // worked out separately from the generator and the generating functions. The range from
    // 5 Msun on rejects most deviates and weighs the heavy tails.
    const struct {
        const char* name;
        real lower, upper, exponent, sum;
        // A power law takes one deviate per mass, so 2000. The fitted functions draw again when a
        // mass falls outside the range: Kroupa from 5 Msun on needs 366755, about 183 per mass.
        int draws;
    } samples[] = {
        {"Miller_Scalo", 0.1, 100, 0, 1278.9467784813728, 3206},
        {"Scalo", 0.1, 100, 0, 1219.2775865995252, 2789},
        {"Kroupa", 0.1, 100, 0, 976.2430747039141, 2234},
        {"GdeMarchi", 0.1, 100, 0, 872.5130425007316, 2225},
        {"Miller_Scalo", 5, 100, 0, 21309.8672728555, 231687},
        {"Scalo", 5, 100, 0, 20090.59035421858, 332763},
        {"Kroupa", 5, 100, 0, 20673.405656591243, 366755},
        {"GdeMarchi", 5, 100, 0, 20476.04524109861, 331926},
        {"Power_Law", 0.1, 100, -2.35, 640.9579003455208, 2000},
        {"Power_Law", 1, 10, -1, 7790.021027505258, 2000},
        {"Power_Law", 0.5, 2, 1.5, 2934.085656262931, 2000},
    };
    for (const auto& sample : samples) {
        // The names occur more than once in the table, so the lower limit is needed to tell which
        // sample failed.
        SCOPED_TRACE(concat(sample.name, ' ', sample.lower));
        const mass_function_kind kind = mass_function_from_name(sample.name);
        // Seeding before each sample also starts the draw count afresh, and it keeps a sample's
        // numbers independent of its place in the table.
        seed_random_between(7, 0);
        real sum = 0;
        for (int i = 0; i < 2000; ++i) {
            const real mass =
                get_random_stellar_mass(sample.lower, sample.upper, kind, sample.exponent);
            ASSERT_GE(mass, sample.lower);
            ASSERT_LE(mass, sample.upper);
            sum += mass;
        }
        EXPECT_NEAR(sum, sample.sum, 1e-9 * sample.sum);
        EXPECT_EQ(get_draw_count(), sample.draws);
    }
}

TEST(mass_function, fitted_functions_have_their_medians_and_reach_rare_ranges)
{
    // The generating functions at u = 1/2, worked out by hand.
    const std::pair<const char*, real> medians[] = {
        {"Miller_Scalo", 0.1529}, {"Scalo", 0.2196}, {"Kroupa", 0.2263}, {"GdeMarchi", 0.2414}};
    for (const auto& [name, median] : medians) {
        const mass_function_kind kind = mass_function_from_name(name);
        int lighter = 0;
        for (int i = 0; i < 40000; ++i)
            lighter += get_random_stellar_mass(0, 1e9, kind, 0) < median;
        EXPECT_NEAR(lighter, 20000, 350) << name;
        // Drawing 75 give or take 25 only says that the mass lies within the limits, in a range
        // that few deviates reach.
        EXPECT_NEAR(get_random_stellar_mass(50, 100, kind, 0), 75, 25) << name;
        // Drawing again until a mass fits would practically never hit a range of a single value.
        EXPECT_EQ(get_random_stellar_mass(2, 2, kind, 0), 2) << name;
    }
}

TEST(mass_function, names_and_numbers_go_both_ways_and_no_other_name_is_taken)
{
    const std::pair<int, const char*> names[] = {
        {-1, "Unknown"}, {0, "Equal_Mass"}, {1, "Power_Law"}, {2, "Miller_Scalo"},
        {3, "Scalo"},    {4, "Kroupa"},     {5, "GdeMarchi"},
    };
    for (const auto& [number, name] : names) {
        EXPECT_EQ(mass_function_name(mass_function_kind{number}), name);
        EXPECT_EQ(mass_function_from_name(name), mass_function_kind{number});
    }
    // A number past the last kind has a name to print, but drawing a mass with it stops the run,
    // as the end of this test shows.
    EXPECT_EQ(mass_function_name(mass_function_kind{6}), "Unknown");
    for (const char* other : {"kroupa", ""})
        EXPECT_EXIT(mass_function_from_name(other), testing::ExitedWithCode(255),
                    testing::HasSubstr("No proper mass function indicated in assign_masses.\n"))
            << other;
    EXPECT_FATAL(get_random_stellar_mass(1, 2, mass_function_kind{6}, 0),
                 "WARNING: \n        real get_random_stellar_mass:\n"
                 "        Mass function parameters not properly defined.\n");
}

// The upper limit of 7 plays no part in the mass. A lower limit of 0 stops the run, with a message
// that points to the option for setting the mass.
TEST(mass_function, equal_masses_take_the_lower_limit_which_must_be_given)
{
    using enum mass_function_kind;
    for (const real lower : {1.0, 0.5})
        EXPECT_EQ(get_random_stellar_mass(lower, 7, Equal_Mass, 0), lower);
    EXPECT_FATAL(get_random_stellar_mass(0, 7, Equal_Mass, 0),
                 "get_random_stellar_mass:\nunambiguous choise of Equal_Mass.\n"
                 "Use -m option to set fixed stellar mass.");
}

TEST(maths, agrees_with_the_standard_library)
{
    for (int step = -110; step <= 110; ++step) {
        const real x = step * 0.1;
        EXPECT_NEAR(error_function(x), std::erf(x), 1e-14) << x;
        EXPECT_NEAR(complementary_error_function(x), std::erfc(x), 1e-14) << x;
        EXPECT_NEAR(inverse_sinh(x), std::asinh(x), 1e-14) << x;
        // The inverse cosh is real only from 1 on, and 1 + x * x keeps the argument there for
        // negative steps too.
        EXPECT_NEAR(inverse_cosh(1 + x * x), std::acosh(1 + x * x), 1e-14) << x;
    }
    // 2 divides 10 and does not exceed 3, while 4 does neither. In the next case 0.5 would be
    // below 5, but 0.25 is not a multiple of it.
    EXPECT_EQ(power_of_two_floor(10, 3), 2);
    EXPECT_EQ(power_of_two_floor(0.25, 5), 0.25);
    EXPECT_TRUE(nearly_equal(1, 1.0000001, 1e-6));
    // The tolerance is relative: the two values are far closer than 1e-6, yet 0 equals nothing but
    // itself.
    EXPECT_FALSE(nearly_equal(0, 1e-300, 1e-6));
}

TEST(numbers, are_read_as_the_c_library_reads_them)
{
    for (const char* text : {" 1.5e3x", "+2", "0x1p4", "1e999", "-1e-999", "4e-320", ".5", "1e",
                             "-", "", "inf", "1.7976931348623157e308"}) {
        char* end = nullptr;
        const real expected = std::strtod(text, &end);
        std::string_view rest = text;
        // Where strtod finds no number it returns 0 and leaves the end at the start of the text,
        // so a missing result is compared as 0.
        EXPECT_EQ(take_real(rest).value_or(0), expected) << text;
        // What is left must begin where strtod stopped. After "1e", for instance, the 1 is taken
        // and the "e" stays.
        EXPECT_EQ(rest, end) << text;
    }
    // A text without a number counts as 0, as atoi has it.
    for (const char* text : {" -12abc", "+3", "+12a", "abc", "", "-", " "})
        EXPECT_EQ(leading_int(text), std::atoi(text)) << text;
    // Parsing is stricter than taking: the whole text must be a number and it must be finite, so
    // "1x" and "1e999" are refused. Likewise 3000000000 does not fit into a 32-bit int.
    for (const char* text : {"", "1x", "nan", "1e999"}) EXPECT_FALSE(parse_real(text)) << text;
    for (const char* text : {"1.5", "3000000000"}) EXPECT_FALSE(parse_int(text)) << text;
}

TEST(numbers, are_written_as_a_plain_stream_writes_them)
{
    std::ostringstream plain, fast;
    use_fast_numbers(fast);
    // The standard fixes the output of this engine for a given seed, so each run tests the same
    // numbers.
    std::mt19937_64 bits(1);
    for (int i = 0; i < 20000; ++i) {
        // Random bit patterns reach magnitudes that ordinary draws would hardly touch, as well as
        // infinities and values that are not numbers.
        const real any = std::bit_cast<real>(bits());
        const real everyday = std::ldexp(static_cast<real>(bits() >> (i % 64)), i % 97 - 80);
        // The precision runs from 0 to 49 and the width is 0, 9 or 18. A width holds for the next
        // item alone, so it is set right before the number it pads.
        for (std::ostream* out : {&plain, &fast})
            *out << std::setprecision(i % 50) << any << ' ' << everyday << ' ' << -1.0 * i << ' '
                 << std::setw(i % 3 * 9) << 1e-5 * i << ' ' << i - 10000 << '\n';
    }
    EXPECT_EQ(lines_of(fast.str()), lines_of(plain.str()));
}

TEST(big_endian, puts_the_most_significant_byte_first)
{
    std::stringstream bytes;
    write_be_double(bytes, 1);
    write_be_float(bytes, -2.5);
    // The length must be given, 8 bytes for the double and 4 for the float: without it the string
    // would end at the first zero byte.
    EXPECT_EQ(bytes.str(), std::string("\x3f\xf0\0\0\0\0\0\0\xc0\x20\0\0", 12));

    write_be_vector(bytes, {0.1, 2, 3});
    write_be_float_vector(bytes, {4, 5, 6});
    // Reading starts at the first byte written, so the values have to be taken back in the order
    // and widths in which they went in.
    EXPECT_EQ(read_be_double(bytes), 1);
    EXPECT_EQ(read_be_float(bytes), -2.5);
    EXPECT_EQ(read_be_vector(bytes), (vec3{0.1, 2, 3}));
    EXPECT_EQ(read_be_float_vector(bytes), (vec3{4, 5, 6}));
}

}  // namespace
}  // namespace quillon
