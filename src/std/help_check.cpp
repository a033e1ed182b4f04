//// help_check: test the help system. It does nothing unless it is asked for help,
//// which goes to the error stream.
////
//// Options:  -help   print these lines
////           -HELP   print the second level too
////
//// Example:  help_check -HELP

//++ This line belongs to the second level.

#include "std/program_frame.h"

using namespace quillon;

int main(int argc, char** argv)
{
    const program_frame self(argc, argv);
    return self.finish();
}
