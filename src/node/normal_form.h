#pragma once

#include "node/node.h"

namespace quillon {

/// Names the node, and each group below it, after its sorted daughters: "((#1,#2),#3)". Trees that
/// differ only in the order of daughters get the same name. Sisters with one name, and a name of
/// more than 1024 characters, are fatal errors.
void assign_normal_form(node& top);

}  // namespace quillon
