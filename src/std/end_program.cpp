// Alone in its file, so that a fuzz target can link a version that unwinds instead.

#include <cstdlib>

#include "std/errors.h"
#include "std/standard_streams.h"

namespace quillon {

void end_program(int status)
{
    std::exit(flush_standard_streams(status));
}

}  // namespace quillon
