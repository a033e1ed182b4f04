//// period_separation: convert the semi-major axis of a binary to its orbital period, or the
//// period to the axis. The answer goes to the error stream.
////
//// Options:  -a axis    semi-major axis, in solar radii [138]
////           -P period  in days; converts this to the axis instead [not given]
////           -M mass    of the primary, in solar masses [13.1]
////           -m mass    of the secondary, in solar masses [9.8]
////           -q ratio   the secondary's mass over the primary's; overrides -m [not given]
////
//// Example:  period_separation -P 365.25 -M 1 -m 0

#include <cmath>
#include <optional>

#include "star/dstar/distributions.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    real axis = 138;
    real m1 = 13.1;
    real m2 = 9.8;
    std::optional<real> period;
    std::optional<real> mass_ratio;

    program_frame self(argc, argv, "a:P:M:m:q:", {.help_after_usage = false});
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'a': axis = option.as_real(); break;
        case 'P': period = option.as_real(); break;
        case 'M': m1 = option.as_real(); break;
        case 'm': m2 = option.as_real(); break;
        case 'q': mass_ratio = option.as_real(); break;
        }
    }
    if (mass_ratio) m2 = *mass_ratio * m1;
    if (m1 < 0 || m2 < 0 || m1 + m2 == 0)
        fatal_error("period_separation: the masses must not be negative, nor both 0");

    const real given = period.value_or(axis);
    if (given < 0) fatal_error("period_separation: the period or axis must not be negative");
    const real answer =
        period ? period_to_semimajor_axis(given, m1, m2) : semimajor_axis_to_period(given, m1, m2);
    if (!std::isfinite(m1 + m2) || !std::isfinite(answer))
        fatal_error("period_separation: the answer is out of range");

    std::cerr << (period ? "(P [Days]" : "(a [Rsun]") << "; M, m [Msun]) = (" << given << "; " << m1
              << ", " << m2 << ")  ===>  " << (period ? "a = " : "P = ") << answer
              << (period ? " [Rsun].\n" : " [Days].\n");
    return self.finish();
}
