#include "platform/base/os_memory.h"

#include <sys/mman.h>

#include <cstdlib>

namespace tarnwick {

size_t OsMemoryLimit() { return 0; }

void* OsVirtualAlloc(size_t bytes) {
  void* block = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  return block == MAP_FAILED ? nullptr : block;
}

bool OsVirtualFree(void* block, size_t bytes) { return munmap(block, bytes) == 0; }

void* OsHeapAlloc(size_t bytes) { return std::malloc(bytes); }

bool OsHeapFree(void* block) {
  std::free(block);
  return true;
}

void OsHeapHook() {}  // Linux needs no preparation.

}  // namespace tarnwick
