#pragma once

namespace quillon {

/// Returns every class-wide value of the libraries, and the format of the standard streams, to
/// where a program starts. The test program does this before each test.
void return_class_values_to_start();

}  // namespace quillon
