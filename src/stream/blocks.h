#pragma once

#include <array>
#include <string_view>

#include "stream/io.h"
#include "stream/line.h"

// A block stands for a fixed group of Dynamics lines. It is a header line, its name and "=",
// followed at once by big-endian IEEE 754 numbers and no newline.

namespace quillon::stream {

struct block_layout {
    std::string_view name;
    /// The one-letter keys of its lines, in order; none for a block that is only passed on.
    std::string_view keys;
    /// How many numbers each of those lines has.
    std::array<std::size_t, 4> counts;
    bool is_float;
    /// Bytes after the header line.
    std::size_t size;
};

/// Time, mass, position and velocity.
inline constexpr block_layout state_block{"tmpv", "tmrv", {1, 1, 3, 3}, false, 64};
/// Temperature and luminosity.
inline constexpr block_layout light_block{"TL", "TL", {1, 1}, true, 8};
/// The state, with all but the time in single precision.
inline constexpr block_layout short_state_block{"t64mpv32", "", {}, true, 36};

inline constexpr std::size_t max_block_values = 8;

/// The block whose header line has this key, or null.
const block_layout* find_block(std::string_view key);

/// The bytes that follow a header line. A block that is cut short ends the program.
std::string_view read_block(input& in, const block_layout& layout);

/// Writes the lines that a block's bytes stand for.
void write_block_as_text(output& out, const block_layout& layout, std::string_view bytes,
                         std::string_view indent);

/// Turns each unbroken run of a block's lines into that block.
class block_collector {
public:
    block_collector(const block_layout& collected, output& destination)
        : layout(collected), out(destination)
    {
    }

    /// Whether the line is now dealt with. One that breaks a run first releases what is pending.
    bool absorb(const line& offered);

    /// Writes the lines of an unfinished run as text.
    void flush();

private:
    bool collect(std::string_view numbers);
    void write_block();

    const block_layout& layout;
    output& out;
    std::size_t n_seen = 0;
    std::size_t n_values = 0;
    std::array<double, max_block_values> values{};
};

}  // namespace quillon::stream
