#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace quillon {

/// Each target defines this. It must return: no crash, no hang and no sanitizer report.
void fuzz(const std::string& input);

/// Thrown, in fuzz targets only, where a program would end.
struct program_ended {};

/// Runs the work and tells whether it got to its end. Refusing an input is no fault.
template <class Work>
bool attempt(Work work)
{
    try {
        work();
        return true;
    } catch (const program_ended&) {
        return false;
    }
}

/// Stops the fuzzer, which keeps the input.
void require(bool holds, const char* promise);

}  // namespace quillon
