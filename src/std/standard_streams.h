#pragma once

#include <ios>

namespace quillon {

/// Gives std::cin, std::cout and std::cerr large buffers and fast number output.
///
/// The error stream is a report channel that can carry millions of lines, so it is buffered unless
/// it is a terminal, and flushed before standard output is written: end lines with '\n', not
/// std::endl. A failed read of standard input or write of standard output is a fatal error.
void set_up_standard_streams();

/// Writes out all that is buffered. Returns the status to end with: 1 in place of 0 if output was
/// lost.
int flush_standard_streams(int status);

/// Makes `<<` convert reals with to_chars: the same bytes, several times as fast.
void use_fast_numbers(std::ios& stream);

}  // namespace quillon
