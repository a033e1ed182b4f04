#pragma once

#include <cstddef>
#include <string_view>

// Failures are reported, not thrown. Each message is one call; the newline is added here.

namespace quillon {

/// Flushes the standard streams and ends the process. Every early exit passes through here.
[[noreturn]] void end_program(int status);

/// Writes "error: " and the message to the error stream and ends with status 1.
[[noreturn]] void fatal_error(std::string_view message);

/// As fatal_error, for messages that carry no prefix or that end with another status.
[[noreturn]] void exit_with_message(std::string_view message, int status = 1);

/// Writes "warning: " and the message to the error stream.
void print_warning(std::string_view message);

/// Says on the error stream that an action is not possible, and goes on.
void print_refusal(std::string_view action);

/// A fatal error unless `count` items fit in the memory that is available now: what the system can
/// spare, what is left under a limit on the process's address space, and what is left under the
/// memory limits of its control group and the groups above it. Less than 64 MiB in all passes at
/// once. Call it before allocating by a number that the user gave: the system would promise the
/// memory and then kill the process.
void require_memory(std::size_t count, std::size_t bytes_each);

}  // namespace quillon
