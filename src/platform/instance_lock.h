// Keeps a program to one instance per user and display.
#pragma once

namespace tarnwick {

// The lock ends with this object or with the process, however that ends.
class OsInstanceLock {
 public:
  OsInstanceLock() = default;
  OsInstanceLock(const OsInstanceLock&) = delete;
  OsInstanceLock& operator=(const OsInstanceLock&) = delete;
  ~OsInstanceLock();

  // False when another instance holds the lock of this name; that instance is then asked to come to
  // the front. Where no lock can be made at all the result is true, so that the program still runs.
  // Needs no heap.
  bool Acquire(const char* name);

  // True, once, when a later start has asked this instance to come to the front. Does not wait.
  bool TakeActivationRequest();

 private:
  void Release();

  int pipe_ = -1;
};

}  // namespace tarnwick
