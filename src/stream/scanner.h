#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "stream/io.h"
#include "stream/line.h"

namespace quillon::stream {

/// Follows a stream, line by line, through its Particle and Log chapters and indexes its snapshots.
class scanner {
public:
    /// Whether the line is free text of a Log chapter, and so means nothing whatever it looks like.
    /// Every line must pass through here first.
    bool is_log_text(const line& next);

    /// Takes note of any other line, which lies between the given offsets. Returns the line for the
    /// index, "time start end", if it closes a snapshot whose root is named root.
    std::optional<std::string> follow(const line& next, byte_offset start, byte_offset end);

    /// How many Particle chapters are open.
    std::size_t depth() const { return open_particles; }

private:
    std::optional<std::string> close_particle(byte_offset end);

    /// Empty outside a Log chapter.
    std::string log_title;
    std::size_t nested_logs = 0;

    std::size_t open_particles = 0;
    byte_offset snapshot_start = 0;
    bool is_named_root = false;
    double time = -1;
};

inline bool opens_particle(const line& l)
{
    return l.key.starts_with("(P");
}

inline bool closes_particle(const line& l)
{
    return l.key.starts_with(")P");
}

/// Writes the index of the input's snapshots.
void write_index(input& in, output& out);

}  // namespace quillon::stream
