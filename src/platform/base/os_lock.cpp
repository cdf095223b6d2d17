#include "platform/base/os_lock.h"

#include <pthread.h>

#include "platform/base/os_memory.h"

namespace tarnwick {

struct OsLockData {
  pthread_mutex_t mutex;
};

OsLockHandle OsCreateLock() {
  auto* lock = static_cast<OsLockData*>(OsHeapAlloc(sizeof(OsLockData)));
  if (!lock) return nullptr;
  pthread_mutexattr_t attributes;
  pthread_mutexattr_init(&attributes);
  pthread_mutexattr_settype(&attributes, PTHREAD_MUTEX_RECURSIVE);
  pthread_mutex_init(&lock->mutex, &attributes);
  pthread_mutexattr_destroy(&attributes);
  return lock;
}

bool OsDestroyLock(OsLockHandle lock) {
  pthread_mutex_destroy(&lock->mutex);
  return OsHeapFree(lock);
}

void OsLock(OsLockHandle lock) { pthread_mutex_lock(&lock->mutex); }

void OsUnlock(OsLockHandle lock) { pthread_mutex_unlock(&lock->mutex); }

}  // namespace tarnwick
