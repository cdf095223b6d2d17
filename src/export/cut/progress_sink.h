#pragma once

#include <algorithm>
#include <cstdint>

namespace tarnwick {

// Counts the work of an export, phase by phase, without knowing any window. By itself it shows
// nothing and never stops the work; a display overrides the two hooks.
class CExportProgressSink {
 public:
  // For loops over segments or names, whose single steps are too small to show.
  static constexpr int32_t COARSE = 1024;

  virtual ~CExportProgressSink() = default;

  // Starts the next phase. The bar moves once for every `granularity` steps, unless that would
  // leave it only a few positions.
  void SetTotal(int64_t total, int32_t granularity = 1) {
    granularity_ = total <= int64_t{FEW_POSITIONS} * granularity ? 1 : granularity;
    granularity_ = std::max(granularity_, total / INT32_MAX + 1);
    range_ = static_cast<int32_t>(std::max<int64_t>(total / granularity_, 1));
    steps_ = 0;
    position_ = 0;
    StartPhase(range_);
  }

  // Counts one unit of work. False means stop, and stays so.
  [[nodiscard]] bool Step() {
    if (!stopped_ && ++steps_ >= granularity_) {
      steps_ = 0;
      if (position_ < range_) ++position_;
      stopped_ = !MoveTo(position_);
    }
    return !stopped_;
  }

 protected:
  // The range is at least 1.
  virtual void StartPhase(int32_t /*range*/) {}
  // False stops the export. Any handler of the user interface may run in here.
  virtual bool MoveTo(int32_t /*position*/) { return true; }

 private:
  static constexpr int FEW_POSITIONS = 8;

  int64_t granularity_ = 1;
  int64_t steps_ = 0;
  int32_t range_ = 1;
  int32_t position_ = 0;
  bool stopped_ = false;
};

}  // namespace tarnwick
