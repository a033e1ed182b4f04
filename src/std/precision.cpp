/*
 * Holds the program's output precision in one variable, where -1 means unset.
 */
#include "std/precision.h"

#include <cstdlib>

#include "std/numbers.h"

namespace quillon {

namespace {

int precision = -1;

int default_precision()
{
    const char* const setting = std::getenv("QUILLON_PRECISION");
    // Text without a leading number counts as 0 and so gives 18.
    const int digits = setting ? leading_int(setting) : 0;
    return digits > 0 ? digits : 18;
}

}  // namespace

int output_precision()
{
    return precision;
}

int set_output_precision(int digits)
{
    // Zero is kept as given; only a negative number brings in the default.
    return precision = digits < 0 ? default_precision() : digits;
}

int settled_output_precision()
{
    return precision < 0 ? set_output_precision(-1) : precision;
}

void reset_output_precision()
{
    precision = -1;
}

}  // namespace quillon
