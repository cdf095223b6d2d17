#pragma once

#include "foundation/core/math.h"
#include "foundation/core/progress.h"
#include "mapdb/poi/progress_counter.h"

namespace tarnwick {

// Shows the progress of a scan from SetTotal until it is destroyed, and moves it every 1024 steps.
class CSearchProgress final : public CObject, public CProgressCounter {
 public:
  void SetTotal(int64_t total) {
    shown_ = BeginProgress(ClampToInt32(total / STEPS_PER_UNIT));
    steps_ = 0;
  }
  void Begin(int64_t total) override { SetTotal(total); }

  // False when the user cancelled or the program quits.
  bool Step() override {
    return ++steps_ % STEPS_PER_UNIT != 0 ||
           shown_->SetProgress(ClampToInt32(steps_ / STEPS_PER_UNIT));
  }

 private:
  static constexpr int STEPS_PER_UNIT = 1024;

  ObjectRef<CProgress> shown_;
  int64_t steps_ = 0;
};

}  // namespace tarnwick
