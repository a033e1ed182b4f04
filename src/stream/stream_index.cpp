// stream_index: write to standard output the index of a stream of snapshots, as text or packed
// by stream_pack. For each snapshot whose root has a name that starts with root, and for no
// other, a line gives its time and the byte offsets of its start and its end in the input. The
// generators leave the root without a name; the example gives it one.
//
// Usage:    stream_index [file]
//
// Options:  file  to read, which a first line "# file" then names [standard input]
//
// It has no help of its own: with no file and a terminal on standard input, or with a first
// argument that starts with - but not with -a, it prints its usage and ends with status 1.
//
// Example:  gen_plummer -n 10 -s 1 | sed '1a name = root' | hermite_run -t 1 -D 0.5 |
//           stream_index

#include "stream/command_line.h"
#include "stream/scanner.h"

using namespace quillon::stream;

constexpr std::string_view usage = R"([file.rova] > indexfile
Scans an ASCII or binary rova file and emits an index listing
time, and starting and ending byte offsets for its synchronizing snapshot.)";

int main(int argc, char** argv)
{
    const command_line arguments(argc, argv, usage);
    input in;
    output out;
    if (const auto path = arguments.open_input()) out.write("# ", *path, '\n');
    write_index(in, out);
}
