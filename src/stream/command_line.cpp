/*
 * Checks a converter's arguments and turns the named file into standard input. Construction comes
 * first, take_flag() then strips leading flags, and open_input() expects at most one argument to
 * be left.
 */
#include "stream/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "stream/io.h"

namespace quillon::stream {

command_line::command_line(int argc, char** argv, std::string_view usage)
    : program_name(argv[0]), arguments(argv + 1, argv + argc), usage_text(usage)
{
    // A line is held whole, however long it is.
    std::set_new_handler([] {
        // A handler that returned would be called again, so this one exits; it prints a constant
        // because building a string could need memory.
        std::fputs("error: not enough memory\n", stderr);
        std::exit(EXIT_FAILURE);
    });

    if (arguments.empty() ? isatty(STDIN_FILENO) != 0
                          : arguments[0].starts_with('-') && !arguments[0].starts_with("-a"))
        refuse_usage();
}

bool command_line::take_flag(std::string_view flag)
{
    if (arguments.empty() || arguments.front() != flag) return false;
    arguments.erase(arguments.begin());
    return true;
}

std::optional<std::string> command_line::open_input() const
{
    if (arguments.empty()) return std::nullopt;
    if (arguments.size() > 1) refuse_usage();

    const std::string& path = arguments.front();
    // A "-" leaves standard input as it is, as in "-a -".
    if (path != "-" && !std::freopen(path.c_str(), "rb", stdin)) {
        // Saved first, since building the message may change errno.
        const char* const reason = std::strerror(errno);
        fail(program_name + ": " + path + ": cannot open input: " + reason + "\nRun " +
             program_name + " with no arguments for help.");
    }
    return path;
}

void command_line::refuse_usage() const
{
    fail("Usage: " + program_name + ' ' + std::string(usage_text));
}

}  // namespace quillon::stream
