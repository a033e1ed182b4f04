//// gen_pythagorean: write to standard output the Pythagorean three-body problem: masses 3, 4 and 5
//// at rest at the corners of a triangle with sides 3, 4 and 5, in the centre-of-mass frame.
//// The root's mass is 1, not 12.
////
//// Options:  -i       number the bodies 1, 2 and 3 [off]
////           -c text  add a comment to the snapshot
////
//// Example:  gen_pythagorean -i

#include "node/dyn/models/simple_models.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    bool numbered = false;
    program self(argc, argv, "c:i");
    while (const auto option = self.next_option())
        if (option == 'i') numbered = true;

    const tree<dyn> root = make_pythagorean(numbered);
    self.annotate(*root);
    return self.finish_with(*root);
}
