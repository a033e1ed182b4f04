/*
 * Writes a text index of the snapshots whose root is named root. write_index() reads line by line:
 * is_log_text() sees each line first and drops Log text, binary blocks are read past, and the rest
 * goes to follow(), which counts open Particles. The scanner keeps depth, start and time between
 * calls, so lines must come in stream order.
 */
#include "stream/scanner.h"

#include <sstream>

#include "stream/blocks.h"

namespace quillon::stream {

bool scanner::is_log_text(const line& next)
{
    const std::string_view content = next.content();
    if (log_title.empty()) {
        if (content == "(Log" || content == "(L") log_title = content.substr(1);
        return false;
    }
    // The empty case is tested first because substr(1) throws on an empty string.
    if (content.empty() || content.substr(1) != log_title) return true;

    // Chapters within a Log open and close in the first column; only its own end may be indented.
    if (next.whole.starts_with('(')) {
        ++nested_logs;
    } else if (nested_logs > 0) {
        if (next.whole.starts_with(')')) --nested_logs;
    } else if (content.starts_with(')')) {
        log_title.clear();
    }
    return !log_title.empty();
}

std::optional<std::string> scanner::follow(const line& next, byte_offset start, byte_offset end)
{
    if (closes_particle(next)) return close_particle(end);

    if (opens_particle(next)) {
        if (open_particles++ == 0) snapshot_start = start;
    } else if (next.value && next.key == "system_time") {
        std::string_view number = *next.value;
        time = take_number(number).value_or(0);
    } else if (next.value && next.key == "name" && open_particles == 1) {
        is_named_root = next.value->starts_with("root");
    }
    return std::nullopt;
}

std::optional<std::string> scanner::close_particle(byte_offset end)
{
    // The count is unsigned, so a stray end at depth 0 must not lower it.
    if (open_particles > 0) --open_particles;
    if (open_particles > 0 || !is_named_root) return std::nullopt;

    std::ostringstream entry;
    entry << time << ' ' << snapshot_start << ' ' << end << '\n';
    is_named_root = false;
    time = 0;
    return entry.str();
}

void write_index(input& in, output& out)
{
    scanner snapshots;
    while (const auto text = in.read_line()) {
        const line next(*text);
        if (snapshots.is_log_text(next)) continue;

        // The line has been read, so this is its end. Less its length it is its start: 120 after a
        // line of 3 bytes gives 117.
        const byte_offset end = in.offset();
        if (const block_layout* const block = find_block(next.key)) {
            read_block(in, *block);
        } else if (const auto entry = snapshots.follow(next, end - std::ssize(*text), end)) {
            out.write(*entry);
            out.flush();
        }
    }
    out.flush();
}

}  // namespace quillon::stream
