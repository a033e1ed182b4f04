#pragma once

#include <cstddef>

// What the vector kernels share. A kernel keeps `lanes` partial sums whatever the width of the
// processor's vectors, and adds them up in order, so every instruction set gives the same bits.

namespace quillon {

inline constexpr std::size_t lanes = 8;

/// The smallest whole number of lanes that holds n items.
constexpr std::size_t padded_to_lanes(std::size_t n)
{
    return (n + lanes - 1) / lanes * lanes;
}

}  // namespace quillon

/// Marks a kernel: it is compiled for each instruction set, and the widest that the processor has
/// is chosen when the program starts. Defining QUILLON_VECTOR_TARGET as "sse2", "avx2" or "avx512f"
/// (the CMake setting of that name does so) builds that one alone, so that they can be compared.
#if !defined(__x86_64__)
#define QUILLON_VECTOR_KERNEL
#elif defined(QUILLON_VECTOR_TARGET)
#define QUILLON_VECTOR_KERNEL __attribute__((target(QUILLON_VECTOR_TARGET)))
#else
#define QUILLON_VECTOR_KERNEL __attribute__((target_clones("avx512f", "avx2", "default")))
#endif
