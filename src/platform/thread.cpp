/*
 * Runs a function on a POSIX thread and offers timed waits. Start keeps the function and its
 * context in the object and passes the object itself to the new thread, so it must stay alive
 * until Join. Join clears the started mark, which lets the object start another thread.
 */
#include "platform/thread.h"

#include <poll.h>
#include <pthread.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <csignal>
#include <thread>
#include <type_traits>

#include "platform/descriptor.h"

namespace tarnwick {

static_assert(std::is_integral_v<pthread_t> && sizeof(pthread_t) <= sizeof(uintptr_t));

bool OsThread::Start(Body body, void* context) {
  if (started_) return false;
  body_ = body;
  context_ = context;

  // A thread inherits its creator's mask. Requests to quit must wake the user-interface thread.
  sigset_t quit_signals;
  sigset_t previous;
  sigemptyset(&quit_signals);
  sigaddset(&quit_signals, SIGINT);
  sigaddset(&quit_signals, SIGTERM);
  sigaddset(&quit_signals, SIGHUP);
  // Blocked before the thread exists, so that it has no moment in which it could take one of these
  // signals.
  pthread_sigmask(SIG_BLOCK, &quit_signals, &previous);
  pthread_t thread{};
  started_ = pthread_create(&thread, nullptr, &Run, this) == 0;
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  handle_ = thread;
  return started_;
}

void OsThread::Join() {
  if (std::exchange(started_, false)) pthread_join(handle_, nullptr);
}

void* OsThread::Run(void* self) {
  const auto* thread = static_cast<OsThread*>(self);
  thread->body_(thread->context_);
  return nullptr;
}

void OsSleep(uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

bool OsWaitForEvent(OsEventHandle event, uint32_t milliseconds) {
  using std::chrono::steady_clock;
  if (event < 0) return false;
  const auto deadline = steady_clock::now() + std::chrono::milliseconds(milliseconds);
  pollfd watch{event, POLLIN, 0};
  const int ready = RetryInterrupted([&] {
    // Worked out afresh for each poll, so a repeat waits only for the rest. Rounding up turns 0.4
    // ms into 1, not 0, and the clamp turns a passed deadline into 0, as a negative timeout would
    // wait for ever.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - steady_clock::now());
    return poll(&watch, 1, static_cast<int>(std::clamp<int64_t>(left.count(), 0, INT_MAX)));
  });
  return ready > 0 && (watch.revents & POLLIN);
}

}  // namespace tarnwick
