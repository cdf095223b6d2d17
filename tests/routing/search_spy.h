#pragma once

#include "foundation/core/progress.h"

namespace tarnwick {

// While it lives, counts the searches that report progress, and can cancel them.
class SearchSpy {
 public:
  SearchSpy() : previous_(SetProgressFactory(Begin)) { current_ = this; }
  ~SearchSpy() { SetProgressFactory(previous_); }

  // Since the last call.
  int TakeCount() { return std::exchange(count_, 0); }

  bool cancel = false;

 private:
  struct Progress : CProgress {
    bool SetProgress(int) override { return !current_->cancel; }
  };
  static ObjectRef<CProgress> Begin(int, const char*) {
    ++current_->count_;
    return MakeRef<Progress>();
  }

  static inline SearchSpy* current_ = nullptr;
  ProgressFactory previous_;
  int count_ = 0;
};

}  // namespace tarnwick
