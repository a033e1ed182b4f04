#include "std/real_text.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace quillon {

namespace {

// Within these limits, scaling by a power of ten errs by less than 1e-5 of the last digit.
constexpr int most_digits = 9;
constexpr real largest_size = 1e40;
constexpr int largest_power = 50;

constexpr auto powers_of_ten = [] {
    std::array<real, 2 * largest_power + 1> powers{};
    real power = 1;
    for (int k = 0; k <= largest_power; ++k) {
        powers[largest_power + k] = power;
        powers[largest_power - k] = 1 / power;
        power *= 10;
    }
    return powers;
}();

constexpr real power_of_ten(int exponent)
{
    return powers_of_ten[largest_power + exponent];
}

/// The number d.ddd times 10^exponent, with the digits d as one integer.
struct decimal {
    std::uint32_t digits = 0;
    int exponent = 0;
};

/// Nothing for a number so near to a tie that only exact arithmetic can round it.
std::optional<decimal> round_to_digits(real size, int count)
{
    // 78913 / 2^18 is log10(2); the estimate is right or one too low.
    const int binary_exponent = static_cast<int>(std::bit_cast<std::uint64_t>(size) >> 52) - 1023;
    int exponent = (binary_exponent * 78913) >> 18;
    if (size >= power_of_ten(exponent + 1)) ++exponent;

    const real scaled = size * power_of_ten(count - 1 - exponent);
    auto digits = static_cast<std::uint32_t>(scaled);
    const real rest = scaled - digits;
    if (std::abs(rest - 0.5) < 1e-4) return std::nullopt;
    if (rest > 0.5) ++digits;
    if (digits == power_of_ten(count)) return decimal{digits / 10, exponent + 1};
    return decimal{digits, exponent};
}

/// Writes `count` digits with a point after the first `whole`, and drops the zeros that end the
/// fraction.
char* write_digits(char* at, std::uint32_t digits, int count, int whole)
{
    for (; count > whole && digits % 10 == 0; --count) digits /= 10;
    char* const end = at + count + (count > whole);
    for (char* next = end; next != at;) {
        if (--next == at + whole) {
            *next = '.';
        } else {
            *next = static_cast<char>('0' + digits % 10);
            digits /= 10;
        }
    }
    return end;
}

char* write_decimal(char* at, decimal number, int count)
{
    const int exponent = number.exponent;
    if (exponent >= 0 && exponent < count)
        return write_digits(at, number.digits, count, exponent + 1);
    if (exponent >= -4 && exponent < 0) return write_digits(at, number.digits, count - exponent, 1);
    at = write_digits(at, number.digits, count, 1);
    *at++ = 'e';
    *at++ = exponent < 0 ? '-' : '+';
    return write_digits(at, std::abs(exponent), 2, 2);
}

}  // namespace

std::to_chars_result real_to_chars(char* first, char* last, real x, int digits)
{
    constexpr int longest_text = most_digits + 6;
    const real size = std::abs(x);
    if (digits >= 1 && digits <= most_digits && size > 1 / largest_size && size < largest_size &&
        last - first >= longest_text)
        if (const auto number = round_to_digits(size, digits)) {
            if (x < 0) *first++ = '-';
            return {write_decimal(first, *number, digits), std::errc()};
        }
    return std::to_chars(first, last, x, std::chars_format::general, digits);
}

}  // namespace quillon
