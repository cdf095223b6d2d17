// This process, its environment and the programs it starts.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "foundation/containers/array.h"
#include "foundation/core/string.h"

namespace tarnwick {

// Starts a program without a shell and, with `wait`, returns when it has ended. Each argument stays
// one argument whatever it holds: one that begins with a drive and a backslash is handed over as
// the system's path, any other as UTF-8 text. False when the program could not be started, and with
// `wait` also when it did not end with status 0.
bool OsRunProgram(const String& program, const CStringArray& arguments, bool wait);

// Runs `work` in a copy of this process and tells whether it returned true there. False when it
// returned false, raised FATAL_DATA_CORRUPT or crashed there (a bad address, an abort, an
// arithmetic fault). Nothing when that cannot be told: this process has another thread, or the
// copy could not be made, ran out of memory or files, raised another fatal error or was stopped by
// another signal. Whatever it changed or printed is lost with the copy. Meant for reading data
// that may be damaged, whose checks end the process. The copy has only the calling thread and no
// open file beyond the standard ones, so `work` must keep to memory.
std::optional<bool> OsRunIsolated(const std::function<bool()>& work);
// For a test whose threads take strict turns, each waiting without holding anything while another
// runs: OsRunIsolated leaves out of its count the threads noted here. `change` is +1 once such a
// thread runs, -1 once it has ended.
void OsNoteTurnTakingThreads(int change);

// The files that this process has open, and how many it may have open at once. limit - open more
// can be opened.
struct OsOpenFiles {
  int64_t open = 0;   // of those numbered below the limit, which alone take room
  int64_t limit = 0;  // INT64_MAX for no limit
};
// Nothing when the system does not tell.
std::optional<OsOpenFiles> OsCountOpenFiles();

// The full path of the running program file.
String OsGetExePath();
// Lets a test stand a system path in for it; the text must stay alive. Null brings back the real
// one.
void OsSetExePath(const char* system_path);

// Ends the process at once: no destructor runs.
[[noreturn]] void OsExit(int code);

// Keeps a handheld from falling asleep during navigation. A desktop needs nothing.
inline bool OsKeepAlive() { return true; }

// The value of an environment variable, as text or as a program path; nothing when unset or empty.
std::optional<String> OsGetEnvironment(const char* name);
std::optional<String> OsGetEnvironmentPath(const char* name);
// The same in the system's own bytes, or null. Needs no heap.
const char* OsGetRawEnvironment(const char* name);

inline String ProgramFilePath() { return OsGetExePath(); }

inline bool RunProgram(const String& program, const CStringArray& arguments, bool wait) {
  return OsRunProgram(program, arguments, wait);
}

}  // namespace tarnwick
