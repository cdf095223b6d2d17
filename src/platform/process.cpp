#include "platform/process.h"

#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "foundation/core/code_page.h"
#include "foundation/core/fatal.h"
#include "platform/descriptor.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

const char* exe_path_stand_in = nullptr;
std::atomic<int> turn_taking_threads = 0;

std::string SystemArgument(const String& argument) {
  const bool is_path = StartsWithDrive(argument.View()) && argument[2] == '\\';
  return is_path ? ToSystemPath(argument) : ToNativeText(argument);
}

std::optional<pid_t> Spawn(const String& program, const CStringArray& arguments) {
  std::string texts = ToSystemPath(program) + '\0';
  for (const String& argument : arguments) texts += SystemArgument(argument) + '\0';
  CVector<char*> list;
  for (size_t start = 0; start < texts.size(); start += std::strlen(&texts[start]) + 1) {
    list.Append(&texts[start]);
  }
  list.Append(nullptr);

  pid_t child = 0;
  if (posix_spawnp(&child, list[0], nullptr, nullptr, list.Data(), environ) != 0) {
    return std::nullopt;
  }
  return child;
}

// True when the child ended by itself with status 0.
bool WaitFor(pid_t child) {
  int status = 0;
  return RetryInterrupted([&] { return waitpid(child, &status, 0); }) == child &&
         WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A child that nobody waits for would stay in the process table.
void WaitInBackground(pid_t child) {
  const auto wait = [](void* id) -> void* {
    WaitFor(static_cast<pid_t>(reinterpret_cast<intptr_t>(id)));
    return nullptr;
  };
  pthread_t thread;
  if (pthread_create(&thread, nullptr, wait, reinterpret_cast<void*>(intptr_t{child})) == 0) {
    pthread_detach(thread);
  }
}

// How a copy of OsRunIsolated ends when its work returned false, or raised FATAL_DATA_CORRUPT. Any
// other fatal error ends it with FATAL_EXIT_STATUS.
constexpr int WORK_REFUSED_STATUS = 1;
constexpr int DATA_CORRUPT_STATUS = 4;
static_assert(FATAL_EXIT_STATUS != WORK_REFUSED_STATUS && FATAL_EXIT_STATUS != DATA_CORRUPT_STATUS);

// The threads of this process; nothing when the system does not tell.
std::optional<int> ThreadCount() {
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return std::nullopt;
  int count = 0;
  while (const dirent* entry = readdir(tasks)) count += entry->d_name[0] != '.';
  closedir(tasks);
  return count;
}

// Whether a copy that ended so could not do its work: it found the data damaged, or crashed on it.
// Running out of memory or files, and being stopped from outside, say nothing of the data.
std::optional<bool> IsolatedResult(int status) {
  if (WIFEXITED(status)) {
    switch (WEXITSTATUS(status)) {
      case 0: return true;
      case WORK_REFUSED_STATUS:
      case DATA_CORRUPT_STATUS: return false;
    }
    return std::nullopt;
  }
  if (WIFSIGNALED(status)) {
    switch (WTERMSIG(status)) {
      case SIGSEGV:
      case SIGBUS:
      case SIGABRT:
      case SIGFPE: return false;
    }
  }
  return std::nullopt;
}

}  // namespace

bool OsRunProgram(const String& program, const CStringArray& arguments, bool wait) {
  const std::optional<pid_t> child = Spawn(program, arguments);
  if (!child) return false;
  if (wait) return WaitFor(*child);
  WaitInBackground(*child);
  return true;
}

std::optional<bool> OsRunIsolated(const std::function<bool()>& work) {
  // A copy has only the calling thread: what another one held, a lock of the heap for one, would
  // stay held there for ever.
  const std::optional<int> threads = ThreadCount();
  if (!threads || *threads > 1 + turn_taking_threads) return std::nullopt;
  const pid_t parent = getpid();
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child < 0) return std::nullopt;
  if (child == 0) {
    // A copy that outlived us could hold up the next start.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent) _exit(1);
    // The copy tells the user nothing, and holds no file, nor so any lock, of ours.
    const int nowhere = open("/dev/null", O_RDWR | O_CLOEXEC);
    dup2(nowhere, STDOUT_FILENO);
    dup2(nowhere, STDERR_FILENO);
    close_range(STDERR_FILENO + 1, ~0U, 0);
    // Damage is told apart from the other fatal errors, after which RaiseFatalError ends the copy.
    SetFatalErrorHook([](FatalError code) {
      if (code == FATAL_DATA_CORRUPT) _exit(DATA_CORRUPT_STATUS);
    });
    _exit(work() ? 0 : WORK_REFUSED_STATUS);
  }
  int status = 0;
  if (RetryInterrupted([&] { return waitpid(child, &status, 0); }) != child) return std::nullopt;
  return IsolatedResult(status);
}

std::optional<OsOpenFiles> OsCountOpenFiles() {
  rlimit limit;
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return std::nullopt;
  OsOpenFiles files;
  files.limit = limit.rlim_cur == RLIM_INFINITY || limit.rlim_cur > INT64_MAX
                    ? INT64_MAX
                    : static_cast<int64_t>(limit.rlim_cur);
  DIR* listing = opendir("/proc/self/fd");
  // Refused for want of a free number: every one below the limit is taken.
  if (!listing && errno == EMFILE) {
    files.open = files.limit;
    return files;
  }
  if (!listing) return std::nullopt;
  // A new file takes the lowest free number, so one numbered above the limit, which a lowered
  // limit leaves open, takes no room.
  while (const dirent* entry = readdir(listing)) {
    char* end = nullptr;
    const long number = std::strtol(entry->d_name, &end, 10);
    files.open +=
        entry->d_name[0] != '.' && *end == '\0' && number != dirfd(listing) && number < files.limit;
  }
  closedir(listing);
  return files;
}

void OsNoteTurnTakingThreads(int change) { turn_taking_threads += change; }

void OsSetExePath(const char* system_path) { exe_path_stand_in = system_path; }

String OsGetExePath() {
  if (exe_path_stand_in) return FromSystemPath(exe_path_stand_in);
  char path[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  return length > 0 ? FromSystemPath({path, static_cast<size_t>(length)}) : String();
}

void OsExit(int code) {
  std::fflush(nullptr);
  std::_Exit(code);
}

const char* OsGetRawEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::optional<String> OsGetEnvironment(const char* name) {
  const char* value = OsGetRawEnvironment(name);
  return value ? std::optional(FromNativeText(value)) : std::nullopt;
}

std::optional<String> OsGetEnvironmentPath(const char* name) {
  const char* value = OsGetRawEnvironment(name);
  return value ? std::optional(FromSystemPath(value)) : std::nullopt;
}

}  // namespace tarnwick
