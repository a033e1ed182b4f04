/*
 * Holds the quick ways of writing numbers as text against the slow and familiar ones: printf for a
 * single real, a plain string stream for a batch. The outputs must agree character by character.
 */
#include "std/real_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "std/random.h"
#include "std/text.h"
#include "std/text_batch.h"

namespace quillon {
namespace {

TEST(real_to_chars, writes_what_printf_writes)
{
    std::vector<real> values{0, 0.5, 0.125, 2.5, 1200, 100000.5, 100001.5, 0.1234565, 1e-320};
    for (int exponent = -42; exponent <= 42; ++exponent) {
        const real power = std::pow(10.0, exponent);
        // Near a power of ten, rounding can carry into a new digit. To 6 digits 0.9999994 gives
        // 0.999999, but 0.9999996 gives 1.
        for (const real factor : {1.0, 1 - 2e-16, 1 + 3e-16, 0.9999994, 0.9999995, 0.9999996})
            values.push_back(factor * power);
        for (int k = 0; k < 40; ++k) values.push_back(random_between(-10, 10) * power);
    }
    for (const real x : values)
        for (const int digits : {0, 1, 2, 6, 9, 10}) {
            char text[32];
            // The text ends at the returned pointer.
            ASSERT_EQ(std::string(text, real_to_chars(text, std::end(text), x, digits).ptr),
                      formatted("%.*g", digits, x));
        }
}

TEST(text_batch, writes_what_the_stream_would_at_any_length)
{
    const auto fill = [](auto&& out) {
        for (int i = -200; i < 200; ++i)
            out << i << ' ' << i / 7.0 << std::string(i * i % 600, 'x');
    };
    for (const bool fixed : {false, true}) {
        std::ostringstream plain, batched;
        if (fixed)
            for (std::ostream* out : {&plain, &batched}) *out << std::fixed;
        fill(plain);
        // The batch is a temporary, destroyed at the end of this statement, and by then all of its
        // text must have reached the stream.
        fill(text_batch(batched));
        EXPECT_EQ(batched.str(), plain.str());
    }
}

}  // namespace
}  // namespace quillon
