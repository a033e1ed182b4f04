#pragma once

#include <initializer_list>
#include <span>

#include "std/real.h"

namespace quillon {

/// Whether a and b differ by at most `tolerance` times their mean size.
bool nearly_equal(real a, real b, real tolerance);

constexpr int sign_of(real x)
{
    return (x > 0) - (x < 0);
}

/// 1, -1 or 0 as a is above, below or equal to b.
constexpr int compare_reals(real a, real b)
{
    return (a > b) - (a < b);
}

/// c0 + c1 x + c2 x^2 + ..., from the coefficients c0, c1, c2 and so on.
constexpr real polynomial(real x, std::span<const real> coefficients)
{
    real sum = 0;
    for (auto c = coefficients.rbegin(); c != coefficients.rend(); ++c) sum = sum * x + *c;
    return sum;
}

constexpr real polynomial(real x, std::initializer_list<real> coefficients)
{
    return polynomial(x, std::span(coefficients.begin(), coefficients.size()));
}

real inverse_cosh(real x);
real inverse_sinh(real x);

// Rational approximations, good to about 1e-15.
real error_function(real x);
real complementary_error_function(real x);

/// The largest power of two not above the smaller of two positive numbers.
real power_of_two_floor(real a, real b);

/// Writes the binary digits to the error stream; nothing for 0.
void print_bits(unsigned n);

}  // namespace quillon
