// Alone in its file, so that a fuzz target can link a version that unwinds instead.

#include <cstdio>
#include <cstdlib>

#include "stream/io.h"

namespace quillon::stream {

void fail(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(EXIT_FAILURE);
}

}  // namespace quillon::stream
