#pragma once

#include <span>
#include <string_view>

// A program's help is the lines of its source file that begin with four slashes; lines that begin
// with two slashes and two plus signs are added at the second level.

namespace quillon {

inline constexpr std::string_view version = "4.0";

/// A command line, program name first.
using argument_list = std::span<const char* const>;

/// Prints the help and ends the program with status 0 if an argument holds "-help" or "-HELP".
void handle_help_option(argument_list arguments, std::string_view source_path);

/// Writes the version, the build date and the help to the error stream. The source is looked for at
/// its path, then under QUILLON_PATH or, where that is unset, in the installed copy and in the tree
/// that the program was built from.
void print_program_help(std::string_view source_path, int level);

}  // namespace quillon
