//// normal_form: print the structure of each snapshot on the error stream as one line,
//// such as ((#1,#2),#3), which does not depend on the order of the daughters.
//// It is meant for small trees: a line of over 1024 characters is an error.
////
//// Options:  none
////
//// Example:  gen_nodes -n 2 | attach_daughter -i 1 -j 4 | attach_daughter -i 1 -j 3 | normal_form

#include "node/normal_form.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    program self(argc, argv);
    self.read_options();
    return self.for_each_snapshot<node>([](node& root) {
        assign_normal_form(root);
        std::cerr << root.get_name() << '\n';
    });
}
