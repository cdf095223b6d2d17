// The lock is a flock on the folder's own descriptor. The system's list of locks names the process
// that holds one, and that process's environment names its display.
#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/descriptor.h"
#include "platform/screen_name.h"
#include "platform/system_path.h"

namespace tarnwick {
namespace {

// A line of /proc/locks reads "1: FLOCK  ADVISORY  WRITE 4711 fe:01:1234 0 EOF": the holder, then
// the device's major and minor number in hexadecimal and the inode. A process that waits for a
// lock has "->" after the first field, which shifts the others.
std::optional<pid_t> FlockHolder(dev_t device, ino_t inode) {
  std::ifstream locks("/proc/locks");
  for (std::string line; std::getline(locks, line);) {
    std::istringstream fields(line);
    std::string number, kind, mode, access;
    long holder = 0;
    unsigned long major_number = 0, minor_number = 0, inode_number = 0;
    char colon = 0, other_colon = 0;
    fields >> number >> kind >> mode >> access >> holder >> std::hex >> major_number >> colon >>
        minor_number >> other_colon >> std::dec >> inode_number;
    if (fields && kind == "FLOCK" && colon == ':' && other_colon == ':' &&
        major_number == major(device) && minor_number == minor(device) && inode_number == inode &&
        holder > 0) {
      return static_cast<pid_t>(holder);
    }
  }
  return std::nullopt;
}

// Readable only for the process's own user.
std::optional<std::string> ScreenOfProcess(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
  if (!file) return std::nullopt;
  const std::string environment{std::istreambuf_iterator<char>(file), {}};
  std::optional<std::string> x_display, wayland_display;
  for (size_t start = 0; start < environment.size();) {
    size_t end = environment.find('\0', start);
    if (end == std::string::npos) end = environment.size();
    const std::string_view variable(environment.data() + start, end - start);
    for (auto [name, value] :
         {std::pair{"DISPLAY=", &x_display}, std::pair{"WAYLAND_DISPLAY=", &wayland_display}}) {
      if (variable.starts_with(name)) *value = variable.substr(std::string_view(name).size());
    }
    start = end + 1;
  }
  const std::string screen = ScreenNamedBy(x_display ? x_display->c_str() : nullptr,
                                           wayland_display ? wayland_display->c_str() : nullptr);
  if (screen.empty()) return std::nullopt;
  return screen;
}

}  // namespace

OsFolderLock::~OsFolderLock() { Release(); }

bool OsFolderLock::Acquire(const String& folder) {
  Release();
  Descriptor handle(open(ToSystemPath(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  struct stat status;
  if (!handle.IsOpen() || fstat(handle.Get(), &status) != 0) return true;
  device_ = status.st_dev;
  inode_ = status.st_ino;
  if (!handle.Claim()) return false;
  folder_ = handle.Release();
  return true;
}

std::optional<std::string> OsFolderLock::HolderScreen() const {
  const std::optional<pid_t> holder = FlockHolder(device_, inode_);
  return holder ? ScreenOfProcess(*holder) : std::nullopt;
}

void OsFolderLock::Release() {
  if (folder_ >= 0) close(std::exchange(folder_, -1));
}

}  // namespace tarnwick
