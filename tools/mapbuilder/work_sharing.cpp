#include "mapbuilder/work_sharing.h"

#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>

#include "foundation/core/memory.h"

namespace tarnwick {
namespace {

class WorkQueue {
 public:
  WorkQueue(size_t count, size_t ahead, const std::function<void(size_t)>& make)
      : count_(count), ahead_(std::max<size_t>(ahead, 1)), make_(make), states_(count) {}

  // On each thread of the queue.
  void Make() {
    for (;;) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [&] { return stopped_ || next_ == count_ || next_ < taken_ + ahead_; });
      if (stopped_ || next_ == count_) return;
      const size_t i = next_++;
      lock.unlock();
      std::exception_ptr error;
      try {
        make_(i);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      states_[i] = {.made = true, .error = error};
      changed_.notify_all();
    }
  }

  // Waits until index i is made, and rethrows what making it threw.
  void AwaitMade(size_t i) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return states_[i].made; });
    if (states_[i].error) std::rethrow_exception(states_[i].error);
  }

  void Taken(size_t i) {
    const std::scoped_lock lock(mutex_);
    taken_ = i + 1;
    changed_.notify_all();
  }

  void Stop() {
    const std::scoped_lock lock(mutex_);
    stopped_ = true;
    changed_.notify_all();
  }

 private:
  struct State {
    bool made = false;
    std::exception_ptr error;
  };

  const size_t count_;
  const size_t ahead_;
  const std::function<void(size_t)>& make_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<State> states_;
  size_t next_ = 0;
  size_t taken_ = 0;
  bool stopped_ = false;
};

void MakeAndTakeInTurn(size_t count, const std::function<void(size_t)>& make,
                       const std::function<void(size_t)>& take) {
  for (size_t i = 0; i < count; ++i) {
    make(i);
    take(i);
  }
}

}  // namespace

int ThreadsFor(const BuildOptions& options) {
  if (options.threads > 0) return options.threads;
  cpu_set_t cores;
  if (sched_getaffinity(0, sizeof cores, &cores) == 0) return std::max(CPU_COUNT(&cores), 1);
  return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U));
}

void ShareWork(int threads, size_t count, size_t ahead, const std::function<void(size_t)>& make,
               const std::function<void(size_t)>& take) {
  if (threads <= 1 || count <= 1) {
    MakeAndTakeInTurn(count, make, take);
    return;
  }
  WorkQueue queue(count, ahead, make);
  std::vector<std::jthread> makers;
  // Stops and joins the makers however the taking ends; `makers` goes before `queue`.
  struct Stopper {
    WorkQueue& queue;
    ~Stopper() { queue.Stop(); }
  };
  const Stopper stopper{queue};
  for (size_t thread = 0; thread < std::min<size_t>(threads, count); ++thread) {
    // Where the system refuses another thread (a limit of processes, or of memory for their
    // stacks), those that it started share the work.
    try {
      makers.emplace_back([&queue] {
        // The makers allocate much and all at once, which the heap's one lock would make them do
        // in turn.
        const ThreadBlockCache cache;
        queue.Make();
      });
    } catch (const std::system_error&) {
      break;
    }
  }
  if (makers.empty()) {
    MakeAndTakeInTurn(count, make, take);
    return;
  }
  for (size_t i = 0; i < count; ++i) {
    queue.AwaitMade(i);
    take(i);
    queue.Taken(i);
  }
}

}  // namespace tarnwick
