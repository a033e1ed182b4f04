//// option_test: test the option parser. Writes one line to the error stream for
//// each option, and passes over unknown ones.
////
//// Options:  -a, -f, -h     no argument
////           -b x           one argument
////           -c x y         two
////           -d x y z       three
////           -e w x y z     four
////           -g [x]         one optional argument
////
//// Example:  option_test -af -d 1 2 3 -g

#include "std/program_frame.h"

using namespace quillon;

namespace {

void describe(const option& found)
{
    const std::vector<std::string_view>& words = found.pgetopt_args;
    std::cerr << "option " << found.letter << ": ";
    if (words.empty()) {
        std::cerr << (found == 'g' ? "no optional argument" : "no arguments");
    } else if (words.size() == 1) {
        std::cerr << (found == 'g' ? "optional " : "") << "argument: " << found.pgetopt_arg()
                  << " = " << words.front();
    } else {
        std::cerr << "arguments: " << words.front();
        for (const std::string_view word : std::span(words).subspan(1)) std::cerr << "  " << word;
    }
    std::cerr << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    const program_frame self(argc, argv);
    option_parser parser(self.arguments(), "ab:c::d:::e::::fg.h");
    while (const auto option = parser.pgetopt())
        if (option != '?') describe(option);
    return self.finish();
}
