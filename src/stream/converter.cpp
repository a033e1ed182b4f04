/*
 * Rewrites a snapshot stream line by line in packed or text form. A line is tried as log text,
 * then, when packing, as part of a block to collect, then as a block's header; what remains is
 * written and handed to the scanner, which tracks the depth and yields the index line. The scanner
 * is given offsets in the output, so the index describes the copy.
 */
#include "stream/converter.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "stream/blocks.h"
#include "stream/scanner.h"

namespace quillon::stream {

namespace {

using namespace std::string_view_literals;

constexpr std::array chapter_titles{"Dynamics"sv, "Hydro"sv, "Particle"sv, "Star"sv};
// A tab stands for three levels, so depth 4 is a tab and a blank; depths above 6 share the last
// entry.
constexpr std::array indent_by_depth{""sv, " "sv, "  "sv, "\t"sv, "\t "sv, "\t  "sv, "\t\t"sv};

class converter {
public:
    converter(input& source, output& destination, stream_form form)
        : in(source), out(destination), packing(form == stream_form::packed)
    {
    }

    void run()
    {
        while (const auto text = in.read_line()) convert(line(*text));
        // Unfinished runs go into the output's buffer, so the output itself is flushed last.
        states.flush();
        lights.flush();
        out.flush();
    }

private:
    void convert(const line& next);
    void convert_block(const line& header, const block_layout& layout);
    void write_line(const line& next);
    bool write_chapter_line(const line& next);
    void finish_snapshot(const std::optional<std::string>& index_line);

    std::string_view indent(std::size_t depth) const
    {
        return indent_by_depth[packing ? 0 : std::min(depth, indent_by_depth.size() - 1)];
    }

    input& in;
    output& out;
    bool packing;
    scanner snapshots;
    // Both collectors bind to `out`, which must therefore be declared before them.
    block_collector states{state_block, out};
    block_collector lights{light_block, out};
};

void converter::convert(const line& next)
{
    // Tested first, so that a log line such as "t = 1" is not collected into a block.
    if (snapshots.is_log_text(next)) {
        if (next.value)
            write_line(next);
        else
            out.write(next.whole);
        return;
    }

    // A line that neither takes has flushed them both.
    if (packing && (states.absorb(next) || lights.absorb(next))) return;

    if (const block_layout* const block = find_block(next.key)) {
        convert_block(next, *block);
        return;
    }
    const byte_offset start = out.offset();
    write_line(next);
    const auto index_line = snapshots.follow(next, start, out.offset());
    if (closes_particle(next) && snapshots.depth() == 0) finish_snapshot(index_line);
}

void converter::convert_block(const line& header, const block_layout& layout)
{
    if (layout.keys.empty()) {
        // The header's views end with the next read from the input, so it must be written before
        // read_block() runs.
        out.write(header.whole);
        out.write(read_block(in, layout));
    } else if (packing) {
        out.write(layout.name, "=\n", read_block(in, layout));
    } else {
        write_block_as_text(out, layout, read_block(in, layout), indent(snapshots.depth()));
    }
}

void converter::write_line(const line& next)
{
    const std::size_t depth = snapshots.depth();
    // The scanner has not followed this line yet, so a closing line steps back one level to align
    // with its opening line.
    out.write(indent(depth > 0 && closes_particle(next) ? depth - 1 : depth));
    if (next.value)
        out.write(next.key, packing ? "="sv : " = "sv, *next.value);
    else if (!write_chapter_line(next))
        out.write(next.text);
}

/// Writes a chapter line that the output's form spells differently; false for any other line.
bool converter::write_chapter_line(const line& next)
{
    if (!next.text.starts_with('(') && !next.text.starts_with(')')) return false;
    const std::string_view given = next.text.substr(1);
    for (const std::string_view title : chapter_titles) {
        if (!given.starts_with(title.front())) continue;
        // Packing expands exactly "(D" to "(Dynamics"; the text form cuts "(Dynamics" to "(D" and
        // drops whatever follows on that line. The titles differ in their first letter, so a
        // mismatch here settles it.
        if (packing ? given.substr(1) != "\n" : !given.starts_with(title)) return false;
        out.write(next.text.front(), packing ? title : title.substr(0, 1), '\n');
        return true;
    }
    return false;
}

/// The snapshot goes out at once: a later error must not take it along, and whoever reads its index
/// line may seek to it straight away.
void converter::finish_snapshot(const std::optional<std::string>& index_line)
{
    out.flush();
    if (index_line && std::fputs(index_line->c_str(), stderr) == EOF)
        fail("error: cannot write the index");
}

}  // namespace

void convert_stream(input& in, output& out, stream_form form)
{
    converter(in, out, form).run();
}

}  // namespace quillon::stream
