/*
 * Watches the program break and, once the heap has grown enough, tunes it with mallopt and
 * madvise.
 */
#include "std/heap.h"

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace quillon {

void advise_huge_heap_pages()
{
#if defined(M_TOP_PAD) && defined(MADV_HUGEPAGE)
    constexpr int large_heap = 4 << 20, growth_step = 32 << 20;
    static char* const start = static_cast<char*>(sbrk(0));
    static char* advised_end = start;

    char* const end = static_cast<char*>(sbrk(0));
    // Skips the system calls below unless the break has moved since the last advice.
    if (end == advised_end || end - start < large_heap) return;
    advised_end = end;

    mallopt(M_TOP_PAD, growth_step);
    // madvise needs a page-aligned address: with 4096-byte pages, 0x5010 becomes 0x5000.
    char* const first_page = start - reinterpret_cast<std::uintptr_t>(start) % getpagesize();
    madvise(first_page, end - first_page, MADV_HUGEPAGE);
#endif
}

}  // namespace quillon
