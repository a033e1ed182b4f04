#pragma once

#include <ios>

namespace quillon {

/// Significant digits of the reals in a snapshot; -1 until first set or needed.
int output_precision();

/// Sets and returns the output precision. A negative number asks for the default: the positive
/// value of QUILLON_PRECISION, else 18.
int set_output_precision(int digits);

/// The output precision, taken from the default if it was never set.
int settled_output_precision();

/// Makes the output precision unset again, as at the start of a program.
void reset_output_precision();

/// Gives a stream another precision until the end of the scope.
class scoped_precision {
public:
    scoped_precision(std::ios_base& changed, int digits)
        : stream(changed), previous(changed.precision(digits))
    {
    }
    scoped_precision(const scoped_precision&) = delete;
    scoped_precision& operator=(const scoped_precision&) = delete;
    ~scoped_precision() { stream.precision(previous); }

private:
    std::ios_base& stream;
    std::streamsize previous;
};

}  // namespace quillon
