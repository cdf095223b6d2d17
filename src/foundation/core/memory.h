// The program's one heap. All its objects, texts and buffers come from here, and it is safe to use
// from any thread. The sanitized build passes the requests to malloc, where the sanitizers see
// them.
#pragma once

#include <cstddef>

namespace tarnwick {

// The first and the last call of a program. Nothing allocates before the first, so static objects
// must start out empty. Blocks freed after the last are left to the end of the process.
void HeapStartup();
void HeapShutdown();

// A block aligned to 8 bytes. Never null: a refusal raises FATAL_OUT_OF_MEMORY.
void* MemAlloc(size_t bytes);
// Accepts null.
void MemFree(void* block);

struct HeapStatistics {
  size_t bytes_in_use = 0;  // the sum of the live requests
  size_t peak_bytes = 0;
  size_t system_bytes = 0;  // held from the operating system
};

HeapStatistics GetHeapStatistics();

}  // namespace tarnwick
