/*
 * Maps the blocks of weighted parts onto one bar: weights 1 and 3 make 400000 units, and the
 * second part starts at 100000.
 */
#include "export/write_progress.h"

#include <numeric>

namespace tarnwick {

namespace {

constexpr int32_t UNITS_PER_WEIGHT = 100000;

}  // namespace

CWriteProgress::CWriteProgress(CIntArray weights, const String& title)
    : weights_(std::move(weights)),
      dialog_(CreateProgressDialog(
          std::accumulate(weights_.begin(), weights_.end(), 0) * UNITS_PER_WEIGHT, title.CStr())) {}

bool CWriteProgress::NextPart(int32_t block_count) {
  if (part_ + 1 < weights_.Count()) {
    if (part_ >= 0) finished_weight_ += weights_[part_];
    ++part_;
  }
  step_count_ = block_count;
  step_ = 0;
  return dialog_->SetProgress(finished_weight_ * UNITS_PER_WEIGHT);
}

bool CWriteProgress::Step() {
  // Also covers a call before the first NextPart, when `part_` is still -1 and must not be used as
  // an index.
  if (step_count_ <= 0) return true;
  // Stops one step short: 4 blocks at weight 1 show 25000, 50000, 75000 and 75000.
  step_ = std::min(step_ + 1, step_count_ - 1);
  const int64_t in_part = int64_t{weights_[part_]} * UNITS_PER_WEIGHT * step_ / step_count_;
  return dialog_->SetProgress(finished_weight_ * UNITS_PER_WEIGHT + static_cast<int32_t>(in_part));
}

}  // namespace tarnwick
