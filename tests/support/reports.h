#pragma once

#include <gmock/gmock.h>

#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "std/numbers.h"
#include "std/text.h"

/// Expects the statement to end the program with status 1 and the message.
#define EXPECT_FATAL(statement, message) \
    EXPECT_EXIT(statement, testing::ExitedWithCode(1), testing::HasSubstr(message))

namespace quillon {

/// Collects what library code writes to the error stream while it exists.
class captured_errors {
public:
    captured_errors() = default;
    ~captured_errors() { std::cerr.rdbuf(previous); }

    std::string text() const { return collected.str(); }

private:
    std::ostringstream collected;
    std::streambuf* previous = std::cerr.rdbuf(collected.rdbuf());
};

inline std::vector<std::string> lines_of(const std::string& text)
{
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// The words of the text that are finite numbers.
inline std::vector<real> numbers_in(std::string_view text)
{
    std::vector<real> numbers;
    for (auto word = take_word(text); !word.empty(); word = take_word(text))
        if (const auto number = parse_real(word)) numbers.push_back(*number);
    return numbers;
}

/// The number that follows the first occurrence of the label in a report.
inline real number_after(std::string_view text, std::string_view label)
{
    const std::size_t place = text.find(label);
    EXPECT_NE(place, std::string_view::npos) << "no \"" << label << "\" in:\n" << text;
    return place == std::string_view::npos ? 0 : leading_real(text.substr(place + label.size()));
}

}  // namespace quillon
