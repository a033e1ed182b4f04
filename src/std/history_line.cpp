//// history_line: write to standard output the history line that a filter would
//// add to a snapshot: the date, the user and the command line.
////
//// Options:  none; any arguments appear in the line
////
//// Example:  history_line first "and second"

#include "std/history.h"
#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    const program_frame self(argc, argv);
    std::cout << history_line(self.arguments()) << '\n';
    return self.finish();
}
