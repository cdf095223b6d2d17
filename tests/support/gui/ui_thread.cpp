/*
 * Passes control between the test's thread and a second one through a single task slot. Run fills
 * the slot and sleeps until RunNextTask, called by the loop or by a waiting task, hands the turn
 * back. Only the side whose turn it is touches the slot and the ending flag, so neither needs the
 * lock.
 */
#include "support/gui/ui_thread.h"

#include <SDL.h>

#include <utility>

#include "platform/process.h"

namespace tarnwick {

UiThread::UiThread()
    : thread_([this] {
        while (!ending_) RunNextTask();
        SDL_TLSCleanup();  // or the leak checker finds what a clipboard call left behind
        GiveTurnTo(Turn::TEST);
      }) {
  AwaitTurn(Turn::TEST);
  OsNoteTurnTakingThreads(+1);
}

UiThread::~UiThread() {
  Run([this] { ending_ = true; });
  thread_.join();
  OsNoteTurnTakingThreads(-1);
}

void UiThread::Run(const std::function<void()>& task) {
  if (IsCurrent()) return task();
  next_task_ = task;
  GiveTurnTo(Turn::TASKS);
  AwaitTurn(Turn::TEST);
}

void UiThread::RunNextTask() {
  GiveTurnTo(Turn::TEST);
  AwaitTurn(Turn::TASKS);
  // The slot is emptied before the call, so that a task which itself calls RunNextTask can receive
  // another.
  std::exchange(next_task_, nullptr)();
}

void UiThread::GiveTurnTo(Turn turn) {
  {
    const std::lock_guard lock(mutex_);
    turn_ = turn;
  }
  turn_changed_.notify_one();
}

void UiThread::AwaitTurn(Turn turn) {
  std::unique_lock lock(mutex_);
  turn_changed_.wait(lock, [&] { return turn_ == turn; });
}

}  // namespace tarnwick
