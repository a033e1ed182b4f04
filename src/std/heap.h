#pragma once

namespace quillon {

/// Once the heap is large, has it grow in big steps and in huge pages. A big tree is many small
/// allocations, and touching their memory page by page can cost as much as reading the snapshot.
/// It is only advice to the system, and cheap enough to give with every allocation.
void advise_huge_heap_pages();

}  // namespace quillon
