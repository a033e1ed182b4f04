#pragma once

#include "stream/io.h"

namespace quillon::stream {

enum class stream_form {
    /// Binary blocks, no indents, "key=value" and chapter lines in full.
    packed,
    /// Indented by particle, "key = value" and chapter lines cut to two characters.
    text,
};

/// Copies a stream of either form, and writes the index of the copy to the error stream.
void convert_stream(input& in, output& out, stream_form form);

}  // namespace quillon::stream
