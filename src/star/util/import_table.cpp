//// import_table: turn a table with one row for each particle into a snapshot on standard output. A
//// row holds an index (optional), the mass, x, y, z, vx, vy and vz, in N-body units and separated
//// by any white space. Declare the columns in that order, as -m -r -v or -i -m -r -v; no other
//// order is supported.
////
//// Options:  -i         a column of indices [none: the rows are numbered from 1]
////           -m         a column of masses
////           -r         three columns of positions
////           -v         three columns of velocities
////           -n number  of rows [the first number of the table]
////           -F file    read the table from this file [standard input]
////
//// Example:  echo 2  1 -1 0 0 0 -0.4 0  2 0.5 0 0 0 0.2 0 | import_table -m -r -v

#include <fstream>
#include <string>

#include "node/dyn/models/tables.h"
#include "node/program.h"
#include "std/text.h"

using namespace quillon;

int main(int argc, char** argv)
{
    column_order order;
    int declared = 0;
    int rows = 0;
    std::optional<std::string> file_name;

    program self(argc, argv, "F:imrvn:");
    while (const auto option = self.next_option()) {
        switch (option.letter) {
        case 'i': order.i_flag = declared++; break;
        case 'm': order.m_flag = declared++; break;
        case 'r': order.r_flag = declared++; break;
        case 'v': order.v_flag = declared++; break;
        case 'n': rows = option.as_int(); break;
        case 'F': file_name = option.as_text(); break;
        }
    }
    std::cerr << "Selected order: \norder = " << declared << ",  " << order << '\n';

    std::ifstream file;
    if (file_name) {
        file.open(*file_name);
        if (!file) fatal_error(concat("couldn't create file ", *file_name));
        std::cerr << "Reading input from file " << *file_name << '\n';
    }
    const tree<dyn> root = read_particle_table(file_name ? file : std::cin, rows, order);
    self.annotate(*root);
    return self.finish_with(*root);
}
