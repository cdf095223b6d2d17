// Mutual exclusion between threads. A lock is re-entrant for the thread that holds it.
#pragma once

namespace tarnwick {

struct OsLockData;
using OsLockHandle = OsLockData*;

// Null when there is no memory for it.
OsLockHandle OsCreateLock();
bool OsDestroyLock(OsLockHandle lock);
void OsLock(OsLockHandle lock);
void OsUnlock(OsLockHandle lock);

// Holds a lock until the end of the scope.
class ScopedLock {
 public:
  explicit ScopedLock(OsLockHandle lock) : lock_(lock) { OsLock(lock_); }
  ~ScopedLock() { OsUnlock(lock_); }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;

 private:
  OsLockHandle lock_;
};

}  // namespace tarnwick
