#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::stream {

/// The converters' small counterpart of the program frame: "[-a] [file]".
class command_line {
public:
    /// `usage` follows the program's name on the usage line; the lines of `help` begin with four
    /// slashes. Answers a request for help, and then does not return.
    command_line(int argc, char** argv, std::string_view usage, std::string_view help);

    /// Whether the next argument is this flag, which is then used up.
    bool take_flag(std::string_view flag);

    /// Makes the file that the last argument names the standard input, and returns that argument.
    std::optional<std::string> open_input() const;

private:
    [[noreturn]] void refuse_usage() const;

    std::string program_name;
    std::vector<std::string> arguments;
    std::string_view usage_text;
};

}  // namespace quillon::stream
