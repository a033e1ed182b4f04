/*
 * Prints a total that the caller has already summed.
 */
#include "node/dyn/analysis/encounters.h"

#include <iostream>

namespace quillon {

void print_total_encounter_rate(real rate)
{
    std::cerr << "     Total encounter rate = " << rate << " [per Myr]\n";
}

}  // namespace quillon
