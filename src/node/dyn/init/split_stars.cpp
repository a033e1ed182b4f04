//// split_stars: replace chosen leaves of the first snapshot by binaries of the same mass, with
//// random phase and orientation, and write the snapshot to standard output. Each split is reported
//// on the error stream; a name that no leaf has is only a warning.
////
//// Options:  -l name    the leaf to split, by name or, if it has none, by index; may be repeated
////           -a length  semi-major axis, in N-body units [0.1]
////           -E energy  of the binary, in N-body units; if negative it overrides -a [0]
////           -e ecc     eccentricity; negative for a random, thermal one [-1]
////           -q ratio   of the masses, in (0,1] [1]
////           -i         switch the endings of the components' names between 1, 2 and a, b [1, 2]
////           -s seed    random seed; 0 takes it from the clock [the same draws in every run]
////
//// -a, -E, -e and -q belong to the -l before them. -i and -s hold from that -l on. A component can
//// be split in its turn. Its name is that of the leaf with 1 or 2 appended, so after -l 56, -l 562
//// splits the second component of 56, not particle 562: give -i to name them 56a and 56b. Words
//// that do not begin with - are skipped.
////
//// Example:  gen_plummer -n 10 -i -s 1 | split_stars -l 3 -a 0.05 -e 0.3 -q 0.5 -l 31 -a 0.002

#include <variant>
#include <vector>

#include "node/dyn/models/pairs.h"
#include "node/program.h"
#include "std/text.h"

using namespace quillon;

namespace {

/// A seed to start from, or a leaf to split.
using step = std::variant<int, split_request>;

/// The order of the arguments matters here, and words that are no options are skipped.
std::vector<step> read_steps(const program& self)
{
    std::vector<step> steps;
    split_request pending;
    const auto close_pending = [&] {
        if (!pending.name.empty()) steps.emplace_back(pending);
    };

    const argument_list words = self.arguments();
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (words[i][0] != '-') continue;
        const char letter = words[i][1];
        const auto value = [&] {
            if (++i == words.size()) fatal_error(concat("option -", letter, " needs a value"));
            return option{letter, {words[i]}};
        };
        switch (letter) {
        case 'l':
            close_pending();
            pending = {.name = value().as_text(), .orbit = {}, .style = pending.style};
            break;
        case 'a': pending.orbit.semi_major_axis = value().as_real(); break;
        case 'e': pending.orbit.eccentricity = value().as_real(); break;
        case 'q': pending.orbit.mass_ratio = value().as_real(); break;
        case 'E': pending.energy = value().as_real(); break;
        case 's': steps.emplace_back(value().as_int()); break;
        case 'i':
            pending.style =
                pending.style == name_style::digits ? name_style::letters : name_style::digits;
            break;
        default: self.refuse_usage();
        }
    }
    close_pending();
    return steps;
}

}  // namespace

int main(int argc, char** argv)
{
    const program self(argc, argv);
    const std::vector<step> steps = read_steps(self);

    return self.filter_first<dyn>([&](dyn& root) {
        for (const step& next : steps) {
            if (const int* const seed = std::get_if<int>(&next)) seed_and_record(root, *seed);
            if (const auto* const wanted = std::get_if<split_request>(&next))
                split_star(root, *wanted, true);
        }
    });
}
