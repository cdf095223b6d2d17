#include "foundation/core/fatal.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace tarnwick {
namespace {

std::atomic<FatalErrorHook> fatal_error_hook = nullptr;
thread_local bool inside_hook = false;

}  // namespace

void SetFatalErrorHook(FatalErrorHook hook) {
  fatal_error_hook = hook;
  inside_hook = false;
}

void RaiseFatalError(FatalError code) {
  const FatalErrorHook hook = fatal_error_hook;
  if (hook && !std::exchange(inside_hook, true)) hook(code);
  std::fprintf(stderr, "Fatal error 0x%08X\n", code);
  // Not exit(): static destructors would run on the very state that has just failed.
  std::_Exit(FATAL_EXIT_STATUS);
}

void DebugTrap(const char* file, int line) {
  std::fprintf(stderr, "%s:%d: unexpected state\n", file, line);
#ifdef TARNWICK_SANITIZED
  std::abort();
#endif
}

}  // namespace tarnwick
