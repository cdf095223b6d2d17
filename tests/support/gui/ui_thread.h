#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace tarnwick {

// A second stack for code that waits in modal loops, so that a test can go on while it waits. The
// two threads take strict turns: whatever one may touch, so may the other.
class UiThread {
 public:
  UiThread();
  // No task may be waiting in RunNextTask any more.
  ~UiThread();

  // Returns when the task has ended or waits in RunNextTask. From within a task it is a plain call.
  void Run(const std::function<void()>& task);
  // From within a task: gives the test its turn, then runs the next task that the test hands over.
  void RunNextTask();
  bool IsCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }

 private:
  enum class Turn { TEST, TASKS };

  void GiveTurnTo(Turn turn);
  void AwaitTurn(Turn turn);

  std::mutex mutex_;
  std::condition_variable turn_changed_;
  Turn turn_ = Turn::TASKS;
  std::function<void()> next_task_;
  bool ending_ = false;
  std::thread thread_;
};

}  // namespace tarnwick
