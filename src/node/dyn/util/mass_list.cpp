//// mass_list: list the masses of the top-level nodes of each snapshot on the error stream, in
//// solar masses, lightest first. The snapshot must have a mass scale, such as assign_masses or
//// attach_stars gives it. Arguments are ignored.
////
//// Example:  gen_nodes -n 5 | assign_masses -F Kroupa -l 0.1 -u 20 -s 1 | mass_list

#include "node/dyn/analysis/listings.h"
#include "node/program.h"

using namespace quillon;

int main(int argc, char** argv)
{
    const program self(argc, argv);
    return self.for_each_snapshot<dyn>(list_sorted_masses);
}
