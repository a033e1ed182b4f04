/*
 * Tests how the text helpers split words and format strings.
 */
#include "std/text.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace quillon {
namespace {

TEST(text, white_space_is_what_the_c_library_calls_space)
{
    // Counting in int keeps the argument of isspace within 0 to 255, as it requires, even where
    // char is signed and the cast gives a negative value.
    for (int c = 0; c < 256; ++c)
        EXPECT_EQ(is_white_space(static_cast<char>(c)), std::isspace(c) != 0) << c;
    std::string_view words = "\t\v a\r\fb \n";
    EXPECT_EQ(take_word(words), "a");
    EXPECT_EQ(take_word(words), "b");
    EXPECT_EQ(take_word(words), "");
}

TEST(text, formatted_texts_of_any_length_are_whole)
{
    for (const std::size_t size : {0, 126, 127, 128, 300}) {
        const std::string text(size, 'x');
        EXPECT_EQ(formatted("%s", text.c_str()), text) << size;
    }
}

}  // namespace
}  // namespace quillon
