#pragma once

#include <iostream>
#include <string_view>

#include "std/errors.h"
#include "std/options.h"

namespace quillon {

/// The few ways in which programs differ in their frame.
struct frame_style {
    /// The option whose argument is a comment for the snapshots; '\0' for none.
    char comment_letter = 'c';
    /// Whether the help follows the usage line after a bad option.
    bool help_after_usage = true;
    std::ostream* usage_stream = &std::cerr;
    /// A program's own summary of its options, printed straight after the usage line.
    std::string_view text_after_usage = {};
};

/// What every program shares: the standard streams, the help, the options and the last flush.
/// It is the first thing that main builds, and main ends with `return self.finish();`.
/// Programs that handle snapshots use `program` (node/program.h), which adds to it.
class program_frame {
public:
    /// Answers a request for help, and then does not return.
    program_frame(int argc, char** argv, std::string_view option_string = "",
                  frame_style chosen_style = {}, std::string_view source = __builtin_FILE());

    /// The next option. An unknown one or a stray argument ends in refuse_usage.
    option next_option();

    /// Reads the options of a program that has none besides the comment.
    void read_options();

    /// Prints the usage line and the help, and ends with status 1.
    [[noreturn]] void refuse_usage() const;

    /// The program's name without folder or extension, however it was called.
    std::string_view name() const;

    argument_list arguments() const { return command_line; }

    /// The last comment given, or null.
    const char* comment() const { return comment_text; }

    /// Flushes the output and gives the status for main to return.
    [[nodiscard]] int finish(int status = 0) const;

private:
    argument_list command_line;
    std::string_view letters;
    frame_style style;
    std::string_view source_path;
    option_parser parser;
    const char* comment_text = nullptr;
};

}  // namespace quillon
