#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon::stream {

/// The converters' small counterpart of the program frame: "[-a] [file]".
class command_line {
public:
    /// `usage` follows the program's name on the usage line. With no arguments and a terminal on
    /// standard input, or a first argument that starts with "-" but not with "-a", it prints the
    /// usage and ends with status 1.
    command_line(int argc, char** argv, std::string_view usage);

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
