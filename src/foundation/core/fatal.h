// The last resorts: conditions that the program cannot recover from, and states that valid data
// cannot produce.
#pragma once

#include <cstdint>

namespace tarnwick {

enum FatalError : uint32_t {
  FATAL_OUT_OF_MEMORY = 0xE0000001,
  FATAL_FILE_ERROR = 0xE0000002,
  FATAL_FILE_MISSING = 0xE0000005,
  FATAL_DATA_CORRUPT = 0xE0000006,
};

// The exit status of a process that ends on a fatal error.
inline constexpr int FATAL_EXIT_STATUS = 3;

// Tells the user and ends the process. It may be called on any thread.
using FatalErrorHook = void (*)(FatalError code);

// Null removes the hook.
void SetFatalErrorHook(FatalErrorHook hook);

// Calls the hook. With no hook, or one that returns or fails in turn, prints the code and exits.
[[noreturn]] void RaiseFatalError(FatalError code);

// Raises FATAL_DATA_CORRUPT unless something read from a file is as it must be.
inline void CheckData(bool sound) {
  if (!sound) [[unlikely]]
    RaiseFatalError(FATAL_DATA_CORRUPT);
}

// Marks a state that valid use never reaches. It logs the place; the sanitized build then aborts,
// any other returns and the caller goes on with its default.
void DebugTrap(const char* file = __builtin_FILE(), int line = __builtin_LINE());

// A precondition, checked in the sanitized build only.
#ifdef TARNWICK_SANITIZED
#define TW_ASSERT(condition) ((condition) ? void() : ::tarnwick::DebugTrap())
#else
#define TW_ASSERT(condition) (void)sizeof(!(condition))
#endif

}  // namespace tarnwick
