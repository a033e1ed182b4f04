// stream_pack: copy a stream of snapshots to standard output in its compact form, in which the
// lines t, m, r, v of a particle, and its lines T, L, are binary blocks. Other programs read such
// a stream only after -a has turned it back into text. Times, masses, positions and velocities
// keep every bit; T and L are kept in single precision.
//
// For each snapshot whose root has a name that starts with root, and for no other, a line on the
// error stream gives its time and the byte offsets of its start and its end in the output. The
// generators leave the root without a name; the example gives it one.
//
// Usage:    stream_pack [-a] [file]
//
// Options:  -a    write indented text instead
//           file  to read [standard input]
//
// It has no help of its own: with no file and a terminal on standard input, or with a first
// argument that starts with - but not with -a, it prints its usage and ends with status 1.
//
// Example:  gen_plummer -n 10 -s 1 | sed '1a name = root' | hermite_run -t 1 -D 0.5 |
//           stream_pack > run.rova && stream_pack -a run.rova

#include "stream/command_line.h"
#include "stream/converter.h"

using namespace quillon::stream;

constexpr std::string_view usage = R"([-a] [file.rova] > outfile.rova
Converts an ASCII rova (tdyn) output stream to binary (tmpv, TL) form.
With -a option, converts to (indented) ASCII form instead.
In any case, for each root-level synchronizing snapshot, reports (to stderr)
the time, and starting and ending byte offsets in the output stream,
for easy indexing.)";

int main(int argc, char** argv)
{
    command_line arguments(argc, argv, usage);
    const stream_form form = arguments.take_flag("-a") ? stream_form::text : stream_form::packed;
    arguments.open_input();

    input in;
    output out;
    convert_stream(in, out, form);
}
