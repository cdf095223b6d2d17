// Keeps a program to one instance per user and display.
#pragma once

#include <string>

namespace tarnwick {

// The lock ends with this object or with the process, however that ends.
class OsInstanceLock {
 public:
  OsInstanceLock() = default;
  OsInstanceLock(const OsInstanceLock&) = delete;
  OsInstanceLock& operator=(const OsInstanceLock&) = delete;
  ~OsInstanceLock();

  // False when another instance on this screen (see OsScreenName) holds the lock of this name; that
  // instance is then asked to come to the front. Without a screen, and where no lock can be made at
  // all, the result is true, so that the program still runs. Needs no heap.
  bool Acquire(const char* name, const std::string& screen);

  // True, once, when a later start has asked this instance to come to the front. Does not wait.
  bool TakeActivationRequest();

  // Lets later starts on this screen take the lock.
  void Release();

 private:
  int pipe_ = -1;
};

}  // namespace tarnwick
