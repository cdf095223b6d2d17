// The lock is a flock on a named pipe, so the same file carries the requests of later starts.
#include "platform/instance_lock.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>

#include "platform/descriptor.h"
#include "platform/process.h"

namespace tarnwick {
namespace {

std::string PipePath(const char* name, std::string screen) {
  std::replace(screen.begin(), screen.end(), '/', '_');
  const char* folder = OsGetRawEnvironment("XDG_RUNTIME_DIR");
  if (!folder || access(folder, W_OK) != 0) folder = "/tmp";
  return std::string(folder) + "/" + name + "-" + std::to_string(geteuid()) + "-" + screen;
}

// In a shared folder somebody else may have put something under our name.
bool IsOwnPipe(const Descriptor& file) {
  struct stat status;
  return file.IsOpen() && fstat(file.Get(), &status) == 0 && S_ISFIFO(status.st_mode) &&
         status.st_uid == geteuid();
}

}  // namespace

OsInstanceLock::~OsInstanceLock() { Release(); }

bool OsInstanceLock::Acquire(const char* name, const std::string& screen) {
  Release();
  // Without a screen there is no first window to raise, and this start ends with its message;
  // starts without one, however many, must not take each other for the first.
  if (screen.empty()) return true;
  const std::string path = PipePath(name, screen);
  mkfifo(path.c_str(), S_IRUSR | S_IWUSR);
  Descriptor pipe(open(path.c_str(), O_RDWR | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
  if (!IsOwnPipe(pipe)) return true;
  if (pipe.Claim()) {
    pipe_ = pipe.Release();
    return true;
  }
  // The write fails only when the pipe is full of requests already.
  [[maybe_unused]] const ssize_t written = write(pipe.Get(), "!", 1);
  return false;
}

bool OsInstanceLock::TakeActivationRequest() {
  bool requested = false;
  char requests[64];
  while (pipe_ >= 0 && read(pipe_, requests, sizeof requests) > 0) requested = true;
  return requested;
}

void OsInstanceLock::Release() {
  if (pipe_ >= 0) close(std::exchange(pipe_, -1));
}

}  // namespace tarnwick
