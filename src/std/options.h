#pragma once

#include <iosfwd>
#include <string_view>
#include <vector>

#include "std/help.h"
#include "std/vec3.h"

namespace quillon {

/// One option of a command line. It is false once the command line is used up.
struct option {
    /// '?' for an unknown letter or a stray argument.
    char letter = '\0';
    std::vector<std::string_view> pgetopt_args;

    explicit operator bool() const { return letter != '\0'; }
    bool operator==(char other) const { return letter == other; }

    bool has_argument() const { return !pgetopt_args.empty(); }
    std::string_view pgetopt_arg() const { return as_text(); }

    // The k-th argument. One that is no finite number of the kind asked for is a fatal error.
    std::string_view as_text(std::size_t k = 0) const { return pgetopt_args.at(k); }
    real as_real(std::size_t k = 0) const;
    int as_int(std::size_t k = 0) const;
    vec3 as_vec3() const { return {as_real(0), as_real(1), as_real(2)}; }
};

/// In an option string each letter names an option, each ':' after it asks for a required argument
/// and each '.' for an optional one. Arguments are separate words; letters without any may be joined.
class option_parser {
public:
    option_parser(argument_list command_line, std::string_view option_string)
        : arguments(command_line), letters(option_string)
    {
    }

    /// The next option. Answers "-version" itself; a missing argument is a fatal error.
    option pgetopt();

private:
    void take_arguments(option& found, std::string_view marks);

    argument_list arguments;
    std::string_view letters;
    std::size_t next_argument = 1;
    /// What is left of the word being parsed.
    std::string_view pending;
};

void print_usage_line(std::ostream& out, std::string_view program_name,
                      std::string_view option_string);

}  // namespace quillon
