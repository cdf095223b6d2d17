// Keeps a folder to one running program, whatever display or user that program has.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

#include "foundation/core/string.h"

namespace tarnwick {

// A lock on the folder itself, so that taking it, holding it or being refused it changes nothing
// in the folder. It ends with this object or with the process, however that ends; programs that
// this one starts do not inherit it.
class OsFolderLock {
 public:
  OsFolderLock() = default;
  OsFolderLock(const OsFolderLock&) = delete;
  OsFolderLock& operator=(const OsFolderLock&) = delete;
  ~OsFolderLock();

  // False when another process holds the lock of this folder. Where no lock can be taken at all (a
  // folder that cannot be read, a volume without locks) the result is true, so that the program
  // still runs.
  bool Acquire(const String& folder);

  // After a refused Acquire: the screen of the process that holds the lock, named as OsScreenName
  // names its own. Nothing where that cannot be told: the holder belongs to another user, names no
  // display (a text console) or has ended meanwhile.
  std::optional<std::string> HolderScreen() const;

 private:
  void Release();

  int folder_ = -1;
  // Of the folder last asked for, by which the system's list of locks names it.
  dev_t device_ = 0;
  ino_t inode_ = 0;
};

}  // namespace tarnwick
