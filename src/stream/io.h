#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Standard input and output as counted bytes. Any failure ends the program with status 1.

namespace quillon::stream {

/// A place in a stream, in bytes from its start.
using byte_offset = std::int64_t;

/// Writes the message and a newline to the error stream and ends with status 1.
[[noreturn]] void fail(const std::string& message);

/// What it hands out lasts until its next read.
class input {
public:
    /// A line of any length, with its newline if it has one; nothing at the end of input.
    std::optional<std::string_view> read_line();

    /// Fewer bytes than asked for only at the end of input.
    std::string_view read_bytes(std::size_t size);

    byte_offset offset() const { return consumed; }

private:
    std::string_view unread() const { return std::string_view(buffer).substr(next); }
    std::string_view take(std::size_t size);

    /// Adds to the unread bytes; false at the end of input.
    bool refill();

    std::string buffer;
    std::size_t next = 0;
    byte_offset consumed = 0;
};

class output {
public:
    template <class... Parts>
    void write(const Parts&... parts)
    {
        ((buffer += parts), ...);
        if (buffer.size() >= chunk_size) flush();
    }

    /// What is not flushed in the end is lost.
    void flush();

    byte_offset offset() const { return flushed + std::ssize(buffer); }

private:
    static constexpr std::size_t chunk_size = 1 << 16;

    std::string buffer;
    byte_offset flushed = 0;
};

}  // namespace quillon::stream
