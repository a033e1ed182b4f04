/*
 * Ends the program when a constant lookup fails, with a message naming the lookup, the family and
 * the index.
 */
#include "physics/constants.h"

#include "std/errors.h"
#include "std/text.h"

namespace quillon {

void refuse_constant(std::string_view lookup, std::string_view family, int index)
{
    exit_with_message(concat("\nNo recognized option in stellar_evolution_constants::", lookup, '(',
                             family, ' ', index, ')'));
}

}  // namespace quillon
