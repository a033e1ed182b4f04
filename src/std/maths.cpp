/*
 * Evaluates error functions, inverse hyperbolic functions and small helpers for comparing and
 * printing numbers. error_function uses its own fraction near zero and the complement elsewhere.
 * The complement reflects negative arguments onto positive ones and never calls back, so the
 * recursion ends.
 */
#include "std/maths.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <iostream>

namespace quillon {

namespace {

// Coefficients of the powers 0, 1, 2 and so on.
constexpr std::array erf_numerator{80437.36309608402,   7404.071427101515, 3017.827885365076,
                                   38.0140318123903,    14.33838421917482, -0.2888051372075941,
                                   0.007547728033418632};
constexpr std::array erf_denominator{80437.36309608402, 34216.52579246285, 6379.600173244283,
                                     658.0701554592405, 38.01907139519394, 1.0};
constexpr std::array erfc_numerator{1826.3348842295113, 2898.0293292167657, 2320.4395902516353,
                                    1143.2620707038861, 368.5196154710011,  77.08161730368428,
                                    9.675807882987266,  0.5641877825507398};
constexpr std::array erfc_denominator{1826.3348842295113, 4958.82756472114,   6089.542423272444,
                                      4429.612803883682,  2094.3843677895397, 661.7361207107654,
                                      137.12559605006223, 17.14980943627608,  1.0};

}  // namespace

bool nearly_equal(real a, real b, real tolerance)
{
    // The first test accepts equal infinities, whose difference is NaN and would fail the second.
    return a == b || 2 * std::abs(a - b) <= tolerance * (std::abs(a) + std::abs(b));
}

real inverse_cosh(real x)
{
    // Needs x of at least 1; between -1 and 1 the root is NaN.
    return std::log(x + std::sqrt(x * x - 1));
}

real inverse_sinh(real x)
{
    // Working on the absolute value avoids subtracting nearly equal numbers when x is large and
    // negative.
    return sign_of(x) * std::log(std::abs(x) + std::sqrt(x * x + 1));
}

real error_function(real x)
{
    const real a = std::abs(x);
    // From 0.5 up, 1 minus the complement loses little; near zero the same subtraction would
    // cancel the leading digits.
    if (a >= 0.5) return sign_of(x) * (1 - complementary_error_function(a));
    return 2 * std::numbers::inv_sqrtpi * x * polynomial(a * a, erf_numerator) /
           polynomial(a * a, erf_denominator);
}

real complementary_error_function(real x)
{
    if (x < 0) return 2 - complementary_error_function(-x);
    if (x >= 10) return 0;
    return std::exp(-x * x) * polynomial(x, erfc_numerator) / polynomial(x, erfc_denominator);
}

real power_of_two_floor(real a, real b)
{
    const real limit = std::min(a, b);
    // For 10 and 6 the limit is 6, its binary exponent 2 and the result 4.
    return limit > 0 ? std::ldexp(1.0, std::ilogb(limit)) : 0;
}

void print_bits(unsigned n)
{
    // For 5 the mask runs through 4, 2 and 1 and prints 101.
    for (unsigned bit = std::bit_floor(n); bit != 0; bit >>= 1) std::cerr << (n & bit ? '1' : '0');
}

}  // namespace quillon
