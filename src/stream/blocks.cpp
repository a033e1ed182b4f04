/*
 * Converts between groups of key lines and binary blocks, with a block_layout to drive both
 * directions. Towards text, read_block() fetches the bytes and write_block_as_text() decodes them.
 * Towards binary, a block_collector holds the numbers of consecutive lines until the last key
 * arrives, then writes one block. Its counters are both zero between runs, and its owner must call
 * flush() after the last line or a pending run is lost.
 */
#include "stream/blocks.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <span>

namespace quillon::stream {

namespace {

std::size_t number_size(const block_layout& layout)
{
    return layout.is_float ? sizeof(float) : sizeof(double);
}

bool fits(const block_layout& layout, double x)
{
    // A finite value beyond float's range, such as 1e39, is refused and its line stays text;
    // infinities and NaN survive the cast.
    return !layout.is_float || !std::isfinite(x) ||
           std::abs(x) <= std::numeric_limits<float>::max();
}

void write_big_endian(output& out, const block_layout& layout, double x)
{
    std::uint64_t bits = layout.is_float ? std::bit_cast<std::uint32_t>(static_cast<float>(x))
                                         : std::bit_cast<std::uint64_t>(x);
    // Filled from the last byte backwards, which gives big-endian order on any host; a float
    // occupies the last four bytes, and those alone are written.
    std::array<char, sizeof bits> bytes{};
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte, bits >>= 8)
        *byte = static_cast<char>(bits);
    out.write(std::string_view(bytes.end() - number_size(layout), bytes.end()));
}

double from_big_endian(std::string_view bytes)
{
    std::uint64_t bits = 0;
    for (const char byte : bytes) bits = bits << 8 | static_cast<unsigned char>(byte);
    if (bytes.size() == sizeof(double)) return std::bit_cast<double>(bits);
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}

void write_number(output& out, const block_layout& layout, double x)
{
    const int digits = layout.is_float ? 8 : 17;
    std::array<char, 32> text{};
    // Seventeen digits bring a double back exactly. The longest result, such as
    // -1.2345678901234567e-300, has 24 characters, so the array suffices.
    char* const end =
        std::to_chars(text.begin(), text.end(), x, std::chars_format::general, digits).ptr;
    out.write(std::string_view(text.data(), end));
}

/// Writes the block's lines for as long as the values last.
void write_lines(output& out, const block_layout& layout, std::span<const double> values,
                 std::string_view indent, std::string_view separator)
{
    for (std::size_t key = 0; !values.empty(); values = values.subspan(layout.counts[key++])) {
        out.write(indent, layout.keys[key], separator);
        for (std::size_t k = 0; k < layout.counts[key]; ++k) {
            if (k > 0) out.write(' ');
            write_number(out, layout, values[k]);
        }
        out.write('\n');
    }
}

}  // namespace

const block_layout* find_block(std::string_view key)
{
    for (const block_layout* layout : {&state_block, &light_block, &short_state_block})
        if (key == layout->name) return layout;
    return nullptr;
}

std::string_view read_block(input& in, const block_layout& layout)
{
    const std::string_view bytes = in.read_bytes(layout.size);
    if (bytes.size() < layout.size)
        fail(layout.is_float ? "Error reading float!" : "Error reading double!");
    return bytes;
}

void write_block_as_text(output& out, const block_layout& layout, std::string_view bytes,
                         std::string_view indent)
{
    // There is room for 8 numbers. The 36 bytes of t64mpv32 would make 9 floats, so that layout,
    // which has no keys, must not come here.
    std::array<double, max_block_values> values{};
    const std::size_t size = number_size(layout);
    const std::size_t count = bytes.size() / size;
    for (std::size_t k = 0; k < count; ++k)
        values[k] = from_big_endian(bytes.substr(k * size, size));
    write_lines(out, layout, {values.data(), count}, indent, " = ");
}

bool block_collector::absorb(const line& offered)
{
    const bool is_candidate = offered.value && offered.key.size() == 1;
    // The length test matters because find() would also accept "tm" as a substring of the keys.
    const std::size_t place = is_candidate ? layout.keys.find(offered.key) : std::string_view::npos;
    if (place == std::string_view::npos) {
        flush();
        return false;
    }

    // After t and m, another t releases both and goes out as text itself, without starting a new
    // run.
    if (place != n_seen || !collect(*offered.value)) {
        flush();
        out.write(offered.key, " =", *offered.value);
    } else if (n_seen == layout.keys.size()) {
        write_block();
    }
    return true;
}

void block_collector::flush()
{
    if (n_seen == 0) return;
    write_lines(out, layout, {values.data(), n_values}, "", "=");
    n_seen = n_values = 0;
}

bool block_collector::collect(std::string_view numbers)
{
    // The counters move after the whole line is accepted, so numbers stored before a failure are
    // ignored.
    const std::size_t count = layout.counts[n_seen];
    for (std::size_t k = 0; k < count; ++k) {
        const std::optional<double> x = take_number(numbers);
        if (!x || !fits(layout, *x)) return false;
        values[n_values + k] = *x;
    }
    // A surplus number makes the line unfit, as in "m = 1 2"; a "#" comment is accepted but not
    // kept.
    const std::string_view rest = skip_blanks(numbers);
    if (!rest.empty() && rest.front() != '\n' && rest.front() != '#') return false;

    ++n_seen;
    n_values += count;
    return true;
}

void block_collector::write_block()
{
    out.write(layout.name, "=\n");
    for (std::size_t k = 0; k < n_values; ++k) write_big_endian(out, layout, values[k]);
    n_seen = n_values = 0;
}

}  // namespace quillon::stream
