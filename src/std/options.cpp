/*
 * Walks the command line one option at a time, guided by an option string, and turns arguments
 * into numbers on request. pgetopt takes a new word only when pending is empty, so the joined
 * letters of one word come out in successive calls. take_arguments then consumes the following
 * words as the marks demand. The options hold views of those words, so the command line must
 * outlive them.
 */
#include "std/options.h"

#include <iostream>

#include "std/errors.h"
#include "std/numbers.h"
#include "std/text.h"

namespace quillon {

namespace {

constexpr std::string_view argument_marks = ":.";
constexpr std::size_t max_arguments = 16;

bool is_mark(char c)
{
    return argument_marks.find(c) != std::string_view::npos;
}

[[noreturn]] void refuse_value(char letter, std::string_view kind, std::string_view text)
{
    fatal_error(concat("option -", letter, " needs ", kind, ", not \"", text, '"'));
}

}  // namespace

real option::as_real(std::size_t k) const
{
    if (const auto value = parse_real(as_text(k))) return *value;
    refuse_value(letter, "a number", as_text(k));
}

int option::as_int(std::size_t k) const
{
    if (const auto value = parse_int(as_text(k))) return *value;
    refuse_value(letter, "an integer", as_text(k));
}

option option_parser::pgetopt()
{
    option unknown{'?', {}};
    if (pending.empty()) {
        if (next_argument >= arguments.size()) return {};
        const std::string_view word = arguments[next_argument++];
        if (!word.starts_with('-')) {
            std::cerr << "pgetopt: warning: command line argument \"" << word
                      << "\" does not begin with \"-\"\n";
            return unknown;
        }
        if (word == "-version" || word == "--version")
            exit_with_message(concat("Quillon version ", version), 0);
        if (word == "-") return unknown;
        pending = word.substr(1);
    }

    option found{pending.front(), {}};
    pending.remove_prefix(1);
    const std::size_t place = letters.find(found.letter);
    // The marks stand in the option string too, so -: would pass as an option without the second
    // test.
    if (place == std::string_view::npos || is_mark(found.letter)) return unknown;

    const std::string_view after = letters.substr(place + 1);
    // In ab:c::d the marks after c are the two colons; the search stops at d.
    take_arguments(found, after.substr(0, after.find_first_not_of(argument_marks)));
    return found;
}

void option_parser::take_arguments(option& found, std::string_view marks)
{
    const std::string quoted = concat("\"-", found.letter, '"');
    // Letters left in the word mean that an option with arguments was joined to them: -b5 is
    // refused, while -ab 5 works because b comes last.
    if (!marks.empty() && !pending.empty())
        exit_with_message(concat("pgetopt: option ", quoted, " not followed by a space",
                                 marks.front() == ':' ? " and argument" : ""));
    for (const char mark : marks) {
        if (found.pgetopt_args.size() == max_arguments)
            exit_with_message("pgetopt: too many arguments requested for option " + quoted);
        const bool used_up = next_argument == arguments.size();
        // An optional argument is taken only from a word that does not begin with a dash, so -g -5
        // gives g none and leaves -5 to be parsed next.
        if (mark == '.' && (used_up || arguments[next_argument][0] == '-')) return;
        if (used_up)
            exit_with_message("pgetopt: option " + quoted +
                              " requires space-separated argument(s)");
        found.pgetopt_args.emplace_back(arguments[next_argument++]);
    }
}

void print_usage_line(std::ostream& out, std::string_view program_name,
                      std::string_view option_string)
{
    if (option_string.empty()) return;
    out << "Usage: " << program_name;
    // Each letter closes the bracket of the one before: ab:g. gives [-a] [-b #] [-g [#]].
    const char* closing = "";
    for (const char c : option_string) {
        if (is_mark(c))
            out << (c == ':' ? " #" : " [#]");
        else
            out << closing << " [-" << c;
        closing = "]";
    }
    out << "]\n";
}

}  // namespace quillon
