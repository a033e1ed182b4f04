/*
 * Builds the record of a run from the clock, the USER variable and the command line.
 */
#include "std/history.h"

#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <sstream>

namespace quillon {

std::string history_line(argument_list arguments)
{
    const std::time_t now = std::time(nullptr);
    std::ostringstream line;
    line << " ===>  " << std::put_time(std::localtime(&now), "%a %b %e %H:%M:%S %Y")
         << "\n       Quillon " << version;
    if (const char* const user = std::getenv("USER")) line << " (user " << user << ')';
    line << " :";
    for (const std::string_view argument : arguments) {
        // Quotes show where an argument with spaces begins and ends: first "and second" stays
        // recognisable as two arguments.
        const char* const quote = argument.find(' ') == std::string_view::npos ? "" : "\"";
        line << ' ' << quote << argument << quote;
    }
    return line.str();
}

}  // namespace quillon
