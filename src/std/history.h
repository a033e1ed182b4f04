#pragma once

#include <string>

#include "std/help.h"

namespace quillon {

/// When, by whom and how the program was run: two lines, without a final newline.
std::string history_line(argument_list arguments);

}  // namespace quillon
