// Memory from the operating system. It lies below the program's own heap, so nothing here
// allocates from that heap or reports a failure other than by its result.
#pragma once

#include <cstddef>

namespace tarnwick {

// The memory that the heap may plan with; 0 when no limit is known.
size_t OsMemoryLimit();

// Zero-filled pages of their own, or null when refused.
void* OsVirtualAlloc(size_t bytes);
// Releases a block of OsVirtualAlloc whole; `bytes` is the size that was asked for.
bool OsVirtualFree(void* block, size_t bytes);

// A block of the process heap, or null when refused.
void* OsHeapAlloc(size_t bytes);
bool OsHeapFree(void* block);

// Called first when the program's heap is set up and last when it is torn down.
void OsHeapHook();

}  // namespace tarnwick
