//// import_columns: turn the table on standard input into a snapshot on standard output, or the
//// reverse. The table holds, separated by any white space: the number of particles n, the number
//// of dimensions (three are read, whatever it says), the time, n masses, n positions and n
//// velocities. Its first three numbers are repeated on the error stream.
////
//// Options:  -i  number the particles from 1, and the root 0 [off]
////           -w  read a snapshot, and write the table of its leaves; the components of
////               binaries are placed relative to the root [off]
////
//// Example:  echo 2 3 0  0.5 0.5  -1 0 0 1 0 0  0 -0.3 0 0 0.3 0 | import_columns -i

#include "node/dyn/models/tables.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    bool numbered = false;
    bool write_table = false;

    program self(argc, argv, "iw", {.help_after_usage = false});
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'i': numbered = true; break;
        case 'w': write_table = true; break;
        }
    }
    if (write_table) {
        write_columns(std::cout, *self.require_snapshot<dyn>());
        return self.finish();
    }
    const tree<dyn> root = read_columns(std::cin, numbered);
    self.annotate(*root);
    return self.finish_with(*root);
}
