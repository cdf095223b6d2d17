// Threads and waiting. Locks are in platform/base.
#pragma once

#include <cstdint>

namespace tarnwick {

// A worker thread. One thread, its owner, starts and joins it.
class OsThread {
 public:
  using Body = void (*)(void* context);

  OsThread() = default;
  OsThread(const OsThread&) = delete;
  OsThread& operator=(const OsThread&) = delete;
  ~OsThread() { Join(); }

  // Runs `body(context)` on a new thread, which is deaf to SIGINT, SIGTERM and SIGHUP. False when
  // the system refuses or an earlier thread has not been joined.
  bool Start(Body body, void* context);

  // Waits until the body has returned. Does nothing when no thread was started.
  void Join();

 private:
  static void* Run(void* self);

  Body body_ = nullptr;
  void* context_ = nullptr;
  uintptr_t handle_ = 0;
  bool started_ = false;
};

// Suspends the calling thread for a real time, whatever clock a test has installed.
void OsSleep(uint32_t milliseconds);

// An event that a library hands out: a file descriptor that becomes readable when it is signalled.
using OsEventHandle = int;

// True when the event is signalled before the time is up. The event stays signalled.
bool OsWaitForEvent(OsEventHandle event, uint32_t milliseconds);

}  // namespace tarnwick
