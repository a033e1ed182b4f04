/*
 * Buffers standard input and output in strings and counts the bytes that pass. Reads return views
 * into the input buffer, which refill() shifts and may reallocate; that is why a view ends with
 * the next read.
 */
#include "stream/io.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quillon::stream {

namespace {

[[noreturn]] void fail_with_system_error(const char* action)
{
    const char* const reason = std::strerror(errno);
    fail(std::string("error: cannot ") + action + ": " + reason);
}

}  // namespace

std::optional<std::string_view> input::read_line()
{
    std::size_t searched = 0;
    do {
        const std::size_t end = unread().find('\n', searched);
        if (end != std::string_view::npos) return take(end + 1);
        // Counted from the first unread byte, so it stays right after refill() and a long line is
        // not searched twice.
        searched = unread().size();
    } while (refill());
    // At this point it is the size of a last line without a newline.
    if (searched == 0) return std::nullopt;
    return take(searched);
}

std::string_view input::read_bytes(std::size_t size)
{
    while (unread().size() < size && refill()) continue;
    return take(size);
}

std::string_view input::take(std::size_t size)
{
    const std::string_view taken = unread().substr(0, size);
    next += taken.size();
    consumed += std::ssize(taken);
    return taken;
}

bool input::refill()
{
    constexpr std::size_t chunk_size = 1 << 16;
    if (std::feof(stdin)) return false;

    buffer.erase(0, next);
    next = 0;
    const std::size_t kept = buffer.size();
    buffer.resize(kept + chunk_size);
    buffer.resize(kept + std::fread(&buffer[kept], 1, chunk_size, stdin));
    if (std::ferror(stdin)) fail_with_system_error("read the input");
    return buffer.size() > kept;
}

void output::flush()
{
    if (std::fwrite(buffer.data(), 1, buffer.size(), stdout) != buffer.size() ||
        std::fflush(stdout) != 0)
        fail_with_system_error("write to standard output");
    // Bytes move from the buffer to the count, so offset() does not change.
    flushed += std::ssize(buffer);
    buffer.clear();
}

}  // namespace quillon::stream
