/*
 * Keeps one list of paths for the whole process, behind a mutex: work notes and forgets its paths
 * there, and the deletion empties it.
 */
#include "platform/leftovers.h"

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "platform/system_path.h"

namespace tarnwick {
namespace {

std::mutex leftovers_mutex;
// System paths, in the order they were noted. Outside the heap, which may be what has failed.
std::vector<std::string>& Leftovers() {
  static std::vector<std::string> leftovers;
  return leftovers;
}

}  // namespace

void OsNoteLeftover(const String& path) {
  std::string system_path = ToSystemPath(path);
  const std::lock_guard lock(leftovers_mutex);
  Leftovers().push_back(std::move(system_path));
}

void OsForgetLeftover(const String& path) {
  const std::string system_path = ToSystemPath(path);
  const std::lock_guard lock(leftovers_mutex);
  std::vector<std::string>& leftovers = Leftovers();
  // Searched from the end, so a path noted twice loses only its later note. base() points one
  // element further on, hence the std::next.
  const auto noted = std::find(leftovers.rbegin(), leftovers.rend(), system_path);
  if (noted != leftovers.rend()) leftovers.erase(std::next(noted).base());
}

void OsDeleteLeftovers() {
  const std::lock_guard lock(leftovers_mutex);
  std::vector<std::string>& leftovers = Leftovers();
  // Backwards, so that files noted after their folder are gone before std::remove reaches it; it
  // fails on a folder with contents.
  for (auto path = leftovers.rbegin(); path != leftovers.rend(); ++path) {
    std::remove(path->c_str());
  }
  leftovers.clear();
}

}  // namespace tarnwick
